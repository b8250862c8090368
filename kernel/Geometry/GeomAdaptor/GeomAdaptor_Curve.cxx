#include <GeomAdaptor_Curve.hxx>

#include <GeomAdaptor_CurveTools.pxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert_Traits.pxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <string>
#include <utility>

using Tools = GeomAdaptor_CurveTools<GeomConvert_Traits>;

namespace
{
  [[noreturn]] void notKind(const char* theKind)
  {
    throw Standard_NoSuchObject(std::string("GeomAdaptor_Curve: not a ") + theKind);
  }

  //! theBasis, which an adaptor made empty does not have.
  const quorvane::handle<Geom_Curve>& loaded(const quorvane::handle<Geom_Curve>& theBasis)
  {
    if (theBasis.IsNull())
      throw Standard_NoSuchObject("GeomAdaptor_Curve: no curve loaded");
    return theBasis;
  }
}

GeomAdaptor_Curve::GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC)
{
  Load(theC);
}

GeomAdaptor_Curve::GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                                     const Standard_Real theULast)
{
  Load(theC, theUFirst, theULast);
}

void GeomAdaptor_Curve::Load(const quorvane::handle<Geom_Curve>& theC)
{
  if (theC.IsNull())
    throw Standard_NullObject("GeomAdaptor_Curve: null curve");
  Load(theC, theC->FirstParameter(), theC->LastParameter());
}

void GeomAdaptor_Curve::Load(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                             const Standard_Real theULast)
{
  if (theC.IsNull())
    throw Standard_NullObject("GeomAdaptor_Curve: null curve");
  if (theUFirst > theULast)
    throw Standard_ConstructionError("GeomAdaptor_Curve: first parameter above the last");
  myCurve = theC;
  myBasis = Tools::Basis(theC);
  myTypeCurve = Tools::Type(myBasis);
  myFirst = theUFirst;
  myLast = theULast;
}

Standard_Real GeomAdaptor_Curve::FirstParameter() const
{
  return myFirst;
}

Standard_Real GeomAdaptor_Curve::LastParameter() const
{
  return myLast;
}

GeomAbs_Shape GeomAdaptor_Curve::Continuity() const
{
  return Tools::Continuity(loaded(myBasis), myFirst, myLast);
}

Standard_Integer GeomAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  Tools::Breaks(loaded(myBasis), myFirst, myLast, theS, aBreaks);
  return GeomAdaptor_Tools::Intervals(std::move(aBreaks), myFirst, myLast, nullptr);
}

void GeomAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  std::vector<Standard_Real> aBreaks;
  Tools::Breaks(loaded(myBasis), myFirst, myLast, theS, aBreaks);
  GeomAdaptor_Tools::Intervals(std::move(aBreaks), myFirst, myLast, &theT);
}

quorvane::handle<Adaptor3d_HCurve> GeomAdaptor_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                           const Standard_Real) const
{
  return new GeomAdaptor_HCurve(loaded(myCurve), theFirst, theLast);
}

Standard_Boolean GeomAdaptor_Curve::IsClosed() const
{
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  if (loaded(myBasis)->IsPeriodic() && std::fabs(myLast - myFirst - myBasis->Period()) <= Precision::PConfusion())
    return Standard_True;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

Standard_Boolean GeomAdaptor_Curve::IsPeriodic() const
{
  return loaded(myBasis)->IsPeriodic();
}

Standard_Real GeomAdaptor_Curve::Period() const
{
  return loaded(myBasis)->Period();
}

gp_Pnt GeomAdaptor_Curve::Value(const Standard_Real theU) const
{
  gp_Pnt aP;
  D0(theU, aP);
  return aP;
}

void GeomAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  loaded(myBasis)->D0(theU, theP);
}

void GeomAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  loaded(myBasis)->D1(theU, theP, theV);
}

void GeomAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  loaded(myBasis)->D2(theU, theP, theV1, theV2);
}

void GeomAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                           gp_Vec& theV3) const
{
  loaded(myBasis)->D3(theU, theP, theV1, theV2, theV3);
}

gp_Vec GeomAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  return loaded(myBasis)->DN(theU, theN);
}

Standard_Real GeomAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  const Standard_Real aRes = Tools::Resolution(loaded(myBasis), theR3d);
  return aRes >= 0.0 ? aRes : Adaptor3d_Curve::Resolution(theR3d);
}

GeomAbs_CurveType GeomAdaptor_Curve::GetType() const
{
  return myTypeCurve;
}

gp_Lin GeomAdaptor_Curve::Line() const
{
  if (myTypeCurve != GeomAbs_Line)
    notKind("line");
  return quorvane::handle<Geom_Line>::DownCast(myBasis)->Lin();
}

gp_Circ GeomAdaptor_Curve::Circle() const
{
  if (myTypeCurve != GeomAbs_Circle)
    notKind("circle");
  return quorvane::handle<Geom_Circle>::DownCast(myBasis)->Circ();
}

gp_Elips GeomAdaptor_Curve::Ellipse() const
{
  if (myTypeCurve != GeomAbs_Ellipse)
    notKind("ellipse");
  return quorvane::handle<Geom_Ellipse>::DownCast(myBasis)->Elips();
}

gp_Hypr GeomAdaptor_Curve::Hyperbola() const
{
  if (myTypeCurve != GeomAbs_Hyperbola)
    notKind("hyperbola");
  return quorvane::handle<Geom_Hyperbola>::DownCast(myBasis)->Hypr();
}

gp_Parab GeomAdaptor_Curve::Parabola() const
{
  if (myTypeCurve != GeomAbs_Parabola)
    notKind("parabola");
  return quorvane::handle<Geom_Parabola>::DownCast(myBasis)->Parab();
}

Standard_Integer GeomAdaptor_Curve::Degree() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->Degree();
  return BSpline()->Degree();
}

Standard_Boolean GeomAdaptor_Curve::IsRational() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->IsRational();
  return BSpline()->IsRational();
}

Standard_Integer GeomAdaptor_Curve::NbPoles() const
{
  if (myTypeCurve == GeomAbs_BezierCurve)
    return Bezier()->NbPoles();
  return BSpline()->NbPoles();
}

Standard_Integer GeomAdaptor_Curve::NbKnots() const
{
  // A Bezier curve is one span: two knots.
  if (myTypeCurve == GeomAbs_BezierCurve)
    return 2;
  return BSpline()->NbKnots();
}

quorvane::handle<Geom_BezierCurve> GeomAdaptor_Curve::Bezier() const
{
  if (myTypeCurve != GeomAbs_BezierCurve)
    notKind("Bezier curve");
  return quorvane::handle<Geom_BezierCurve>::DownCast(myBasis);
}

quorvane::handle<Geom_BSplineCurve> GeomAdaptor_Curve::BSpline() const
{
  if (myTypeCurve != GeomAbs_BSplineCurve)
    notKind("B-spline curve");
  return quorvane::handle<Geom_BSplineCurve>::DownCast(myBasis);
}

quorvane::handle<Geom_OffsetCurve> GeomAdaptor_Curve::OffsetCurve() const
{
  if (myTypeCurve != GeomAbs_OffsetCurve)
    notKind("offset curve");
  return quorvane::handle<Geom_OffsetCurve>::DownCast(myBasis);
}
