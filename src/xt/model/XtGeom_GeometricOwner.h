#ifndef XtGeom_GeometricOwner_HeaderFile
#define XtGeom_GeometricOwner_HeaderFile

#include "XtData_Object.h"

class XtGeom_Geometry;

//! A node of the ring of entities that share one piece of geometry. Node GEOMETRIC_OWNER (141).
class XtGeom_GeometricOwner : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_GeometricOwner, XtData_Object)
public:
  int GetTypeNumber() const override { return 141; }
  void ClearPointers() override;
  void SetField(int theFieldId, XtData_Field& theField) const override;
  //! owner as a XtGeom_Geometry; null when unset or of another class.
  quorvane::handle<XtGeom_Geometry> Owner() const;
  //! next as a XtGeom_GeometricOwner; null when unset or of another class.
  quorvane::handle<XtGeom_GeometricOwner> Next() const;

public:
  //! an entity that uses the shared geometry
  quorvane::handle<XtData_Object> owner;
  //! the next node of the ring
  quorvane::handle<XtData_Object> next;
};

#endif
