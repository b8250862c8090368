#include "XtGeom_Ellipse.h"

#include "XtData_Field.h"

void XtGeom_Ellipse::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 52: theField.Set(centre); return;
    case 53: theField.Set(normal); return;
    case 54: theField.Set(x_axis); return;
    case 56: theField.Set(major_radius); return;
    case 57: theField.Set(minor_radius); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
