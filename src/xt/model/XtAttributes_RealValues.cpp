#include "XtAttributes_RealValues.h"

#include "XtData_Field.h"

void XtAttributes_RealValues::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 126: theField.Set(values); return;
    default: theField.Clear(); return;
  }
}
