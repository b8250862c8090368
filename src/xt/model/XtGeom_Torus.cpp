#include "XtGeom_Torus.h"

#include "XtData_Field.h"

void XtGeom_Torus::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 52: theField.Set(centre); return;
    case 81: theField.Set(axis); return;
    case 56: theField.Set(major_radius); return;
    case 57: theField.Set(minor_radius); return;
    case 54: theField.Set(x_axis); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
