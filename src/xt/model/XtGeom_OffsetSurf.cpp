#include "XtGeom_OffsetSurf.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_OffsetSurf::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(surface);
}

void XtGeom_OffsetSurf::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 16: theField.Set(surface); return;
    case 94: theField.Set(offset); return;
    case 137: theField.Set(scale); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
