#ifndef XtGeom_Curve_HeaderFile
#define XtGeom_Curve_HeaderFile

#include "XtGeom_Geometry.h"

//! The base of the curves.
class XtGeom_Curve : public XtGeom_Geometry
{
  QRV_DEFINE_RTTI(XtGeom_Curve, XtGeom_Geometry)
public:
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! "+" as stored, "-" reversed
  char sense = '+';
};

#endif
