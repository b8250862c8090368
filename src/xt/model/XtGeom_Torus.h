#ifndef XtGeom_Torus_HeaderFile
#define XtGeom_Torus_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A torus. Node TORUS (54).
class XtGeom_Torus : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_Torus, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 54; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  gp_XYZ centre;
  gp_XYZ axis;
  double major_radius = 0.0;
  double minor_radius = 0.0;
  gp_XYZ x_axis;
};

#endif
