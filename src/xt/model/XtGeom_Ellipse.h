#ifndef XtGeom_Ellipse_HeaderFile
#define XtGeom_Ellipse_HeaderFile

#include "XtGeom_Curve.h"
#include <gp_XYZ.hxx>

//! An ellipse. Node ELLIPSE (32).
class XtGeom_Ellipse : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_Ellipse, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 32; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  gp_XYZ centre;
  gp_XYZ normal;
  gp_XYZ x_axis;
  double major_radius = 0.0;
  double minor_radius = 0.0;
};

#endif
