#ifndef XtGeom_Chart_HeaderFile
#define XtGeom_Chart_HeaderFile

#include "XtData_Object.h"
#include <TColgp_HArray1OfXYZ.hxx>

//! The chart of points of an intersection curve. Node CHART (40).
class XtGeom_Chart : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_Chart, XtData_Object)
public:
  int GetTypeNumber() const override { return 40; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  double base_parameter = 0.0;
  double base_scale = 0.0;
  int chart_count = 0;
  double chordal_error = 0.0;
  //! the points
  quorvane::handle<TColgp_HArray1OfXYZ> hvec;
};

#endif
