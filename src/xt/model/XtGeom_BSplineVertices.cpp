#include "XtGeom_BSplineVertices.h"

#include "XtData_Field.h"

void XtGeom_BSplineVertices::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 175: theField.Set(vertices); return;
    default: theField.Clear(); return;
  }
}
