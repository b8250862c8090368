#include "XtToGeom_Chart.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_Chart.h"

#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using namespace XtToGeom_Tools;

namespace
{
  //! The kernel's square confusion distance: closer chart points are one.
  constexpr double THE_SQUARE_CONFUSION = 1.0e-7 * 1.0e-7;
  //! The closedness test of the surfaces' directions.
  constexpr double THE_CLOSED_PRECISION = 1.0e-7 / 100.0;

  //! theValue moved by whole periods theDelta until it is no lower than
  //! theLow and no higher than theHigh (one of the two bounds).
  double moveUpTo(double theValue, const double theLow, const double theDelta)
  {
    return theValue < theLow ? theValue + theDelta * std::ceil((theLow - theValue) / theDelta) : theValue;
  }
  double moveDownTo(double theValue, const double theHigh, const double theDelta)
  {
    return theValue > theHigh ? theValue - theDelta * std::ceil((theValue - theHigh) / theDelta) : theValue;
  }

  //! Makes theValues (one coordinate of the chart's (u, v)) continuous
  //! across the period theFirst..theLast: the first one inside it, each
  //! next one within half a period of the one before, the whole run moved
  //! once by a period when its middle falls outside.
  void unwrap(std::vector<double>& theValues, const double theFirst, const double theLast)
  {
    const double aDelta = theLast - theFirst;
    if (theValues.empty() || !std::isfinite(aDelta) || aDelta <= 0.0 || !std::isfinite(theValues[0]))
      return;
    const double aHalf = 0.5 * aDelta;
    theValues[0] = moveDownTo(moveUpTo(theValues[0], theFirst, aDelta), theLast, aDelta);
    double aMin = theValues[0], aMax = theValues[0];
    for (size_t i = 1; i < theValues.size(); ++i)
    {
      double& aValue = theValues[i];
      const double aPrev = theValues[i - 1];
      if (!std::isfinite(aValue) || !std::isfinite(aPrev))
        continue;
      if (aValue > aPrev + aHalf)
        aValue = moveDownTo(aValue, aPrev + aHalf, aDelta);
      else if (aValue < aPrev - aHalf)
        aValue = moveUpTo(aValue, aPrev - aHalf, aDelta);
      aMin = std::min(aMin, aValue);
      aMax = std::max(aMax, aValue);
    }
    const double aMid = 0.5 * (aMin + aMax);
    const double aShift = aMid > theLast ? -aDelta : (aMid < theFirst ? aDelta : 0.0);
    if (aShift != 0.0)
      for (double& aValue : theValues)
        aValue += aShift;
  }

  //! Where the chart passes over a pole (two neighbours half a period or
  //! more apart in v), the one of the two nearest to a v bound goes onto it.
  void snapToPoles(std::vector<double>& theV, const double theFirst, const double theLast)
  {
    const double aHalf = 0.5 * (theLast - theFirst);
    for (size_t i = 0; i + 1 < theV.size(); ++i)
    {
      const double aE = theV[i], aF = theV[i + 1];
      if (!(std::abs(aE - aF) > aHalf))
        continue;
      const double a = std::abs(aE - theFirst), b = std::abs(aE - theLast);
      const double c = std::abs(aF - theFirst), d = std::abs(aF - theLast);
      double* aMoved = &theV[i];
      double aTarget = a <= b ? theFirst : theLast;
      double aLeast = std::min(a, b);
      if (c < aLeast)
      {
        aMoved = &theV[i + 1];
        aTarget = theFirst;
        aLeast = c;
      }
      if (d < aLeast)
      {
        aMoved = &theV[i + 1];
        aTarget = theLast;
      }
      *aMoved = aTarget;
    }
  }

  //! theVector made unit, or as it is when it is too short for that.
  gp_Vec unitOrAsIs(const gp_Vec& theVector)
  {
    const double aLength = theVector.Magnitude();
    return aLength > DBL_MIN ? theVector / aLength : theVector;
  }

