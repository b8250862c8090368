#include "XtGeom_BlendBound.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_BlendBound::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtGeom_Geometry::OwnShared(theIterator);
  theIterator.GetOneItem(blend);
}

void XtGeom_BlendBound::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 92: theField.Set(boundary); return;
    case 93: theField.Set(blend); return;
    default: XtGeom_Surface::SetField(theFieldId, theField); return;
  }
}
