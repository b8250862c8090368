#include "XtGeom_BCurve.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_BCurve::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(nurbs);
}

void XtGeom_BCurve::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 267: theField.Set(nurbs); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
