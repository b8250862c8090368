#include "XtGeom_SweptSurf.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_SweptSurf::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(section);
}

void XtGeom_SweptSurf::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 184: theField.Set(section); return;
    case 185: theField.Set(sweep); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
