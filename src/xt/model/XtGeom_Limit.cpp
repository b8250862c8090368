#include "XtGeom_Limit.h"

#include "XtData_Field.h"

void XtGeom_Limit::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 78: theField.Set(hvec); return;
    default: theField.Clear(); return;
  }
}