  //! A B-spline approximating thePoints within theTol, null when the kernel
  //! makes none.
  quorvane::handle<Geom_BSplineCurve> approximate(const TColgp_Array1OfPnt& thePoints, const double theTol)
  {
    try
    {
      QRV_CATCH_SIGNALS
      const GeomAPI_PointsToBSpline anApprox(thePoints, 3, 8, GeomAbs_C2, theTol);
      return anApprox.IsDone() ? anApprox.Curve() : nullptr;
    }
    catch (const Standard_Failure&)
    {
      return nullptr;
    }
  }

  //! The chart's points with consecutive repeats dropped; a closed chart of
  //! more than four of them starts where its two chords are shortest
  //! (theKeepStart: at its first point).
  std::vector<gp_Pnt> distinctPoints(const TColgp_Array1OfPnt& thePoints, const int theNb, const bool theIsClosed,
                                     const bool theKeepStart)
  {
    std::vector<gp_Pnt> aPoints;
    const int aLast = std::min(thePoints.Upper(), thePoints.Lower() + theNb - 1);
    for (int i = thePoints.Lower(); i <= aLast; ++i)
      if (aPoints.empty() || aPoints.back().SquareDistance(thePoints(i)) > THE_SQUARE_CONFUSION)
        aPoints.push_back(thePoints(i));
    const size_t k = aPoints.size();
    if (!theIsClosed || theKeepStart || k <= 4)
      return aPoints;
    // Point 1 and point k are the same: candidate 1's chords go to 2 and k - 1.
    size_t aBest = 0;
    double aShortest = aPoints[0].Distance(aPoints[1]) + aPoints[0].Distance(aPoints[k - 2]);
    for (size_t c = 1; c + 1 < k; ++c)
    {
      const double aLength = aPoints[c].Distance(aPoints[c - 1]) + aPoints[c + 1].Distance(aPoints[c]);
      if (aLength < aShortest)
      {
        aShortest = aLength;
        aBest = c;
      }
    }
    if (aBest == 0)
      return aPoints;
    std::vector<gp_Pnt> aTurned(aPoints.begin() + aBest, aPoints.end());
    aTurned.insert(aTurned.end(), aPoints.begin() + 1, aPoints.begin() + aBest + 1);
    return aTurned;
  }
}

quorvane::handle<TColgp_HArray1OfPnt> XtToGeom_Chart::Points(const quorvane::handle<XtGeom_Chart>& theChart)
{
  if (theChart.IsNull() || theChart->hvec.IsNull() || theChart->chart_count <= 0)
    return nullptr;
  // The count comes from the file: no array longer than the points it holds.
  const int aNb = std::min(theChart->chart_count, theChart->hvec->Length());
  const double aFactor = LengthFactor();
  quorvane::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    const gp_XYZ& aPoint = theChart->hvec->Value(theChart->hvec->Lower() + i - 1);
    const gp_XYZ aScaled = aPoint * aFactor;
    if (!IsFinitePoint(aPoint) || !IsFinitePoint(aScaled))
      return nullptr;
    aPoints->SetValue(i, gp_Pnt(aScaled));
  }
  return aPoints;
}

