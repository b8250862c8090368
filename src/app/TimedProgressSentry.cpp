#include "TimedProgressSentry.h"

#include <Standard_NotImplemented.hxx>

int TimedProgressSentry::NbSteps(double theSeconds)
{
  throw Standard_NotImplemented("TimedProgressSentry::NbSteps");
}

void TimedProgressSentry::run()
{
  throw Standard_NotImplemented("TimedProgressSentry::run");
}
