#include "XtGeom_NurbsCurve.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_NurbsCurve::OwnShared(Interface_EntityIterator& theIterator) const
{
  theIterator.GetOneItem(bspline_vertices);
  theIterator.GetOneItem(knot_mult);
  theIterator.GetOneItem(knots);
}

void XtGeom_NurbsCurve::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 296: theField.Set(degree); return;
    case 297: theField.Set(n_vertices); return;
    case 292: theField.Set(vertex_dim); return;
    case 299: theField.Set(n_knots); return;
    case 172: theField.Set(periodic); return;
    case 288: theField.Set(rational); return;
    case 171: theField.Set(bspline_vertices); return;
    case 300: theField.Set(knot_mult); return;
    case 301: theField.Set(knots); return;
    default: theField.Clear(); return;
  }
}
