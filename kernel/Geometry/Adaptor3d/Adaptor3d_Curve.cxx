#include <Adaptor3d_Curve.hxx>

#include <Adaptor3d_CurveBase.pxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NotImplemented.hxx>

#include <string>

using Base = Adaptor3d_CurveBase<Adaptor3d_Curve, gp_Pnt, gp_Vec>;

namespace
{
  [[noreturn]] void notImplemented(const char* theWhat)
  {
    throw Standard_NotImplemented(std::string("Adaptor3d_Curve::") + theWhat + " - not implemented by this adaptor");
  }

  [[noreturn]] void noSuchObject(const char* theWhat)
  {
    throw Standard_NoSuchObject(std::string("Adaptor3d_Curve::") + theWhat + " - not a curve of that kind");
  }
}

Adaptor3d_Curve::~Adaptor3d_Curve() = default;

Standard_Real Adaptor3d_Curve::FirstParameter() const
{
  notImplemented("FirstParameter()");
}

Standard_Real Adaptor3d_Curve::LastParameter() const
{
  notImplemented("LastParameter()");
}

GeomAbs_Shape Adaptor3d_Curve::Continuity() const
{
  return GeomAbs_C0;
}

Standard_Integer Adaptor3d_Curve::NbIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Adaptor3d_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
  Base::Intervals(*this, theT);
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_Curve::Trim(const Standard_Real, const Standard_Real,
                                                         const Standard_Real) const
{
  notImplemented("Trim()");
}

Standard_Boolean Adaptor3d_Curve::IsClosed() const
{
  return Base::IsClosed(*this);
}

Standard_Boolean Adaptor3d_Curve::IsPeriodic() const
{
  return Standard_False;
}

Standard_Real Adaptor3d_Curve::Period() const
{
  throw Standard_NoSuchObject("Adaptor3d_Curve::Period() - the curve is not periodic");
}

gp_Pnt Adaptor3d_Curve::Value(const Standard_Real theU) const
{
  gp_Pnt aP;
  D0(theU, aP);
  return aP;
}

void Adaptor3d_Curve::D0(const Standard_Real, gp_Pnt&) const
{
  notImplemented("D0()");
}

void Adaptor3d_Curve::D1(const Standard_Real, gp_Pnt&, gp_Vec&) const
{
  notImplemented("D1()");
}

void Adaptor3d_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  D1(theU, theP, theV1);
  theV2 = Base::DerivativeOfD1(*this, theU, 1);
}

void Adaptor3d_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  D1(theU, theP, theV1);
  theV2 = Base::DerivativeOfD1(*this, theU, 1);
  theV3 = Base::DerivativeOfD1(*this, theU, 2);
}

gp_Vec Adaptor3d_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return Base::DN(*this, theU, theN, "Adaptor3d_Curve::DN() - order below 1");
}

Standard_Real Adaptor3d_Curve::Resolution(const Standard_Real theR3d) const
{
  return Base::Resolution(*this, theR3d);
}

GeomAbs_CurveType Adaptor3d_Curve::GetType() const
{
  return GeomAbs_OtherCurve;
}

gp_Lin Adaptor3d_Curve::Line() const
{
  noSuchObject("Line()");
}

gp_Circ Adaptor3d_Curve::Circle() const
{
  noSuchObject("Circle()");
}

gp_Elips Adaptor3d_Curve::Ellipse() const
{
  noSuchObject("Ellipse()");
}

gp_Hypr Adaptor3d_Curve::Hyperbola() const
{
  noSuchObject("Hyperbola()");
}

gp_Parab Adaptor3d_Curve::Parabola() const
{
  noSuchObject("Parabola()");
}

Standard_Integer Adaptor3d_Curve::Degree() const
{
  noSuchObject("Degree()");
}

Standard_Boolean Adaptor3d_Curve::IsRational() const
{
  noSuchObject("IsRational()");
}

Standard_Integer Adaptor3d_Curve::NbPoles() const
{
  noSuchObject("NbPoles()");
}

Standard_Integer Adaptor3d_Curve::NbKnots() const
{
  noSuchObject("NbKnots()");
}

quorvane::handle<Geom_BezierCurve> Adaptor3d_Curve::Bezier() const
{
  noSuchObject("Bezier()");
}

quorvane::handle<Geom_BSplineCurve> Adaptor3d_Curve::BSpline() const
{
  noSuchObject("BSpline()");
}

quorvane::handle<Geom_OffsetCurve> Adaptor3d_Curve::OffsetCurve() const
{
  noSuchObject("OffsetCurve()");
}
