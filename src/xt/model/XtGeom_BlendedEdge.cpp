#include "XtGeom_BlendedEdge.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_BlendedEdge::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  XtData_ChainWalk::AddAll(theIterator, surface);
  theIterator.GetOneItem(spine);
  theIterator.GetOneItem(start);
  theIterator.GetOneItem(end);
}

void XtGeom_BlendedEdge::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 71: theField.Set(surface); return;
    case 86: theField.Set(range); return;
    case 84: theField.Set(spine); return;
    case 72: theField.Set(start); return;
    case 73: theField.Set(end); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
