#ifndef XtGeom_SpunSurf_HeaderFile
#define XtGeom_SpunSurf_HeaderFile

#include "XtGeom_Surface.h"
#include <gp_XYZ.hxx>

//! A curve spun about an axis. Node SPUN_SURF (68).
class XtGeom_SpunSurf : public XtGeom_Surface
{
  QRV_DEFINE_RTTI(XtGeom_SpunSurf, XtGeom_Surface)
public:
  int GetTypeNumber() const override { return 68; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the spun curve
  quorvane::handle<XtData_Object> profile;
  //! a point of the axis
  gp_XYZ base;
  gp_XYZ axis;
  gp_XYZ x_axis;
  double start_param = 0.0;
  double end_param = 0.0;
};

#endif
