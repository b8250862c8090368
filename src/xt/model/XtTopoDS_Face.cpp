#include "XtTopoDS_Face.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Loop.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Face::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  XtData_ChainWalk::Add<XtTopoDS_Loop>(theIterator, loop, [](const XtTopoDS_Loop& theLoop) { return theLoop.next; });
  theIterator.GetOneItem(surface);
}

void XtTopoDS_Face::ClearPointers()
{
  next.Nullify();
  loop.Nullify();
  surface.Nullify();
  next_front.Nullify();
}

void XtTopoDS_Face::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    case 42: theField.Set(loop); return;
    case 16: theField.Set(surface); return;
    case 43: theField.Set(sense); return;
    case 332: theField.Set(next_front); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
