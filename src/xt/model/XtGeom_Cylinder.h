#ifndef XtGeom_Cylinder_HeaderFile
#define XtGeom_Cylinder_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A cylinder. Node CYLINDER (51).
class XtGeom_Cylinder : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_Cylinder, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 51; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! a point of the axis
  gp_XYZ pvec;
  gp_XYZ axis;
  double radius = 0.0;
  gp_XYZ x_axis;
};

#endif
