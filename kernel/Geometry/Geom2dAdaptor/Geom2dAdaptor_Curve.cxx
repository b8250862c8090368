#include <Geom2dAdaptor_Curve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC)
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Geom2dAdaptor_Curve");
}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                                         const Standard_Real theULast)
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Geom2dAdaptor_Curve");
}

void Geom2dAdaptor_Curve::Load(const quorvane::handle<Geom2d_Curve>& theC)
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Load");
}

void Geom2dAdaptor_Curve::Load(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                               const Standard_Real theULast)
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Load");
}

Standard_Real Geom2dAdaptor_Curve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::FirstParameter");
}

Standard_Real Geom2dAdaptor_Curve::LastParameter() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::LastParameter");
}

GeomAbs_Shape Geom2dAdaptor_Curve::Continuity() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Continuity");
}

Standard_Integer Geom2dAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::NbIntervals");
}

void Geom2dAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Intervals");
}

quorvane::handle<Adaptor2d_HCurve2d>
Geom2dAdaptor_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Trim");
}

Standard_Boolean Geom2dAdaptor_Curve::IsClosed() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::IsClosed");
}

Standard_Boolean Geom2dAdaptor_Curve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::IsPeriodic");
}

Standard_Real Geom2dAdaptor_Curve::Period() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Period");
}

gp_Pnt2d Geom2dAdaptor_Curve::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Value");
}

void Geom2dAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::D0");
}

void Geom2dAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::D1");
}

void Geom2dAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::D2");
}

void Geom2dAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::D3");
}

gp_Vec2d Geom2dAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::DN");
}

Standard_Real Geom2dAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Resolution");
}

GeomAbs_CurveType Geom2dAdaptor_Curve::GetType() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::GetType");
}

gp_Lin2d Geom2dAdaptor_Curve::Line() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Line");
}

gp_Circ2d Geom2dAdaptor_Curve::Circle() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Circle");
}

gp_Elips2d Geom2dAdaptor_Curve::Ellipse() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Ellipse");
}

gp_Hypr2d Geom2dAdaptor_Curve::Hyperbola() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Hyperbola");
}

gp_Parab2d Geom2dAdaptor_Curve::Parabola() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Parabola");
}

Standard_Integer Geom2dAdaptor_Curve::Degree() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Degree");
}

Standard_Boolean Geom2dAdaptor_Curve::IsRational() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::IsRational");
}

Standard_Integer Geom2dAdaptor_Curve::NbPoles() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::NbPoles");
}

Standard_Integer Geom2dAdaptor_Curve::NbKnots() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::NbKnots");
}

quorvane::handle<Geom2d_BezierCurve> Geom2dAdaptor_Curve::Bezier() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::Bezier");
}

quorvane::handle<Geom2d_BSplineCurve> Geom2dAdaptor_Curve::BSpline() const
{
  throw Standard_NotImplemented("Geom2dAdaptor_Curve::BSpline");
}
