#ifndef XtGeom_TrimmedCurve_HeaderFile
#define XtGeom_TrimmedCurve_HeaderFile

#include "XtGeom_Curve.h"
#include <gp_XYZ.hxx>

//! A curve trimmed between two points. Node TRIMMED_CURVE (133).
class XtGeom_TrimmedCurve : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_TrimmedCurve, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 133; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<XtData_Object> basis_curve;
  gp_XYZ point_1;
  gp_XYZ point_2;
  double parm_1 = 0.0;
  double parm_2 = 0.0;
};

#endif
