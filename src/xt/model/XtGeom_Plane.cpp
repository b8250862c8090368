#include "XtGeom_Plane.h"

#include "XtData_Field.h"

void XtGeom_Plane::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 49: theField.Set(pvec); return;
    case 53: theField.Set(normal); return;
    case 54: theField.Set(x_axis); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
