#include "XtGeom_KnotMult.h"

#include "XtData_Field.h"

void XtGeom_KnotMult::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 293: theField.Set(mult); return;
    default: theField.Clear(); return;
  }
}
