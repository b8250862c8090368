#include "ProgressIndicator.h"

#include <Standard_NotImplemented.hxx>

ProgressIndicator::ProgressIndicator(int theMemoryLimit)
: myLastPercent(-1),
  myNextCheck(0),
  myMemoryLimit(theMemoryLimit),
  myIsLowMemory(false)
{
  myTimer.start();
}

Standard_Boolean ProgressIndicator::Show(const Standard_Boolean theToForce)
{
  throw Standard_NotImplemented("ProgressIndicator::Show");
}

Standard_Boolean ProgressIndicator::UserBreak()
{
  throw Standard_NotImplemented("ProgressIndicator::UserBreak");
}

void ProgressIndicator::checkMemory()
{
  throw Standard_NotImplemented("ProgressIndicator::checkMemory");
}