void XtToGeom_Chart::ProjectChartOnSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                           const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                                           const quorvane::handle<TColgp_HArray1OfVec>& theNormals,
                                           const quorvane::handle<TColgp_HSequenceOfPnt2d>& theUVs, int& theLo,
                                           int& theHi, const double theTol)
{
  ShapeAnalysis_Surface anAnalysis(theSurface);
  theLo = thePoints->Lower();
  theHi = thePoints->Upper();
  const double aChord = thePoints->First().Distance(thePoints->Last());
  const double anOnTol = 100.0 * theTol;
  int aFirstOn = 0, anEndOn = 0, aNbEntries = 0;
  bool isOnFirst = false, isRunOver = false, wasOn = false;
  std::vector<double> aU, aV;
  gp_Pnt2d anUV;
  for (int i = theLo; i <= theHi; ++i)
  {
    const gp_Pnt& aPoint = thePoints->Value(i);
    anUV = i == theLo ? anAnalysis.ValueOfUV(aPoint, theTol) : anAnalysis.NextValueOfUV(anUV, aPoint, theTol, -1.0);
    const bool isOn = anAnalysis.Gap() < anOnTol;
    gp_Pnt aValue;
    gp_Vec aD1U, aD1V;
    theSurface->D1(anUV.X(), anUV.Y(), aValue, aD1U, aD1V);
    theNormals->SetValue(theNormals->Lower() + (i - theLo), aD1U.Crossed(aD1V));
    aU.push_back(anUV.X());
    aV.push_back(anUV.Y());
    if (i == theLo)
      isOnFirst = isOn;
    else if (isOn && !wasOn)
      ++aNbEntries;
    if (isOn && aFirstOn == 0)
      aFirstOn = i;
    if (isOn && !isRunOver)
      anEndOn = i;
    if (!isOn && aFirstOn != 0)
      isRunOver = true;
    wasOn = isOn;
  }
  const bool isClosed = theTol >= aChord;
  const int aStartsOn = isOnFirst && !isClosed ? 1 : 0;
  if (anEndOn > aFirstOn && aNbEntries + aStartsOn <= 1)
  {
    theLo = aFirstOn;
    theHi = anEndOn;
  }

  ShapeAnalysis_Surface aFresh(theSurface);
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  aFresh.Bounds(aU1, aU2, aV1, aV2);
  if (aFresh.IsUClosed(THE_CLOSED_PRECISION))
    unwrap(aU, aU1, aU2);
  const bool isSphere = theSurface->IsKind(Geom_SphericalSurface::get_type_descriptor());
  const bool isVClosed = aFresh.IsVClosed(THE_CLOSED_PRECISION) || isSphere;
  if (isVClosed)
    unwrap(aV, aV1, aV2);
  if (isVClosed && aV.size() >= 2 && std::isfinite(aV2 - aV1))
    snapToPoles(aV, aV1, aV2);
  for (size_t i = 0; i < aU.size(); ++i)
    theUVs->Append(gp_Pnt2d(aU[i], aV[i]));
}

void XtToGeom_Chart::Tangents(const TColgp_Array1OfVec& theNormals1, const char theSense1,
                              const TColgp_Array1OfVec& theNormals2, const char theSense2,
                              TColgp_Array1OfVec& theTangents)
{
  const double aSign1 = theSense1 == '-' ? -1.0 : 1.0, aSign2 = theSense2 == '-' ? -1.0 : 1.0;
  const int aNb = std::min({theNormals1.Length(), theNormals2.Length(), theTangents.Length()});
  for (int i = 0; i < aNb; ++i)
    theTangents(theTangents.Lower() + i) = (theNormals1(theNormals1.Lower() + i) * aSign1)
                                             .Crossed(theNormals2(theNormals2.Lower() + i) * aSign2);
}

