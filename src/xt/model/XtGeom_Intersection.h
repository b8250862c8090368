#ifndef XtGeom_Intersection_HeaderFile
#define XtGeom_Intersection_HeaderFile

#include "XtGeom_Curve.h"
#include "XtData_HArray1OfObject.h"

//! The intersection of two surfaces, given by a chart of points between two limits. Node INTERSECTION (38).
class XtGeom_Intersection : public XtGeom_Curve
{
  QRV_DEFINE_RTTI(XtGeom_Intersection, XtGeom_Curve)
public:
  int GetTypeNumber() const override { return 38; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  //! the two intersecting surfaces
  quorvane::handle<XtData_HArray1OfObject> surface;
  //! the CHART
  quorvane::handle<XtData_Object> chart;
  //! the LIMIT at the start
  quorvane::handle<XtData_Object> start;
  //! the LIMIT at the end
  quorvane::handle<XtData_Object> end;
};

#endif
