#include "ZelDocument.h"

#include <Standard_NotImplemented.hxx>

void ZelDocument::TakeContent(ZelDocument& theOther)
{
  throw Standard_NotImplemented("ZelDocument::TakeContent");
}

void ZelDocument::AppendContent(const ZelDocument& theOther)
{
  throw Standard_NotImplemented("ZelDocument::AppendContent");
}
