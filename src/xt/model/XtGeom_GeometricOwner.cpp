#include "XtGeom_GeometricOwner.h"

#include "XtData_Field.h"
#include "XtGeom_Geometry.h"

void XtGeom_GeometricOwner::ClearPointers()
{
  owner.Nullify();
  next.Nullify();
}

void XtGeom_GeometricOwner::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 48: theField.Set(owner); return;
    case 24: theField.Set(next); return;
    default: theField.Clear(); return;
  }
}

quorvane::handle<XtGeom_Geometry> XtGeom_GeometricOwner::Owner() const
{
  return quorvane::handle<XtGeom_Geometry>::DownCast(owner);
}

quorvane::handle<XtGeom_GeometricOwner> XtGeom_GeometricOwner::Next() const
{
  return quorvane::handle<XtGeom_GeometricOwner>::DownCast(next);
}
