#ifndef XtGeom_Line_HeaderFile
#define XtGeom_Line_HeaderFile

#include "XtGeom_Curve.h"
#include <gp_XYZ.hxx>

//! A straight line. Node LINE (30).
class XtGeom_Line : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_Line, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 30; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! a point on the line
  gp_XYZ pvec;
  //! its direction
  gp_XYZ direction;
};

#endif
