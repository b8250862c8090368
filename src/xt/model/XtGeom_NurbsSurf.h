#ifndef XtGeom_NurbsSurf_HeaderFile
#define XtGeom_NurbsSurf_HeaderFile

#include "XtData_Object.h"

//! The NURBS data of a B-surface. Node NURBS_SURF (126).
class XtGeom_NurbsSurf : public XtData_Object
{
  QRV_DEFINE_RTTI(XtGeom_NurbsSurf, XtData_Object)
public:
  int GetTypeNumber() const override { return 126; }
  void OwnShared(Interface_EntityIterator& theIterator) const override;
  void SetField(int theFieldId, XtData_Field& theField) const override;

public:
  bool u_periodic = false;
  bool v_periodic = false;
  int u_degree = 0;
  int v_degree = 0;
  int n_u_vertices = 0;
  int n_v_vertices = 0;
  int n_u_knots = 0;
  int n_v_knots = 0;
  bool rational = false;
  int vertex_dim = 0;
  quorvane::handle<XtData_Object> bspline_vertices;
  quorvane::handle<XtData_Object> u_knot_mult;
  quorvane::handle<XtData_Object> v_knot_mult;
  quorvane::handle<XtData_Object> u_knots;
  quorvane::handle<XtData_Object> v_knots;
};

#endif
