#include "XtGeom_Line.h"

#include "XtData_Field.h"

void XtGeom_Line::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 49: theField.Set(pvec); return;
    case 51: theField.Set(direction); return;
    default: XtGeom_Curve::SetField(theFieldId, theField); return;
  }
}
