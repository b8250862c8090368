#include "XtAttributes_IntValues.h"

#include "XtData_Field.h"

void XtAttributes_IntValues::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 125: theField.Set(values); return;
    default: theField.Clear(); return;
  }
}
