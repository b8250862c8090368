#include "XtGeom_Cylinder.h"

#include "XtData_Field.h"

void XtGeom_Cylinder::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 49: theField.Set(pvec); return;
    case 81: theField.Set(axis); return;
    case 55: theField.Set(radius); return;
    case 54: theField.Set(x_axis); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
