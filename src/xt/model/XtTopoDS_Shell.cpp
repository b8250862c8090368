#include "XtTopoDS_Shell.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtTopoDS_Edge.h"
#include "XtTopoDS_Face.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Shell::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  XtData_ChainWalk::Add<XtTopoDS_Face>(theIterator, face, [](const XtTopoDS_Face& theFace) { return theFace.next; });
  XtData_ChainWalk::Add<XtTopoDS_Face>(theIterator, front_face, [](const XtTopoDS_Face& theFace) { return theFace.next_front; });
  XtData_ChainWalk::Add<XtTopoDS_Edge>(theIterator, edge, [](const XtTopoDS_Edge& theEdge) { return theEdge.next; });
  theIterator.GetOneItem(vertex);
}

void XtTopoDS_Shell::ClearPointers()
{
  next.Nullify();
  face.Nullify();
  edge.Nullify();
  vertex.Nullify();
  front_face.Nullify();
}

void XtTopoDS_Shell::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    case 39: theField.Set(face); return;
    case 40: theField.Set(edge); return;
    case 41: theField.Set(vertex); return;
    case 331: theField.Set(front_face); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
