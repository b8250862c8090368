#include "XtGeom_Point.h"

#include "XtData_Field.h"

void XtGeom_Point::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 49: theField.Set(pvec); return;
    default: XtGeom_Geometry::SetField(theFieldId, theField); return;
  }
}
