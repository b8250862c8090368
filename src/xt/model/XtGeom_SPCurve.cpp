#include "XtGeom_SPCurve.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_SPCurve::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(b_curve);
}

void XtGeom_SPCurve::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 16: theField.Set(surface); return;
    case 317: theField.Set(b_curve); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
