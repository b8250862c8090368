#include <Adaptor2d_Curve2d.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real Adaptor2d_Curve2d::FirstParameter() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::FirstParameter");
}

Standard_Real Adaptor2d_Curve2d::LastParameter() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::LastParameter");
}

GeomAbs_Shape Adaptor2d_Curve2d::Continuity() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Continuity");
}

Standard_Integer Adaptor2d_Curve2d::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::NbIntervals");
}

void Adaptor2d_Curve2d::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Intervals");
}

quorvane::handle<Adaptor2d_HCurve2d> Adaptor2d_Curve2d::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                             const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Trim");
}

Standard_Boolean Adaptor2d_Curve2d::IsClosed() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::IsClosed");
}

Standard_Boolean Adaptor2d_Curve2d::IsPeriodic() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::IsPeriodic");
}

Standard_Real Adaptor2d_Curve2d::Period() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Period");
}

gp_Pnt2d Adaptor2d_Curve2d::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Value");
}

void Adaptor2d_Curve2d::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::D0");
}

void Adaptor2d_Curve2d::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::D1");
}

void Adaptor2d_Curve2d::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::D2");
}

void Adaptor2d_Curve2d::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                           gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::D3");
}

gp_Vec2d Adaptor2d_Curve2d::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::DN");
}

Standard_Real Adaptor2d_Curve2d::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Resolution");
}

GeomAbs_CurveType Adaptor2d_Curve2d::GetType() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::GetType");
}

gp_Lin2d Adaptor2d_Curve2d::Line() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Line");
}

gp_Circ2d Adaptor2d_Curve2d::Circle() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Circle");
}

gp_Elips2d Adaptor2d_Curve2d::Ellipse() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Ellipse");
}

gp_Hypr2d Adaptor2d_Curve2d::Hyperbola() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Hyperbola");
}

gp_Parab2d Adaptor2d_Curve2d::Parabola() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Parabola");
}

Standard_Integer Adaptor2d_Curve2d::Degree() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Degree");
}

Standard_Boolean Adaptor2d_Curve2d::IsRational() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::IsRational");
}

Standard_Integer Adaptor2d_Curve2d::NbPoles() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::NbPoles");
}

Standard_Integer Adaptor2d_Curve2d::NbKnots() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::NbKnots");
}

quorvane::handle<Geom2d_BezierCurve> Adaptor2d_Curve2d::Bezier() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::Bezier");
}

quorvane::handle<Geom2d_BSplineCurve> Adaptor2d_Curve2d::BSpline() const
{
  throw Standard_NotImplemented("Adaptor2d_Curve2d::BSpline");
}

Adaptor2d_Curve2d::~Adaptor2d_Curve2d() {}
