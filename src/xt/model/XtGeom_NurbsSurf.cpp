#include "XtGeom_NurbsSurf.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_NurbsSurf::OwnShared(Interface_EntityIterator& theIterator) const
{
  theIterator.GetOneItem(bspline_vertices);
  theIterator.GetOneItem(u_knot_mult);
  theIterator.GetOneItem(v_knot_mult);
  theIterator.GetOneItem(u_knots);
  theIterator.GetOneItem(v_knots);
}

void XtGeom_NurbsSurf::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 263: theField.Set(u_periodic); return;
    case 264: theField.Set(v_periodic); return;
    case 276: theField.Set(u_degree); return;
    case 277: theField.Set(v_degree); return;
    case 278: theField.Set(n_u_vertices); return;
    case 279: theField.Set(n_v_vertices); return;
    case 282: theField.Set(n_u_knots); return;
    case 283: theField.Set(n_v_knots); return;
    case 288: theField.Set(rational); return;
    case 292: theField.Set(vertex_dim); return;
    case 171: theField.Set(bspline_vertices); return;
    case 284: theField.Set(u_knot_mult); return;
    case 285: theField.Set(v_knot_mult); return;
    case 286: theField.Set(u_knots); return;
    case 287: theField.Set(v_knots); return;
    default: theField.Clear(); return;
  }
}
