#ifndef XtGeom_Plane_HeaderFile
#define XtGeom_Plane_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A plane. Node PLANE (50).
class XtGeom_Plane : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_Plane, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 50; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! a point of the plane
  gp_XYZ pvec;
  gp_XYZ normal;
  gp_XYZ x_axis;
};

#endif
