#include <GeomAPI_ProjectPointOnCurve.hxx>

#include <Extrema_Roots.pxx>
#include <Precision.hxx>

#include <cmath>

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP,
                                                         const quorvane::handle<Geom_Curve>& theCurve)
{
  Init(theP, theCurve);
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP,
                                                         const quorvane::handle<Geom_Curve>& theCurve,
                                                         const Standard_Real theUMin, const Standard_Real theUSup)
{
  Init(theP, theCurve, theUMin, theUSup);
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve)
{
  if (theCurve.IsNull())
    Init(theP, theCurve, 0.0, 0.0);
  else
    Init(theP, theCurve, theCurve->FirstParameter(), theCurve->LastParameter());
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve,
                                       const Standard_Real theUMin, const Standard_Real theUSup)
{
  Init(theCurve, theUMin, theUSup);
  Perform(theP);
}

void GeomAPI_ProjectPointOnCurve::Init(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theUMin,
                                       const Standard_Real theUSup)
{
  myCurve = theCurve;
  myUMin = theUMin;
  myUSup = theUSup;
  myPoints.Clear();
  myParams.Clear();
  myDists.Clear();
  myAdaptor.reset();
  myExtrema = Extrema_ExtPC();
  if (theCurve.IsNull() || std::isnan(theUMin) || std::isnan(theUSup))
    return;
  auto anAdaptor = std::make_shared<GeomAdaptor_Curve>(theCurve, std::min(theUMin, theUSup),
                                                       std::max(theUMin, theUSup));
  myExtrema.Initialize(*anAdaptor, theUMin, theUSup, Precision::PConfusion());
  myAdaptor = anAdaptor;
}

void GeomAPI_ProjectPointOnCurve::Perform(const gp_Pnt& theP)
{
  myPoints.Clear();
  myParams.Clear();
  myDists.Clear();
  if (!myAdaptor)
    return;
  myExtrema.Perform(theP);
  if (!myExtrema.IsDone())
    return;
  for (Standard_Integer i = 1; i <= myExtrema.NbExt(); ++i)
  {
    const Extrema_POnCurv& aP = myExtrema.Point(i);
    myPoints.Append(aP.Value());
    myParams.Append(aP.Parameter());
    myDists.Append(std::sqrt(myExtrema.SquareDistance(i)));
  }
}

gp_Pnt GeomAPI_ProjectPointOnCurve::Point(const Standard_Integer theIndex) const
{
  Extrema_Roots::CheckIndex(true, theIndex, myPoints.Length(), "GeomAPI_ProjectPointOnCurve::Point()");
  return myPoints(theIndex);
}

Standard_Real GeomAPI_ProjectPointOnCurve::Parameter(const Standard_Integer theIndex) const
{
  Extrema_Roots::CheckIndex(true, theIndex, myPoints.Length(), "GeomAPI_ProjectPointOnCurve::Parameter()");
  return myParams(theIndex);
}

Standard_Real GeomAPI_ProjectPointOnCurve::Distance(const Standard_Integer theIndex) const
{
  Extrema_Roots::CheckIndex(true, theIndex, myPoints.Length(), "GeomAPI_ProjectPointOnCurve::Distance()");
  return myDists(theIndex);
}

gp_Pnt GeomAPI_ProjectPointOnCurve::NearestPoint() const
{
  if (myPoints.IsEmpty())
    throw StdFail_NotDone("GeomAPI_ProjectPointOnCurve::NearestPoint() - no solution");
  return myPoints(1);
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistanceParameter() const
{
  if (myPoints.IsEmpty())
    throw StdFail_NotDone("GeomAPI_ProjectPointOnCurve::LowerDistanceParameter() - no solution");
  return myParams(1);
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistance() const
{
  if (myPoints.IsEmpty())
    throw StdFail_NotDone("GeomAPI_ProjectPointOnCurve::LowerDistance() - no solution");
  return myDists(1);
}
