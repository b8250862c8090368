#ifndef XtGeom_NurbsCurve_HeaderFile
#define XtGeom_NurbsCurve_HeaderFile

#include "XtData_Object.h"

//! The NURBS data of a B-curve. Node NURBS_CURVE (136).
class XtGeom_NurbsCurve : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_NurbsCurve, XtData_Object)
public:
  int GetTypeNumber() const override { return 136; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  int degree = 0;
  int n_vertices = 0;
  //! reals per vertex
  int vertex_dim = 0;
  //! number of distinct knots
  int n_knots = 0;
  bool periodic = false;
  //! vertices carry a weight
  bool rational = false;
  quorvane::handle<XtData_Object> bspline_vertices;
  quorvane::handle<XtData_Object> knot_mult;
  quorvane::handle<XtData_Object> knots;
};

#endif
