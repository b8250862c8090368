#include "XtTopoDS_Instance.h"

#include "XtData_Field.h"

#include <Interface_EntityIterator.hxx>

void XtTopoDS_Instance::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtTopoDS_Topology::OwnShared(theIterator);
  theIterator.GetOneItem(part);
  theIterator.GetOneItem(transform);
}

void XtTopoDS_Instance::ClearPointers()
{
  part.Nullify();
  transform.Nullify();
  next_in_part.Nullify();
}

void XtTopoDS_Instance::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 29: theField.Set(part); return;
    case 30: theField.Set(transform); return;
    case 32: theField.Set(next_in_part); return;
    default: XtTopoDS_Topology::SetField(theFieldId, theField); return;
  }
}