bool XtToGeom_Chart::Parameters(const quorvane::handle<XtGeom_Chart>& theChart, const TColgp_Array1OfPnt& thePoints,
                                const TColgp_Array1OfVec& theTangents, const double theFactor,
                                TColStd_Array1OfReal& theParameters)
{
  const int aNb = thePoints.Length();
  if (theChart.IsNull() || aNb < 2 || theTangents.Length() < aNb || theParameters.Length() < aNb)
    return false;
  const auto point = [&](const int i) { return thePoints(thePoints.Lower() + i - 1); };
  const auto parameter = [&](const int i) -> double& { return theParameters(theParameters.Lower() + i - 1); };
  parameter(1) = IsNull(theChart->base_parameter) ? 0.0 : theChart->base_parameter;
  double aScale = IsNull(theChart->base_scale) ? 0.0 : theChart->base_scale;
  if (std::abs(aScale) < DBL_MIN)
    aScale = 1.0;
  double aStep = aScale * point(2).Distance(point(1)) / theFactor;
  bool isUpdated = false;
  for (int j = 2; j < aNb; ++j)
  {
    parameter(j) = parameter(j - 1) + aStep;
    const gp_Vec aTangent = unitOrAsIs(theTangents(theTangents.Lower() + j - 1));
    const gp_Vec anAhead = unitOrAsIs(gp_Vec(point(j), point(j + 1)));
    const gp_Vec aBehind = unitOrAsIs(gp_Vec(point(j - 1), point(j)));
    const double anAheadDot = aTangent.Dot(anAhead);
    if (std::abs(anAheadDot) >= DBL_MIN)
    {
      aScale *= aTangent.Dot(aBehind) / anAheadDot;
      aStep = aScale * point(j + 1).Distance(point(j)) / theFactor;
      isUpdated = true;
    }
  }
  parameter(aNb) = parameter(aNb - 1) + aStep;
  return aNb == 2 || isUpdated;
}

void XtToGeom_Chart::InterpolateChart(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const int theNb,
                                      const bool theIsClosed, const bool theKeepStart,
                                      quorvane::handle<Geom_Curve>& theCurve, const double theTol,
                                      const double theFitTol)
{
  if (thePoints.IsNull() || thePoints->IsEmpty() || theNb <= 0)
    return;
  const std::vector<gp_Pnt> aPoints = distinctPoints(thePoints->Array1(), theNb, theIsClosed, theKeepStart);
  const int aNb = int(aPoints.size());
  quorvane::handle<TColgp_HArray1OfPnt> aTaken = new TColgp_HArray1OfPnt(1, aNb);
  for (int i = 1; i <= aNb; ++i)
    aTaken->SetValue(i, aPoints[size_t(i - 1)]);
  // The chart's points lie on the curve: the fit keeps to the chart's own
  // chordal error first, to the coarse millimetre only when that fails.
  const double aFitTol = std::isfinite(theFitTol) ? std::max(theTol, theFitTol) : theTol;
  quorvane::handle<Geom_BSplineCurve> aCurve = approximate(aTaken->Array1(), aFitTol);
  if (aCurve.IsNull())
    aCurve = approximate(aTaken->Array1(), 0.001 * LengthFactor());
  if (!theIsClosed || aNb <= 2)
  {
    if (!aCurve.IsNull())
      theCurve = aCurve;
    return;
  }
  if (aCurve.IsNull())
  {
    GeomAPI_Interpolate anInterpolation(aTaken, Standard_True, theTol);
    anInterpolation.Perform();
    if (!anInterpolation.IsDone())
      return;
    aCurve = anInterpolation.Curve();
  }
  // Tangent at its start, which is also its end: the second and the last
  // but one poles on the tangent line through the start.
  const double aLast = aCurve->LastParameter();
  const double anUlp =
    std::abs(std::nextafter(aLast, aLast >= 0.0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity())
             - aLast);
  const double aGap = std::max(anUlp, 100.0 * theTol);
  aCurve->InsertKnot(aCurve->FirstParameter() + aGap, 1, 0.0, Standard_True);
  aCurve->InsertKnot(aCurve->LastParameter() - aGap, 1, 0.0, Standard_True);
  const gp_Pnt aStart = aCurve->Pole(1);
  gp_Pnt aValue;
  gp_Vec aDerivative;
  aCurve->D1(aCurve->FirstParameter(), aValue, aDerivative);
  if (aDerivative.Magnitude() <= DBL_MIN)
    throw Standard_Failure("gp_Dir() - input vector has zero norm");
  const gp_Vec aDir = aDerivative / aDerivative.Magnitude();
  aCurve->SetPole(2, aStart.Translated(aDir * (10.0 * theTol)));
  aCurve->SetPole(aCurve->NbPoles() - 1, aStart.Translated(aDir * (-10.0 * theTol)));
  theCurve = aCurve;
}
