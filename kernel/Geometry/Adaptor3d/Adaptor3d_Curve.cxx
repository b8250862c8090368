#include <Adaptor3d_Curve.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real Adaptor3d_Curve::FirstParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::FirstParameter");
}

Standard_Real Adaptor3d_Curve::LastParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::LastParameter");
}

GeomAbs_Shape Adaptor3d_Curve::Continuity() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Continuity");
}

Standard_Integer Adaptor3d_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::NbIntervals");
}

void Adaptor3d_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Intervals");
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                         const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Trim");
}

Standard_Boolean Adaptor3d_Curve::IsClosed() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::IsClosed");
}

Standard_Boolean Adaptor3d_Curve::IsPeriodic() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::IsPeriodic");
}

Standard_Real Adaptor3d_Curve::Period() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Period");
}

gp_Pnt Adaptor3d_Curve::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Value");
}

void Adaptor3d_Curve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::D0");
}

void Adaptor3d_Curve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::D1");
}

void Adaptor3d_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::D2");
}

void Adaptor3d_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::D3");
}

gp_Vec Adaptor3d_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::DN");
}

Standard_Real Adaptor3d_Curve::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Resolution");
}

GeomAbs_CurveType Adaptor3d_Curve::GetType() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::GetType");
}

gp_Lin Adaptor3d_Curve::Line() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Line");
}

gp_Circ Adaptor3d_Curve::Circle() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Circle");
}

gp_Elips Adaptor3d_Curve::Ellipse() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Ellipse");
}

gp_Hypr Adaptor3d_Curve::Hyperbola() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Hyperbola");
}

gp_Parab Adaptor3d_Curve::Parabola() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Parabola");
}

Standard_Integer Adaptor3d_Curve::Degree() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Degree");
}

Standard_Boolean Adaptor3d_Curve::IsRational() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::IsRational");
}

Standard_Integer Adaptor3d_Curve::NbPoles() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::NbPoles");
}

Standard_Integer Adaptor3d_Curve::NbKnots() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::NbKnots");
}

quorvane::handle<Geom_BezierCurve> Adaptor3d_Curve::Bezier() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::Bezier");
}

quorvane::handle<Geom_BSplineCurve> Adaptor3d_Curve::BSpline() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::BSpline");
}

quorvane::handle<Geom_OffsetCurve> Adaptor3d_Curve::OffsetCurve() const
{
  throw Standard_NotImplemented("Adaptor3d_Curve::OffsetCurve");
}

Adaptor3d_Curve::~Adaptor3d_Curve() {}
