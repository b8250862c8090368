#include "XtAttributes_CharValues.h"

#include "XtData_Field.h"

void XtAttributes_CharValues::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 127: theField.Set(values); return;
    default: theField.Clear(); return;
  }
}
