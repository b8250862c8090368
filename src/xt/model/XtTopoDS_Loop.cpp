#include "XtTopoDS_Loop.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Face.h"
#include "XtTopoDS_Fin.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Loop::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  XtData_ChainWalk::Add<XtTopoDS_Fin>(theIterator, halfedge, [](const XtTopoDS_Fin& theFin) { return theFin.forward; });
}

void XtTopoDS_Loop::ClearPointers()
{
  face.Nullify();
  halfedge.Nullify();
  next.Nullify();
}

void XtTopoDS_Loop::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 39: theField.Set(face); return;
    case 44: theField.Set(halfedge); return;
    case 24: theField.Set(next); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}

quorvane::handle<XtTopoDS_Face> XtTopoDS_Loop::Face() const
{
  return quorvane::handle<XtTopoDS_Face>::DownCast(face);
}
