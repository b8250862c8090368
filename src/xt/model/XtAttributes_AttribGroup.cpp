#include "XtAttributes_AttribGroup.h"

#include "XtData_Field.h"

void XtAttributes_AttribGroup::ClearPointers()
{
  next.Nullify();
}

void XtAttributes_AttribGroup::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    default: theField.Clear(); return;
  }
}
