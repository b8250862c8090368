#include "XtGeom_Circle.h"

#include "XtData_Field.h"

void XtGeom_Circle::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 52: theField.Set(centre); return;
    case 53: theField.Set(normal); return;
    case 54: theField.Set(x_axis); return;
    case 55: theField.Set(radius); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
