#include <Geom2dAdaptor_Curve.hxx>

#include <GeomAdaptor_CurveTools.pxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dConvert_Traits.pxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <string>
#include <utility>

using Tools = GeomAdaptor_CurveTools<Geom2dConvert_Traits>;

namespace
{
  [[noreturn]] void notKind(const char* theKind)
  {
    throw Standard_NoSuchObject(std::string("Geom2dAdaptor_Curve: not a ") + theKind);
  }

  //! theBasis, which an adaptor made empty does not have.
  const quorvane::handle<Geom2d_Curve>& loaded(const quorvane::handle<Geom2d_Curve>& theBasis)
  {
    if (theBasis.IsNull())
      throw Standard_NoSuchObject("Geom2dAdaptor_Curve: no curve loaded");
    return theBasis;
  }
}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC)
{
  Load(theC);
}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                                     const Standard_Real theULast)
{
  Load(theC, theUFirst, theULast);
}

void Geom2dAdaptor_Curve::Load(const quorvane::handle<Geom2d_Curve>& theC)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom2dAdaptor_Curve: null curve");
  Load(theC, theC->FirstParameter(), theC->LastParameter());
}

void Geom2dAdaptor_Curve::Load(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                             const Standard_Real theULast)
{
  if (theC.IsNull())
    throw Standard_NullObject("Geom2dAdaptor_Curve: null curve");
  if (theUFirst > theULast)
    throw Standard_ConstructionError("Geom2dAdaptor_Curve: first parameter above the last");
  myCurve = theC;
  myBasis = Tools::Basis(theC);
  myTypeCurve = Tools::Type(myBasis);
  myFirst = theUFirst;
  myLast = theULast;
}

Standard_Real Geom2dAdaptor_Curve::FirstParameter() const
{
  return myFirst;
}

Standard_Real Geom2dAdaptor_Curve::LastParameter() const
{
  return myLast;
}

GeomAbs_Shape Geom2dAdaptor_Curve::Continuity() const
{
  return Tools::Continuity(loaded(myBasis), myFirst, myLast);
}

Standard_Integer Geom2dAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  Tools::Breaks(loaded(myBasis), myFirst, myLast, theS, aBreaks);
  return GeomAdaptor_Tools::Intervals(std::move(aBreaks), myFirst, myLast, nullptr);
}

void Geom2dAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  Tools::Breaks(loaded(myBasis), myFirst, myLast, theS, aBreaks);
  GeomAdaptor_Tools::Intervals(std::move(aBreaks), myFirst, myLast, &theT);
}

quorvane::handle<Adaptor2d_HCurve2d> Geom2dAdaptor_Curve::Trim(const Standard_Real theFirst,
                                                               const Standard_Real theLast, const Standard_Real) const
{
  return new Geom2dAdaptor_HCurve(loaded(myCurve), theFirst, theLast);
}

Standard_Boolean Geom2dAdaptor_Curve::IsClosed() const
{
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  if (loaded(myBasis)->IsPeriodic() && std::fabs(myLast - myFirst - myBasis->Period()) <= Precision::PConfusion())
    return Standard_True;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

Standard_Boolean Geom2dAdaptor_Curve::IsPeriodic() const
{
  return loaded(myBasis)->IsPeriodic();
}

Standard_Real Geom2dAdaptor_Curve::Period() const
{
  return loaded(myBasis)->Period();
}

gp_Pnt2d Geom2dAdaptor_Curve::Value(const Standard_Real theU) const
{
  gp_Pnt2d aP;
  D0(theU, aP);
  return aP;
}

void Geom2dAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  loaded(myBasis)->D0(theU, theP);
}

void Geom2dAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const
{
  loaded(myBasis)->D1(theU, theP, theV);
}

void Geom2dAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  loaded(myBasis)->D2(theU, theP, theV1, theV2);
}

void Geom2dAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                           gp_Vec2d& theV3) const
{
  loaded(myBasis)->D3(theU, theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2dAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return loaded(myBasis)->DN(theU, theN);
}

Standard_Real Geom2dAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  const Standard_Real aRes = Tools::Resolution(loaded(myBasis), theR3d);
  return aRes >= 0.0 ? aRes : Adaptor2d_Curve2d::Resolution(theR3d);
}

GeomAbs_CurveType Geom2dAdaptor_Curve::GetType() const
{
  return myTypeCurve;
}

gp_Lin2d Geom2dAdaptor_Curve::Line() const
{
  if (myTypeCurve != GeomAbs_Line)
    notKind("line");
  return quorvane::handle<Geom2d_Line>::DownCast(myBasis)->Lin2d();
}

gp_Circ2d Geom2dAdaptor_Curve::Circle() const
{
  if (myTypeCurve != GeomAbs_Circle)
    notKind("circle");
  return quorvane::handle<Geom2d_Circle>::DownCast(myBasis)->Circ2d();
}

gp_Elips2d Geom2dAdaptor_Curve::Ellipse() const
{
  if (myTypeCurve != GeomAbs_Ellipse)
    notKind("ellipse");
  return quorvane::handle<Geom2d_Ellipse>::DownCast(myBasis)->Elips2d();
}

gp_Hypr2d Geom2dAdaptor_Curve::Hyperbola() const
{
  if (myTypeCurve != GeomAbs_Hyperbola)
    notKind("hyperbola");
  return quorvane::handle<Geom2d_Hyperbola>::DownCast(myBasis)->Hypr2d();
}

gp_Parab2d Geom2dAdaptor_Curve::Parabola() const
{
  if (myTypeCurve != GeomAbs_Parabola)
    notKind("parabola");
  return quorvane::handle<Geom2d_Parabola>::DownCast(myBasis)->Parab2d();
}

Standard_Integer Geom2dAdaptor_Curve::Degree() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->Degree();
  return BSpline()->Degree();
}

Standard_Boolean Geom2dAdaptor_Curve::IsRational() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->IsRational();
  return BSpline()->IsRational();
}

Standard_Integer Geom2dAdaptor_Curve::NbPoles() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->NbPoles();
  return BSpline()->NbPoles();
}

Standard_Integer Geom2dAdaptor_Curve::NbKnots() const
{
  // A Bezier curve is one span: two knots.
  if (myTypeCurve == GeomAbs_BezierCurve)
    return 2;
  return BSpline()->NbKnots();
}

quorvane::handle<Geom2d_BezierCurve> Geom2dAdaptor_Curve::Bezier() const
{
  if (myTypeCurve != GeomAbs_BezierCurve)
    notKind("Bezier curve");
  return quorvane::handle<Geom2d_BezierCurve>::DownCast(myBasis);
}

quorvane::handle<Geom2d_BSplineCurve> Geom2dAdaptor_Curve::BSpline() const
{
  if (myTypeCurve != GeomAbs_BSplineCurve)
    notKind("B-spline curve");
  return quorvane::handle<Geom2d_BSplineCurve>::DownCast(myBasis);
}
