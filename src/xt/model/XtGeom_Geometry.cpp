#include "XtGeom_Geometry.h"

#include "XtAttributes_AttribGroup.h"
#include "XtData_ChainWalk.h"
#include "XtData_Field.h"
#include "XtGeom_GeometricOwner.h"

#include <Interface_EntityIterator.hxx>

void XtGeom_Geometry::OwnShared(Interface_EntityIterator& theIterator) const
{
  XtData_ChainWalk::Add<XtAttributes_AttribGroup>(theIterator, attributes_features,
                                                  [](const XtAttributes_AttribGroup& theGroup) { return theGroup.next; });
  const quorvane::handle<XtGeom_GeometricOwner> aRing = GeometricOwner();
  XtData_ChainWalk::Add<XtGeom_GeometricOwner>(theIterator, aRing,
                                               [](const XtGeom_GeometricOwner& theOwner) { return theOwner.next; });
}

void XtGeom_Geometry::SetField(int theFieldId, XtData_Field& theField) const
{
  switch (theFieldId)
  {
    case 13: theField.Set(attributes_features); return;
    case 311: theField.Set(geometric_owner); return;
    default: theField.Clear(); return;
  }
}

quorvane::handle<XtAttributes_AttribGroup> XtGeom_Geometry::AttributesGroups() const
{
  return quorvane::handle<XtAttributes_AttribGroup>::DownCast(attributes_features);
}

quorvane::handle<XtGeom_GeometricOwner> XtGeom_Geometry::GeometricOwner() const
{
  return quorvane::handle<XtGeom_GeometricOwner>::DownCast(geometric_owner);
}
