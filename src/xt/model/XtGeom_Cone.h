#ifndef XtGeom_Cone_HeaderFile
#define XtGeom_Cone_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A cone. Node CONE (52).
class XtGeom_Cone : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_Cone, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 52; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! a point of the axis
  gp_XYZ pvec;
  gp_XYZ axis;
  //! radius at pvec
  double radius = 0.0;
  double sin_half_angle = 0.0;
  double cos_half_angle = 0.0;
  gp_XYZ x_axis;
};

#endif
