#include <ShapeCustom_BSplineRestriction.hxx>

#include <Approx_Curve3d.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Samples per span of the result where its distance to the input is measured.
  constexpr Standard_Integer THE_SAMPLES_PER_SPAN = 4;
  //! The most samples measured, whatever the span count.
  constexpr Standard_Integer THE_MAX_SAMPLES = 2000;

  bool withinLimits(const quorvane::handle<Geom_BSplineCurve>& theCurve, const Standard_Integer theMaxDegree,
                    const Standard_Integer theMaxSegments)
  {
    return theCurve->Degree() <= theMaxDegree && theCurve->NbKnots() - 1 <= theMaxSegments;
  }

  //! The largest distance from points of theResult to theCurve over
  //! [theFirst, theLast]; RealLast() when a point finds no foot.
  Standard_Real deviation(const quorvane::handle<Geom_BSplineCurve>& theResult,
                          const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                          const Standard_Real theLast)
  {
    const Standard_Integer aNb =
      std::min(THE_MAX_SAMPLES, std::max(2, (theResult->NbKnots() - 1) * THE_SAMPLES_PER_SPAN));
    const Standard_Real aF = theResult->FirstParameter(), aL = theResult->LastParameter();
    Standard_Real aMax = 0.0;
    // One search over the curve for every sample: its set-up is the costly part.
    GeomAPI_ProjectPointOnCurve aProj;
    aProj.Init(theCurve, theFirst, theLast);
    for (Standard_Integer i = 0; i <= aNb; ++i)
    {
      const gp_Pnt aP = theResult->Value(aF + (aL - aF) * i / aNb);
      aProj.Perform(aP);
      Standard_Real aD = RealLast();
      if (aProj.NbPoints() > 0)
        aD = aProj.LowerDistance();
      // The ends are always candidates.
      aD = std::min({aD, aP.Distance(theCurve->Value(theFirst)), aP.Distance(theCurve->Value(theLast))});
      if (!std::isfinite(aD))
        return RealLast();
      aMax = std::max(aMax, aD);
    }
    return aMax;
  }
}

ShapeCustom_BSplineRestriction::ShapeCustom_BSplineRestriction()
  : myParameters(new ShapeCustom_RestrictionParameters())
{
}

Standard_Boolean ShapeCustom_BSplineRestriction::ConvertCurve(const quorvane::handle<Geom_Curve>& theCurve,
                                                              quorvane::handle<Geom_Curve>& theNewCurve,
                                                              const Standard_Boolean theIsConvert,
                                                              const Standard_Real theFirst, const Standard_Real theLast,
                                                              Standard_Real& theTol, const Standard_Boolean theIsOf)
{
  theNewCurve.Nullify();
  myMaxError = 0.0;
  if (theCurve.IsNull() || !std::isfinite(theFirst) || !std::isfinite(theLast) || !(theFirst < theLast))
    return Standard_False;
  const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(theCurve);
  if (!aBSpline.IsNull() && !theIsConvert && withinLimits(aBSpline, myMaxDegree, myMaxSegments))
  {
    theNewCurve = theCurve;
    theTol = 0.0;
    return Standard_True;
  }
  if (aBSpline.IsNull() && theIsOf)
  {
    quorvane::handle<Geom_Curve> aBasis = theCurve;
    while (!quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis).IsNull())
      aBasis = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis)->BasisCurve();
    const Standard_Boolean aWanted = quorvane::handle<Geom_OffsetCurve>::DownCast(aBasis).IsNull()
                                       ? myParameters->ConvertCurve3d()
                                       : myParameters->ConvertOffsetCurv3d();
    if (!aWanted)
      return Standard_False;
  }
  const Standard_Real aTol = std::max(std::isfinite(theTol) ? theTol : 0.0, myTol3d);
  if (!(aTol > 0.0) || myMaxDegree < 1)
    return Standard_False;
  try
  {
    quorvane::handle<Geom_BSplineCurve> aResult = ShapeConstruct::ConvertCurveToBSpline(
      theCurve, theFirst, theLast, aTol, myCont3d, myMaxSegments, myMaxDegree);
    // Exact forms keep their own degree and spans: above the limits they
    // are approximated instead.
    if (!aResult.IsNull() && !withinLimits(aResult, myMaxDegree, myMaxSegments))
    {
      Approx_Curve3d anApprox(new GeomAdaptor_HCurve(GeomAdaptor_Curve(theCurve, theFirst, theLast)), aTol, myCont3d,
                              myMaxSegments, myMaxDegree);
      aResult = anApprox.IsDone() ? anApprox.Curve() : nullptr;
    }
    if (aResult.IsNull() || !withinLimits(aResult, myMaxDegree, myMaxSegments))
      return Standard_False;
    const Standard_Real anError = deviation(aResult, theCurve, theFirst, theLast);
    if (!(anError <= aTol))
      return Standard_False;
    theNewCurve = aResult;
    theTol = myMaxError = anError;
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    theNewCurve.Nullify();
    return Standard_False;
  }
}

Standard_Boolean ShapeCustom_BSplineRestriction::ConvertSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                                                quorvane::handle<Geom_Surface>& theNewSurface,
                                                                const Standard_Real theUF, const Standard_Real theUL,
                                                                const Standard_Real theVF, const Standard_Real theVL,
                                                                const Standard_Boolean theIsOf)
{
  theNewSurface.Nullify();
  myMaxError = 0.0;
  if (theSurface.IsNull()
      || !(std::isfinite(theUF) && std::isfinite(theUL) && std::isfinite(theVF) && std::isfinite(theVL))
      || !(theUF < theUL) || !(theVF < theVL))
    return Standard_False;
  quorvane::handle<Geom_Surface> aBasis = theSurface;
  while (!quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis).IsNull())
    aBasis = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis)->BasisSurface();
  if (theIsOf)
  {
    Standard_Boolean aWanted = Standard_True;
    if (!quorvane::handle<Geom_Plane>::DownCast(aBasis).IsNull())
      aWanted = myParameters->ConvertPlane();
    else if (!quorvane::handle<Geom_ElementarySurface>::DownCast(aBasis).IsNull()
             || !quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis).IsNull()
             || !quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(aBasis).IsNull())
      aWanted = myParameters->ConvertElementarySurf();
    else if (!quorvane::handle<Geom_OffsetSurface>::DownCast(aBasis).IsNull())
      aWanted = myParameters->ConvertOffsetSurf();
    if (!aWanted)
      return Standard_False;
  }
  try
  {
    // Exact forms only: an approximation would move the parameters the
    // face's pcurves rely on.
    const quorvane::handle<Geom_BSplineSurface> aResult = GeomConvert::SurfaceToBSplineSurface(
      new Geom_RectangularTrimmedSurface(theSurface, theUF, theUL, theVF, theVL));
    if (aResult.IsNull() || aResult->UDegree() > myMaxDegree || aResult->VDegree() > myMaxDegree
        || aResult->NbUKnots() - 1 > myMaxSegments || aResult->NbVKnots() - 1 > myMaxSegments)
      return Standard_False;
    theNewSurface = aResult;
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    theNewSurface.Nullify();
    return Standard_False;
  }
}
