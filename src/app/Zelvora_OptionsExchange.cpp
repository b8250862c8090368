#include "Zelvora.h"

#include <PmiController.h>

#include <QMutexLocker>

void Zelvora::emitFormatLengthUnitChanged()
{
  Q_EMIT formatLengthUnitChanged();
}

bool Zelvora::setPmiLengthScaleFactor(double theFactor)
{
  // the render thread reads the factor while it draws dimension values
  QMutexLocker aLock(&myMutex);
  return !myPmiController.IsNull() && myPmiController->SetLengthScaleFactor(Context(), theFactor);
}
