#ifndef XtGeom_SPCurve_HeaderFile
#define XtGeom_SPCurve_HeaderFile

#include "XtGeom_Curve.h"

//! A curve in the parameter space of a surface. Node SP_CURVE (137).
class XtGeom_SPCurve : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_SPCurve, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 137; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the surface the curve lies on
  quorvane::handle<XtData_Object> surface;
  //! the B_CURVE in the parameter space of the surface
  quorvane::handle<XtData_Object> b_curve;
};

#endif
