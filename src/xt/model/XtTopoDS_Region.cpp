#include "XtTopoDS_Region.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Shell.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Region::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  XtData_ChainWalk::Add<XtTopoDS_Shell>(theIterator, shell, [](const XtTopoDS_Shell& theShell) { return theShell.next; });
}

void XtTopoDS_Region::ClearPointers()
{
  next.Nullify();
  shell.Nullify();
}

void XtTopoDS_Region::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    case 37: theField.Set(shell); return;
    case 77: theField.Set(type); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
