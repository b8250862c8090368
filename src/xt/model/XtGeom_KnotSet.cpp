#include "XtGeom_KnotSet.h"

#include "XtData_Field.h"

void XtGeom_KnotSet::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 174: theField.Set(knots); return;
    default: theField.Clear(); return;
  }
}
