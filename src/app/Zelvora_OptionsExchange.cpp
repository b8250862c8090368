#include "Zelvora.h"

void Zelvora::emitFormatLengthUnitChanged()
{
  Q_EMIT formatLengthUnitChanged();
}

bool Zelvora::setPmiLengthScaleFactor(double theFactor)
{
  return !myPmiController.IsNull() && myPmiController->SetLengthScaleFactor(Context(), theFactor);
}
