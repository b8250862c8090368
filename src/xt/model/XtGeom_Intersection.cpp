#include "XtGeom_Intersection.h"

#include "XtData_ChainWalk.h"
#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_Intersection::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  XtData_ChainWalk::AddAll(theIterator, surface);
  theIterator.GetOneItem(chart);
  theIterator.GetOneItem(start);
  theIterator.GetOneItem(end);
}

void XtGeom_Intersection::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 71: theField.Set(surface); return;
    case 193: theField.Set(chart); return;
    case 72: theField.Set(start); return;
    case 73: theField.Set(end); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
