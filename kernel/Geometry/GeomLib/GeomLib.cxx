#include <GeomLib.hxx>

#include <Approx_CurveFit.pxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! The 3D curve of a curve on a surface when it has a kind of its own:
  //! plane curves on planes, lines and circles of iso curves; null otherwise.
  quorvane::handle<Geom_Curve> exactCurve(const Adaptor3d_CurveOnSurface& theCurve)
  {
    if (theCurve.GetCurve().IsNull() || theCurve.GetSurface().IsNull())
      return nullptr;
    if (theCurve.GetSurface()->GetType() == GeomAbs_Plane)
    {
      const auto* aGeom2d = dynamic_cast<const Geom2dAdaptor_Curve*>(&theCurve.GetCurve()->Curve2d());
      if (aGeom2d != nullptr && !aGeom2d->Curve().IsNull())
      {
        quorvane::handle<Geom_Curve> aCurve = GeomAPI::To3d(aGeom2d->Curve(), theCurve.GetSurface()->Plane());
        if (!aCurve.IsNull())
          return aCurve;
      }
    }
    switch (theCurve.GetType())
    {
      case GeomAbs_Line: return new Geom_Line(theCurve.Line());
      case GeomAbs_Circle: return new Geom_Circle(theCurve.Circle());
      default: return nullptr;
    }
  }

  //! The curve on surface at 1,000 parameters of [theFirst, theLast], where
  //! every candidate 3D curve is measured. Evaluated once: a curve may be
  //! tried up to four times, and a point on a spline surface costs more
  //! than one of the candidate.
  class Samples
  {
  public:
    static constexpr int THE_NB = 1000;

    Samples(const Adaptor3d_CurveOnSurface& theCurve, const Standard_Real theFirst, const Standard_Real theLast)
        : myCurve(theCurve), myFirst(theFirst), myLast(theLast)
    {
    }

    double Parameter(const int i) const
    {
      return i + 1 < THE_NB ? myFirst + (myLast - myFirst) * i / (THE_NB - 1) : myLast;
    }

    const std::vector<gp_Pnt>& Points()
    {
      if (myPoints.empty())
      {
        myPoints.reserve(THE_NB);
        for (int i = 0; i < THE_NB; ++i)
          myPoints.push_back(myCurve.Value(Parameter(i)));
      }
      return myPoints;
    }

  private:
    const Adaptor3d_CurveOnSurface& myCurve;
    const Standard_Real myFirst, myLast;
    std::vector<gp_Pnt> myPoints;
  };

  //! Largest and mean distance between theNew and the curve on surface at
  //! the parameters of theSamples.
  void deviations(const Geom_Curve& theNew, Samples& theSamples, Standard_Real& theMax, Standard_Real& theAverage)
  {
    const int aNb = Samples::THE_NB;
    const std::vector<gp_Pnt>& aPoints = theSamples.Points();
    double aMax = 0.0, aSum = 0.0;
    for (int i = 0; i < aNb; ++i)
    {
      const double d = theNew.Value(theSamples.Parameter(i)).Distance(aPoints[size_t(i)]);
      // A distance that is not a number counts as the worst.
      aMax = std::isnan(d) ? RealLast() : std::max(aMax, d);
      aSum += std::isnan(d) ? 0.0 : d;
    }
    theMax = aMax;
    theAverage = aMax == RealLast() ? RealLast() : aSum / aNb;
  }
}

void GeomLib::BuildCurve3d(const Standard_Real theTolerance, Adaptor3d_CurveOnSurface& theCurve,
                           const Standard_Real theFirst, const Standard_Real theLast,
                           quorvane::handle<Geom_Curve>& theNewCurve, Standard_Real& theMaxDeviation,
                           Standard_Real& theAverageDeviation, const GeomAbs_Shape theContinuity,
                           const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegment)
{
  theNewCurve.Nullify();
  theMaxDeviation = RealLast();
  theAverageDeviation = RealLast();
  if (!std::isfinite(theFirst) || !std::isfinite(theLast) || !(theLast > theFirst) || !(theTolerance >= 0.0))
    return;
  double aMax = 0.0, anAverage = 0.0;
  Samples aSamples(theCurve, theFirst, theLast);
  const quorvane::handle<Geom_Curve> anExact = exactCurve(theCurve);
  if (!anExact.IsNull())
  {
    deviations(*anExact, aSamples, aMax, anAverage);
    // A kind recognised on a surface that does not carry it exactly is approximated instead.
    if (aMax <= std::max(theTolerance, Precision::Confusion()))
    {
      theNewCurve = anExact;
      theMaxDeviation = aMax;
      theAverageDeviation = anAverage;
      return;
    }
  }
  // The engine measures between its fitting points; a curve that still
  // misses at the 1,000 parameters is made again to a finer target.
  double aTarget = theTolerance;
  for (int anAttempt = 0; anAttempt < 3; ++anAttempt, aTarget *= 0.25)
  {
    Standard_Real anError = 0.0;
    Standard_Boolean isDone = Standard_False;
    const quorvane::handle<Geom_BSplineCurve> aCurve = Approx_CurveFit::Run(
        theCurve, theFirst, theLast, aTarget, theContinuity, theMaxSegment, theMaxDegree, anError, isDone);
    if (aCurve.IsNull())
      return;
    deviations(*aCurve, aSamples, aMax, anAverage);
    if (theNewCurve.IsNull() || aMax < theMaxDeviation)
    {
      theNewCurve = aCurve;
      theMaxDeviation = aMax;
      theAverageDeviation = anAverage;
    }
    if (theMaxDeviation <= theTolerance || !isDone)
      return;
  }
}
