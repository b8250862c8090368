#ifndef XtGeom_BSplineVertices_HeaderFile
#define XtGeom_BSplineVertices_HeaderFile

#include "XtData_Object.h"
#include <TColStd_HArray1OfReal.hxx>

//! The control vertices of a NURBS curve or surface, vertex_dim reals each. Node BSPLINE_VERTICES (45).
class XtGeom_BSplineVertices : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_BSplineVertices, XtData_Object)
public:
  int GetTypeNumber() const override { return 45; }
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  quorvane::handle<TColStd_HArray1OfReal> vertices;
};

#endif
