#include "XtTopoDS_Vertex.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Vertex::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  theIterator.GetOneItem(point);
}

void XtTopoDS_Vertex::ClearPointers()
{
  next.Nullify();
  point.Nullify();
}

void XtTopoDS_Vertex::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    case 18: theField.Set(point); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
