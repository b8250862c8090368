#ifndef XtGeom_Circle_HeaderFile
#define XtGeom_Circle_HeaderFile

#include "XtGeom_Curve.h"
#include <gp_XYZ.hxx>

//! A circle. Node CIRCLE (31).
class XtGeom_Circle : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_Circle, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 31; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  gp_XYZ centre;
  //! axis of the plane of the circle
  gp_XYZ normal;
  //! reference direction in that plane
  gp_XYZ x_axis;
  double radius = 0.0;
};

#endif
