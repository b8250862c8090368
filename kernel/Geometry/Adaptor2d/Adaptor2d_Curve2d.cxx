#include <Adaptor2d_Curve2d.hxx>

#include <Adaptor3d_CurveBase.pxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>

#include <string>

using Base = Adaptor3d_CurveBase<Adaptor2d_Curve2d, gp_Pnt2d, gp_Vec2d>;

namespace
{
  [[noreturn]] void notImplemented(const char* theWhat)
  {
    throw Standard_NotImplemented(std::string("Adaptor2d_Curve2d::") + theWhat + " - not implemented by this adaptor");
  }

  [[noreturn]] void noSuchObject(const char* theWhat)
  {
    throw Standard_NoSuchObject(std::string("Adaptor2d_Curve2d::") + theWhat + " - not a curve of that kind");
  }
}

Adaptor2d_Curve2d::~Adaptor2d_Curve2d() = default;

Standard_Real Adaptor2d_Curve2d::FirstParameter() const
{
  notImplemented("FirstParameter()");
}

Standard_Real Adaptor2d_Curve2d::LastParameter() const
{
  notImplemented("LastParameter()");
}

GeomAbs_Shape Adaptor2d_Curve2d::Continuity() const
{
  return GeomAbs_C0;
}

Standard_Integer Adaptor2d_Curve2d::NbIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Adaptor2d_Curve2d::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  Base::Intervals(*this, theT);
}

quorvane::handle<Adaptor2d_HCurve2d> Adaptor2d_Curve2d::Trim(const Standard_Real, const Standard_Real,
                                                             const Standard_Real) const
{
  notImplemented("Trim()");
}

Standard_Boolean Adaptor2d_Curve2d::IsClosed() const
{
  return Base::IsClosed(*this);
}

Standard_Boolean Adaptor2d_Curve2d::IsPeriodic() const
{
  return Standard_False;
}

Standard_Real Adaptor2d_Curve2d::Period() const
{
  throw Standard_NoSuchObject("Adaptor2d_Curve2d::Period() - the curve is not periodic");
}

gp_Pnt2d Adaptor2d_Curve2d::Value(const Standard_Real theU) const
{
  gp_Pnt2d aP;
  D0(theU, aP);
  return aP;
}

void Adaptor2d_Curve2d::D0(const Standard_Real, gp_Pnt2d&) const
{
  notImplemented("D0()");
}

void Adaptor2d_Curve2d::D1(const Standard_Real, gp_Pnt2d&, gp_Vec2d&) const
{
  notImplemented("D1()");
}

void Adaptor2d_Curve2d::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  D1(theU, theP, theV1);
  theV2 = Base::DerivativeOfD1(*this, theU, 1);
}

void Adaptor2d_Curve2d::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                           gp_Vec2d& theV3) const
{
  D1(theU, theP, theV1);
  theV2 = Base::DerivativeOfD1(*this, theU, 1);
  theV3 = Base::DerivativeOfD1(*this, theU, 2);
}

gp_Vec2d Adaptor2d_Curve2d::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return Base::DN(*this, theU, theN, "Adaptor2d_Curve2d::DN() - order below 1");
}

Standard_Real Adaptor2d_Curve2d::Resolution(const Standard_Real theR3d) const
{
  return Base::Resolution(*this, theR3d);
}

GeomAbs_CurveType Adaptor2d_Curve2d::GetType() const
{
  return GeomAbs_OtherCurve;
}

gp_Lin2d Adaptor2d_Curve2d::Line() const
{
  noSuchObject("Line()");
}

gp_Circ2d Adaptor2d_Curve2d::Circle() const
{
  noSuchObject("Circle()");
}

gp_Elips2d Adaptor2d_Curve2d::Ellipse() const
{
  noSuchObject("Ellipse()");
}

gp_Hypr2d Adaptor2d_Curve2d::Hyperbola() const
{
  noSuchObject("Hyperbola()");
}

gp_Parab2d Adaptor2d_Curve2d::Parabola() const
{
  noSuchObject("Parabola()");
}

Standard_Integer Adaptor2d_Curve2d::Degree() const
{
  noSuchObject("Degree()");
}

Standard_Boolean Adaptor2d_Curve2d::IsRational() const
{
  noSuchObject("IsRational()");
}

Standard_Integer Adaptor2d_Curve2d::NbPoles() const
{
  noSuchObject("NbPoles()");
}

Standard_Integer Adaptor2d_Curve2d::NbKnots() const
{
  noSuchObject("NbKnots()");
}

quorvane::handle<Geom2d_BezierCurve> Adaptor2d_Curve2d::Bezier() const
{
  noSuchObject("Bezier()");
}

quorvane::handle<Geom2d_BSplineCurve> Adaptor2d_Curve2d::BSpline() const
{
  noSuchObject("BSpline()");
}
