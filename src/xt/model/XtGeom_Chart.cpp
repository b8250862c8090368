#include "XtGeom_Chart.h"

#include "XtData_Field.h"

void XtGeom_Chart::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 194: theField.Set(base_parameter); return;
    case 368: theField.Set(base_scale); return;
    case 195: theField.Set(chart_count); return;
    case 196: theField.Set(chordal_error); return;
    case 78: theField.Set(hvec); return;
    default: theField.Clear(); return;
  }
}
