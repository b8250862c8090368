#include "XtGeom_SpunSurf.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_SpunSurf::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(profile);
}

void XtGeom_SpunSurf::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 186: theField.Set(profile); return;
    case 187: theField.Set(base); return;
    case 81: theField.Set(axis); return;
    case 54: theField.Set(x_axis); return;
    case 320: theField.Set(start_param); return;
    case 321: theField.Set(end_param); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
