#include <BRepAdaptor_Curve.hxx>

#include <Standard_NotImplemented.hxx>

BRepAdaptor_Curve::BRepAdaptor_Curve(const TopoDS_Edge& theE)
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::BRepAdaptor_Curve");
}

BRepAdaptor_Curve::BRepAdaptor_Curve(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::BRepAdaptor_Curve");
}

void BRepAdaptor_Curve::Initialize(const TopoDS_Edge& theE)
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Initialize");
}

void BRepAdaptor_Curve::Initialize(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Initialize");
}

Standard_Boolean BRepAdaptor_Curve::Is3DCurve() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Is3DCurve");
}

Standard_Boolean BRepAdaptor_Curve::IsCurveOnSurface() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::IsCurveOnSurface");
}

const Adaptor3d_CurveOnSurface& BRepAdaptor_Curve::CurveOnSurface() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::CurveOnSurface");
}

Standard_Real BRepAdaptor_Curve::Tolerance() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Tolerance");
}

Standard_Real BRepAdaptor_Curve::FirstParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::FirstParameter");
}

Standard_Real BRepAdaptor_Curve::LastParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::LastParameter");
}

GeomAbs_Shape BRepAdaptor_Curve::Continuity() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Continuity");
}

Standard_Integer BRepAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::NbIntervals");
}

void BRepAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Intervals");
}

quorvane::handle<Adaptor3d_HCurve> BRepAdaptor_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                           const Standard_Real theTol) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Trim");
}

Standard_Boolean BRepAdaptor_Curve::IsClosed() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::IsClosed");
}

Standard_Boolean BRepAdaptor_Curve::IsPeriodic() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::IsPeriodic");
}

Standard_Real BRepAdaptor_Curve::Period() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Period");
}

gp_Pnt BRepAdaptor_Curve::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Value");
}

void BRepAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::D0");
}

void BRepAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::D1");
}

void BRepAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::D2");
}

void BRepAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::D3");
}

gp_Vec BRepAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::DN");
}

Standard_Real BRepAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Resolution");
}

GeomAbs_CurveType BRepAdaptor_Curve::GetType() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::GetType");
}

gp_Lin BRepAdaptor_Curve::Line() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Line");
}

gp_Circ BRepAdaptor_Curve::Circle() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Circle");
}

gp_Elips BRepAdaptor_Curve::Ellipse() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Ellipse");
}

gp_Hypr BRepAdaptor_Curve::Hyperbola() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Hyperbola");
}

gp_Parab BRepAdaptor_Curve::Parabola() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Parabola");
}

Standard_Integer BRepAdaptor_Curve::Degree() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Degree");
}

Standard_Boolean BRepAdaptor_Curve::IsRational() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::IsRational");
}

Standard_Integer BRepAdaptor_Curve::NbPoles() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::NbPoles");
}

Standard_Integer BRepAdaptor_Curve::NbKnots() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::NbKnots");
}

quorvane::handle<Geom_BezierCurve> BRepAdaptor_Curve::Bezier() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::Bezier");
}

quorvane::handle<Geom_BSplineCurve> BRepAdaptor_Curve::BSpline() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::BSpline");
}

quorvane::handle<Geom_OffsetCurve> BRepAdaptor_Curve::OffsetCurve() const
{
  throw Standard_NotImplemented("BRepAdaptor_Curve::OffsetCurve");
}
