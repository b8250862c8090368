// Spline surfaces that a file defines by curves or by another surface and
// saves without a B-spline: rotations, sums, sweeps, tubes, pipes and
// offsets, built from their definition.

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeSurface.h"

#include <AcisGeom_Analytic.h>
#include <AcisGeom_TextFields.h>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAlgo.hxx>
#include <ShapeAlgo_AlgoContainer.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Parameter values of this size or more are unbounded (or unset).
  bool isUnbounded(const double theValue) { return !(std::abs(theValue) < 1e100); }

  //! The pipes of these surfaces are swept within this tolerance (C1, at
  //! most degree 14 and 1,000 segments), so that the surfaces follow their
  //! definition as closely as the faces' edges do.
  void performPipe(GeomFill_Pipe& thePipe) { thePipe.Perform(1e-7, Standard_False, GeomAbs_C1, 14, 1000); }

  //! The number of whole periods by which theValue must move up to reach
  //! theLimit (0 when it is there already): one step instead of a loop, so
  //! that a far value does not take for ever.
  double periodsUpTo(const double theValue, const double theLimit, const double thePeriod)
  {
    return theLimit > theValue ? std::ceil((theLimit - theValue) / thePeriod) : 0.0;
  }

  //! The shift, in whole periods, that brings a range [theLow, theHigh]
  //! inside [theMin, theMax] from its low end first: up until the low end
  //! is in, then down while the high end is out.
  double periodShift(const double theLow, const double theHigh, const double theMin, const double theMax,
                     const double thePeriod)
  {
    const double anUp = periodsUpTo(theLow, theMin, thePeriod);
    const double aDown = periodsUpTo(theMax, theHigh + anUp * thePeriod, thePeriod);
    return (anUp - aDown) * thePeriod;
  }

  //! Decreases every u (or v) knot of theSurface by theShift.
  void moveKnots(const quorvane::handle<Geom_BSplineSurface>& theSurface, const bool isU, const double theShift)
  {
    if (theShift == 0.0)
      return;
    TColStd_Array1OfReal aKnots(1, isU ? theSurface->NbUKnots() : theSurface->NbVKnots());
    if (isU)
      theSurface->UKnots(aKnots);
    else
      theSurface->VKnots(aKnots);
    for (double& aKnot : aKnots)
      aKnot -= theShift;
    if (isU)
      theSurface->SetUKnots(aKnots);
    else
      theSurface->SetVKnots(aKnots);
  }

  //! theCurve's basis when it is a trimmed curve whose basis is bounded; an
  //! unbounded basis (a whole line) would lose the only range there is.
  quorvane::handle<Geom_Curve> untrimmed(const quorvane::handle<Geom_Curve>& theCurve)
  {
    const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theCurve);
    if (aTrimmed.IsNull())
      return theCurve;
    const quorvane::handle<Geom_Curve> aBasis = aTrimmed->BasisCurve();
    if (isUnbounded(aBasis->FirstParameter()) || isUnbounded(aBasis->LastParameter()))
      return theCurve;
    return aBasis;
  }

  //! theSection swept along thePath with the Frenet trihedron: the section
  //! over [theA, theB] unless it is periodic, the path cut to theC or theD
  //! at an unbounded end.
  quorvane::handle<Geom_Surface> makeSweptSurface(const quorvane::handle<Geom_Curve>& theSection,
                                                  const quorvane::handle<Geom_Curve>& thePath, const double theA,
                                                  const double theB, const double theC, const double theD)
  {
    quorvane::handle<Geom_Curve> aSection = theSection;
    if (!theSection->IsPeriodic())
      aSection = new Geom_TrimmedCurve(theSection, theA, theB);
    quorvane::handle<Geom_Curve> aPath = thePath;
    const double aFirst = thePath->FirstParameter(), aLast = thePath->LastParameter();
    if (isUnbounded(aFirst) || isUnbounded(aLast))
      aPath = new Geom_TrimmedCurve(thePath, isUnbounded(aFirst) ? theC : aFirst, isUnbounded(aLast) ? theD : aLast);
    GeomFill_Pipe aPipe(aPath, aSection, GeomFill_IsFrenet);
    performPipe(aPipe);
    if (!aPipe.IsDone())
      return nullptr;
    quorvane::handle<Geom_Surface> aResult = aPipe.Surface();
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aResult))
      aResult = aTrimmed->BasisSurface();
    return aResult;
  }

  //! Reads theCount reals.
  bool reals(AcisGeom_TextFields& theFields, double* theValues, const int theCount)
  {
    for (int anIndex = 0; anIndex < theCount; ++anIndex)
      if (!theFields.Real(theValues[anIndex]))
        return false;
    return true;
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::procedural(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                                const std::string& theKind,
                                                                const SummaryKnots& theSummary,
                                                                const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  if (theKind == "srfsrfblndsur" || theKind == "srf_srf_v_bl_spl_sur")
    return surfaceBlend(theFields, theEnd, theSummary, theEntity);
  if (theKind == "rbblnsur" || theKind == "rb_blend_spl_sur")
    return rollingBallBlend(theFields, theEnd, theEntity);
  if (theKind == "rotsur" || theKind == "rot_spl_sur")
    return rotation(theFields, theEnd);
  if (theKind == "sumsur" || theKind == "sum_spl_sur")
    return sum(theFields, theEnd);
  if (theKind == "sweepsur" || theKind == "sweep_spl_sur")
    return sweep(theFields, theEnd);
  if (theKind == "tubesur" || theKind == "tube_spl_sur")
    return tube(theFields, theEnd);
  if (theKind == "pipesur" || theKind == "pipe_spl_sur")
    return pipe(theFields, theEnd);
  if (theKind == "offsur" || theKind == "off_spl_sur")
    return offset(theFields, theEnd, theEntity);
  if (theKind == "skinsur" || theKind == "skin_spl_sur")
    return skin(theFields, theEnd, theEntity);
  if (theKind == "netsur" || theKind == "net_spl_sur")
    return net(theFields, theEnd, theEntity);
  if (theKind == "vertexblendsur")
    return vertexBlend(theFields, theEnd, theEntity);
  if (theKind == "offsetvbsur")
    return offsetVertexBlend(theFields, theEnd, theEntity);
  return nullptr;
}

bool AcisData_MakeSurface::IsProcedural(const std::string& theKind)
{
  for (const char* aKind : { "rotsur", "rot_spl_sur", "sumsur", "sum_spl_sur", "sweepsur", "sweep_spl_sur", "tubesur",
                             "tube_spl_sur", "pipesur", "pipe_spl_sur", "offsur", "off_spl_sur", "srfsrfblndsur",
                             "srf_srf_v_bl_spl_sur", "rbblnsur", "rb_blend_spl_sur", "skinsur", "skin_spl_sur",
                             "netsur", "net_spl_sur", "vertexblendsur", "offsetvbsur" })
    if (theKind == aKind)
      return true;
  return false;
}

quorvane::handle<Geom_Curve> AcisData_MakeSurface::inlineCurve(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                               bool& isStraight)
{
  AcisData_MakeCurve aCurves(*this);
  const quorvane::handle<AcisGeom_Curve> aRecord = aCurves.InlineCurve(theFields, theEnd);
  isStraight = !quorvane::handle<AcisGeom_Straight>::DownCast(aRecord).IsNull();
  return aRecord.IsNull() ? nullptr : aCurves.Build(aRecord);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::rotation(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The profile, the axis's root point and direction.
  myUScale = myVScale = 1.0;
  bool isStraight = false;
  const quorvane::handle<Geom_Curve> aProfile = inlineCurve(theFields, theEnd, isStraight);
  gp_XYZ aRoot, aDirection;
  if (aProfile.IsNull() || !theFields.Xyz(aRoot) || !theFields.Xyz(aDirection) || !IsDirection(aDirection))
    return nullptr;
  if (isStraight)
    myUScale = myFactor;
  return new Geom_SurfaceOfRevolution(aProfile, gp_Ax1(gp_Pnt(aRoot * myFactor), gp_Dir(aDirection)));
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::sum(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The u curve, the v curve, the datum point, the u range and the v range.
  myUScale = myVScale = 1.0;
  bool isUStraight = false, isVStraight = false;
  const quorvane::handle<Geom_Curve> aUCurve = inlineCurve(theFields, theEnd, isUStraight);
  if (aUCurve.IsNull())
    return nullptr;
  const quorvane::handle<Geom_Curve> aVCurve = inlineCurve(theFields, theEnd, isVStraight);
  gp_XYZ aDatum;
  double aRanges[4];
  if (aVCurve.IsNull() || !theFields.Xyz(aDatum) || !reals(theFields, aRanges, 4))
    return nullptr;
  if (isUStraight)
    myUScale = myFactor;
  if (isVStraight)
    myVScale = myFactor;
  const quorvane::handle<Geom_Surface> aSurface =
    makeSweptSurface(aUCurve, aVCurve, aRanges[0] * myUScale, aRanges[1] * myUScale, aRanges[2] * myVScale,
                     aRanges[3] * myVScale);
  if (aSurface.IsNull())
    return nullptr;
  // Whatever parameters the sweep chose, its corner is where the curves'
  // starts put it.
  const gp_XYZ aCorner = aUCurve->Value(0.0).XYZ() + aVCurve->Value(0.0).XYZ() - aDatum * myFactor;
  aSurface->Translate(gp_Vec(aCorner - aSurface->Value(0.0, 0.0).XYZ()));
  return aSurface;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::sweep(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The profile, the path, the profile's range and the path's range.
  myUScale = myVScale = 1.0;
  bool isProfileStraight = false, isPathStraight = false;
  const quorvane::handle<Geom_Curve> aProfile = inlineCurve(theFields, theEnd, isProfileStraight);
  const quorvane::handle<Geom_Curve> aPath = inlineCurve(theFields, theEnd, isPathStraight);
  double aRanges[4];
  if (aPath.IsNull() || aProfile.IsNull() || !reals(theFields, aRanges, 4))
    return nullptr;
  if (isPathStraight)
    myVScale = myFactor;
  if (isProfileStraight)
    myUScale = myFactor;
  return makeSweptSurface(aProfile, aPath, aRanges[0] * myUScale, aRanges[1] * myUScale, aRanges[2] * myVScale,
                          aRanges[3] * myVScale);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::tube(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The radius, then the spine.
  myUScale = 1.0;
  myVScale = myFactor;
  double aRadius = 0.0;
  bool isStraight = false;
  if (!theFields.Real(aRadius))
    return nullptr;
  const quorvane::handle<Geom_Curve> aSpine = inlineCurve(theFields, theEnd, isStraight);
  if (aSpine.IsNull())
    return nullptr;
  GeomFill_Pipe aPipe(aSpine, aRadius * myFactor);
  performPipe(aPipe);
  return aPipe.IsDone() ? aPipe.Surface() : nullptr;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::pipe(AcisGeom_TextFields& theFields, const size_t theEnd)
{
  // The radius, the spine, the u curve (the guide, towards which the
  // section's start points) and the section's angular range.
  myUScale = myVScale = 1.0;
  double aRadius = 0.0, aLow = 0.0, aHigh = 0.0;
  bool isSpineStraight = false, isGuideStraight = false;
  if (!theFields.Real(aRadius))
    return nullptr;
  const quorvane::handle<Geom_Curve> aSpineCurve = inlineCurve(theFields, theEnd, isSpineStraight);
  const quorvane::handle<Geom_Curve> aGuideCurve = inlineCurve(theFields, theEnd, isGuideStraight);
  if (aSpineCurve.IsNull() || aGuideCurve.IsNull() || !theFields.RangeEnd(aLow, -1.0)
      || !theFields.RangeEnd(aHigh, 1.0))
    return nullptr;
  if (isGuideStraight)
    myUScale = myFactor;
  if (isSpineStraight)
    myVScale = myFactor;
  const quorvane::handle<Geom_Curve> aGuide = untrimmed(aGuideCurve);
  quorvane::handle<Geom_Curve> aSpine = untrimmed(aSpineCurve);
  const double aFirst = aGuide->FirstParameter(), aLast = aGuide->LastParameter();
  if (isUnbounded(aFirst) || isUnbounded(aLast))
    return nullptr;
  if (aSpine->FirstParameter() < aFirst - 1e-9 || aSpine->LastParameter() > aLast + 1e-9)
  {
    const bool isClosedForm = (aSpine->IsPeriodic() && aSpine->IsKind(QRV_TYPE(Geom_BSplineCurve)))
                              || aSpine->IsKind(QRV_TYPE(Geom_Circle)) || aSpine->IsKind(QRV_TYPE(Geom_Ellipse));
    if (isClosedForm)
      aSpine = new Geom_TrimmedCurve(aSpine, aFirst, aLast);
    else
      aSpine = new Geom_TrimmedCurve(aSpine, std::max(aFirst, aSpine->FirstParameter()),
                                     std::min(aLast, aSpine->LastParameter()));
  }
  const double aScaled = aRadius * myFactor;
  if (!std::isfinite(aScaled) || std::abs(aScaled) < 1e-7)
    return nullptr;
  gp_Pnt aPoint;
  gp_Vec aTangent;
  aSpine->D1(aFirst, aPoint, aTangent);
  if (aScaled < 0.0)
    aTangent.Reverse();
  const gp_Vec aToGuide(aPoint, aGuide->Value(aFirst));
  if (aTangent.Magnitude() < 1e-12 || aToGuide.Magnitude() < 1e-12
      || aToGuide.Crossed(aTangent).Magnitude() < 1e-12 * aToGuide.Magnitude() * aTangent.Magnitude())
    return nullptr;
  const quorvane::handle<Geom_Circle> aCircle =
    new Geom_Circle(gp_Ax2(aPoint, gp_Dir(aTangent), gp_Dir(aToGuide)), std::abs(aScaled));
  // A range left unset is the whole circle.
  const bool isRangeSet = !isUnbounded(aLow) && !isUnbounded(aHigh);
  const quorvane::handle<Geom_Curve> aSection =
    isRangeSet ? quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(aCircle, aLow * myUScale, aHigh * myUScale))
               : quorvane::handle<Geom_Curve>(aCircle);
  const quorvane::handle<GeomAdaptor_HCurve> aGuideAdaptor = new GeomAdaptor_HCurve(aGuide, aFirst, aLast);
  quorvane::handle<Geom_Surface> aResult;
  for (const bool isByArcLength : { false, true })
  {
    try
    {
      QRV_CATCH_SIGNALS
      GeomFill_Pipe aPipe(aSpine, aGuideAdaptor, aSection, isByArcLength, Standard_False);
      performPipe(aPipe);
      if (aPipe.IsDone())
        aResult = aPipe.Surface();
    }
    catch (const Standard_Failure&)
    {
      aResult.Nullify();
    }
    if (!aResult.IsNull())
      break;
  }
  if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aResult))
    coverRanges(aSpline, isRangeSet, aLow, aHigh, aSpine, aFirst, aLast);
  return aResult;
}

void AcisData_MakeSurface::coverRanges(const quorvane::handle<Geom_BSplineSurface>& theSurface, const bool isRangeSet,
                                       const double theLow, const double theHigh,
                                       const quorvane::handle<Geom_Curve>& theSpine, const double theFirst,
                                       const double theLast) const
{
  // The knots move by whole periods so that the surface covers the ranges
  // of the file; a range left unset stays where the sweep put it.
  const double aTol = myPrecision;
  double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
  theSurface->Bounds(aUMin, aUMax, aVMin, aVMax);
  if (isRangeSet)
    moveKnots(theSurface, true, periodShift(theLow, theHigh, aUMin - aTol, aUMax + aTol, 2.0 * M_PI));
  if (theSpine->IsPeriodic() && !isUnbounded(theFirst) && !isUnbounded(theLast))
    moveKnots(theSurface, false, periodShift(theFirst, theLast, aVMin - aTol, aVMax + aTol, theSpine->Period()));
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::offset(AcisGeom_TextFields& theFields, const size_t theEnd,
                                                            const quorvane::handle<AcisGeom_Surface>& theEntity)
{
  // The base surface, the distance, the direction and the range.
  bool isRead = false;
  const quorvane::handle<AcisGeom_Surface> aBaseRecord = AcisData_MakeCurve(*this).InlineSurface(theFields, theEnd, isRead);
  double aDistance = 0.0;
  std::string aDirection;
  double aRange[4] = { -2e100, 2e100, -2e100, 2e100 };
  if (aBaseRecord.IsNull() || !theFields.Real(aDistance) || !theFields.Word(aDirection))
    return nullptr;
  for (int anIndex = 0; anIndex < 4; ++anIndex)
    if (!theFields.RangeEnd(aRange[anIndex], anIndex % 2 == 0 ? -1.0 : 1.0))
      return nullptr;
  if (aDirection == "reversed" || aDirection == "TRUE")
    aDistance = -aDistance;
  quorvane::handle<Geom_Surface> aBase = Build(aBaseRecord);
  if (aBase.IsNull())
    return nullptr;
  const double aScaled = aDistance * myFactor;
  aBase = restricted(aBase, aRange);
  if (aBase->Continuity() == GeomAbs_C0)
  {
    aBase = raisedToC1(aBase, std::abs(aScaled));
    const quorvane::handle<Geom_Surface> aPeriodic = ShapeAlgo::AlgoContainer()->ConvertToPeriodic(aBase);
    if (!aPeriodic.IsNull())
      aBase = aPeriodic;
    if (aBase->Continuity() == GeomAbs_C0)
    {
      addFail(theEntity, "Cannot create offset on C0 surface");
      return nullptr;
    }
    addWarning(theEntity, "Offset is based on C0 surface; converted to C1");
  }
  return new Geom_OffsetSurface(aBase, aScaled);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::restricted(const quorvane::handle<Geom_Surface>& theBase,
                                                                const double (&theRange)[4])
{
  double aBounds[4];
  theBase->Bounds(aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
  double aRange[4];
  for (int anIndex = 0; anIndex < 4; ++anIndex)
    aRange[anIndex] = std::abs(theRange[anIndex]) == 2e100 ? aBounds[anIndex] : theRange[anIndex];
  if (!(aRange[0] > aBounds[0] + 1e-7 || aRange[1] < aBounds[1] - 1e-7 || aRange[2] > aBounds[2] + 1e-7
        || aRange[3] < aBounds[3] - 1e-7))
    return theBase;
  if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(theBase))
  {
    try
    {
      QRV_CATCH_SIGNALS
      // A copy: the base may be shared with the faces that lie on it.
      const auto aCopy = quorvane::handle<Geom_BSplineSurface>::DownCast(aSpline->Copy());
      aCopy->CheckAndSegment(aRange[0], aRange[1], aRange[2], aRange[3], 1e-9, 1e-9);
      return aCopy;
    }
    catch (const Standard_Failure&)
    {
    }
  }
  return new Geom_RectangularTrimmedSurface(theBase, aRange[0], aRange[1], aRange[2], aRange[3], true, true);
}
