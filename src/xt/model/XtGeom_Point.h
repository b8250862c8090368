#ifndef XtGeom_Point_HeaderFile
#define XtGeom_Point_HeaderFile

#include "XtGeom_Geometry.h"
#include <gp_XYZ.hxx>

//! A point. Node POINT (29).
class XtGeom_Point : public XtGeom_Geometry
{
  QRV_DEFINE_RTTI(XtGeom_Point, XtGeom_Geometry)
public:
  int GetTypeNumber() const override { return 29; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the point
  gp_XYZ pvec;
};

#endif
