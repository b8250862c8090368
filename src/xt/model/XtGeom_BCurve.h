#ifndef XtGeom_BCurve_HeaderFile
#define XtGeom_BCurve_HeaderFile

#include "XtGeom_Curve.h"

//! A B-spline curve; its data are in the NURBS_CURVE. Node B_CURVE (134).
class XtGeom_BCurve : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_BCurve, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 134; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the NURBS_CURVE
  quorvane::handle<XtData_Object> nurbs;
};

#endif
