#include "XtGeom_TrimmedCurve.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_TrimmedCurve::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(basis_curve);
}

void XtGeom_TrimmedCurve::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 245: theField.Set(basis_curve); return;
    case 246: theField.Set(point_1); return;
    case 247: theField.Set(point_2); return;
    case 248: theField.Set(parm_1); return;
    case 249: theField.Set(parm_2); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
