#include "Zelvora.h"

void Zelvora::emitFormatLengthUnitChanged()
{
  Q_EMIT formatLengthUnitChanged();
}
