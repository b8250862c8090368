#include "XtGeom_Transform.h"

#include "XtData_Field.h"

void XtGeom_Transform::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 135: theField.Set(rotation_matrix); return;
    case 136: theField.Set(translation_vector); return;
    case 137: theField.Set(scale); return;
    default: theField.Clear(); return;
  }
}
