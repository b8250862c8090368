#ifndef XtGeom_Geometry_HeaderFile
#define XtGeom_Geometry_HeaderFile

#include "XtData_Object.h"

class XtAttributes_AttribGroup;
class XtGeom_GeometricOwner;

//! The base of points, curves and surfaces: the attribute chain and the node in the ring of owners of shared geometry.
class XtGeom_Geometry : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_Geometry, XtData_Object)
public:
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;
  //! attributes_features as a XtAttributes_AttribGroup; null when unset or of another class.
  quorvane::handle<XtAttributes_AttribGroup> AttributesGroups() const;
  //! geometric_owner as a XtGeom_GeometricOwner; null when unset or of another class.
  quorvane::handle<XtGeom_GeometricOwner> GeometricOwner() const;

public:
  //! first attribute or feature attached to the entity
  quorvane::handle<XtData_Object> attributes_features;
  //! the node in the ring of owners of shared geometry
  quorvane::handle<XtData_Object> geometric_owner;
};

#endif
