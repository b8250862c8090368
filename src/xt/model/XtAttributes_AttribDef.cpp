#include "XtAttributes_AttribDef.h"

#include "XtData_Field.h"

void XtAttributes_AttribDef::ClearPointers()
{
  next.Nullify();
}

void XtAttributes_AttribDef::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 24: theField.Set(next); return;
    case 117: theField.Set(type_id); return;
    default: theField.Clear(); return;
  }
}
