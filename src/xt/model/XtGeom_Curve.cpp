#include "XtGeom_Curve.h"

#include "XtData_Field.h"

void XtGeom_Curve::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 43: theField.Set(sense); return;
    default: XtGeom_Geometry::SetField(theFieldId, theField); return;
  }
}
