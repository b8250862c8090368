#ifndef XtGeom_Sphere_HeaderFile
#define XtGeom_Sphere_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A sphere. Node SPHERE (53).
class XtGeom_Sphere : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_Sphere, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 53; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  gp_XYZ centre;
  double radius = 0.0;
  gp_XYZ axis;
  gp_XYZ x_axis;
};

#endif
