#include <ShapeConstruct_ProjectCurveOnSurface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  constexpr Standard_Real THE_DEFAULT_PRECISION = 1.0e-7;
  //! Samples of the first try; doubled while the result misses the precision.
  constexpr Standard_Integer THE_FIRST_SAMPLES = 16;
  //! The most samples tried before the loosest result is kept.
  constexpr Standard_Integer THE_MAX_SAMPLES = 4096;

  //! How near a bound, as a share of the range, a parameter counts as on
  //! the seam of a closed surface.
  constexpr Standard_Real THE_SEAM_SHARE = 1.0e-4;

  //! Singular points of the surface.
  using Pole = ShapeAnalysis_Surface::Pole;

  //! A surface closed but not periodic has its seam at both bounds: a
  //! point projected there takes the bound its neighbour on the path is
  //! nearer to, so the pcurve runs round the surface instead of folding
  //! back across it.
  //! theIsSeamAtBounds: whether u, v has such a seam.
  void takeSideOfSeam(const Geom_Surface& theSurface, const bool theIsSeamAtBounds[2], std::vector<gp_Pnt2d>& theUV)
  {
    Standard_Real aBounds[2][2];
    theSurface.Bounds(aBounds[0][0], aBounds[0][1], aBounds[1][0], aBounds[1][1]);
    for (int d = 0; d < 2; ++d)
    {
      if (!theIsSeamAtBounds[d] || theUV.size() < 2)
        continue;
      const Standard_Real aLow = aBounds[d][0], aHigh = aBounds[d][1], aSpan = aHigh - aLow;
      if (!(aSpan > 0.0) || !std::isfinite(aSpan))
        continue;
      for (size_t i = 0; i < theUV.size(); ++i)
      {
        const Standard_Real aValue = theUV[i].Coord(d + 1);
        const bool atLow = std::abs(aValue - aLow) <= THE_SEAM_SHARE * aSpan;
        if (!atLow && std::abs(aValue - aHigh) > THE_SEAM_SHARE * aSpan)
          continue;
        const Standard_Real aNeighbour = theUV[i == 0 ? 1 : i - 1].Coord(d + 1);
        const Standard_Real anOther = atLow ? aHigh - (aValue - aLow) : aLow + (aHigh - aValue);
        if (std::abs(anOther - aNeighbour) < std::abs(aValue - aNeighbour))
          theUV[i].SetCoord(d + 1, std::min(aHigh, std::max(aLow, anOther)));
      }
    }
  }

  //! A line or a degree-1 B-spline when the points are linear in t
  //! (within theTol relative to their extent), else null.
  quorvane::handle<Geom2d_Curve> linearFit(const std::vector<Standard_Real>& theT, const std::vector<gp_Pnt2d>& theUV,
                                           const Standard_Real theTol)
  {
    const size_t aNb = theUV.size();
    const Standard_Real aT0 = theT.front(), aT1 = theT.back();
    const gp_XY aSlope = (theUV.back().XY() - theUV.front().XY()) / (aT1 - aT0);
    for (size_t i = 1; i + 1 < aNb; ++i)
      if ((theUV.front().XY() + aSlope * (theT[i] - aT0) - theUV[i].XY()).Modulus() > theTol)
        return nullptr;
    const Standard_Real aSpeed = aSlope.Modulus();
    if (aSpeed <= 0.0)
      return nullptr;
    if (std::abs(aSpeed - 1.0) <= 1.0e-12)
      return new Geom2d_Line(gp_Pnt2d(theUV.front().XY() - aSlope * aT0), gp_Dir2d(aSlope));
    TColgp_Array1OfPnt2d aPoles(1, 2);
    aPoles(1) = theUV.front();
    aPoles(2) = theUV.back();
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = aT0;
    aKnots(2) = aT1;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = aMults(2) = 2;
    return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
  }

  //! At a pole the free parameter means nothing: each sample there takes
  //! its neighbour's, so the pcurve arrives at the pole along its own
  //! direction (the first sample takes the first sample off the pole).
  void settlePoles(std::vector<gp_Pnt2d>& theUV, const std::vector<const Pole*>& theAtPole)
  {
    const size_t aNb = theUV.size();
    for (size_t i = 0; i < aNb; ++i)
    {
      if (theAtPole[i] == nullptr)
        continue;
      size_t aFrom = aNb;
      if (i > 0)
        aFrom = i - 1;
      else
        for (size_t j = 1; j < aNb && aFrom == aNb; ++j)
          if (theAtPole[j] == nullptr)
            aFrom = j;
      if (aFrom == aNb)
        continue;
      if (!theAtPole[i]->UIso)
        theUV[i].SetX(theUV[aFrom].X());
      else
        theUV[i].SetY(theUV[aFrom].Y());
    }
  }

}

ShapeConstruct_ProjectCurveOnSurface::ShapeConstruct_ProjectCurveOnSurface() = default;

void ShapeConstruct_ProjectCurveOnSurface::Init(const quorvane::handle<Geom_Surface>& theSurf,
                                                const Standard_Real thePreci)
{
  SetSurface(theSurf);
  SetPrecision(thePreci);
}

void ShapeConstruct_ProjectCurveOnSurface::SetSurface(const quorvane::handle<Geom_Surface>& theSurf)
{
  mySurf = theSurf.IsNull() ? nullptr : new ShapeAnalysis_Surface(theSurf);
}

void ShapeConstruct_ProjectCurveOnSurface::SetPrecision(const Standard_Real thePreci)
{
  myPreci = (thePreci > 0.0 && std::isfinite(thePreci)) ? thePreci : THE_DEFAULT_PRECISION;
}

Standard_Boolean
ShapeConstruct_ProjectCurveOnSurface::Perform(const quorvane::handle<Geom_Curve>& theC3D, const Standard_Real theFirst,
                                              const Standard_Real theLast, quorvane::handle<Geom2d_Curve>& theC2D,
                                              const Standard_Real theTolFirst, const Standard_Real theTolLast)
{
  myStatus = 0;
  myGap = 0.0;
  theC2D.Nullify();
  if (theC3D.IsNull() || mySurf.IsNull() || !std::isfinite(theFirst) || !std::isfinite(theLast)
      || !(theFirst < theLast))
  {
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
  try
  {
    const std::vector<Pole> aPoles = mySurf->Poles(myPreci);
    // The ends may sit farther from a pole than the precision: their
    // vertices' tolerances say how far.
    const auto poleAt = [&](const gp_Pnt& theP, const Standard_Real theTol) -> const Pole* {
      for (const Pole& aPole : aPoles)
        if (theP.Distance(aPole.Point) <= std::max(aPole.Extent, theTol))
          return &aPole;
      return nullptr;
    };

    const quorvane::handle<Geom_Surface>& aSurface = mySurf->Surface();
    const bool isSeamAtBounds[2] = {!aSurface->IsUPeriodic() && mySurf->IsUClosed(myPreci),
                                    !aSurface->IsVPeriodic() && mySurf->IsVClosed(myPreci)};

    // A straight line on a plane projects to a straight line: the first
    // try's line is the one every finer try would give again, however far
    // the line lies off the plane.
    quorvane::handle<Geom_Curve> aBasis = theC3D;
    while (auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aBasis))
      aBasis = aTrimmed->BasisCurve();
    const bool isLineOnPlane =
      !quorvane::handle<Geom_Line>::DownCast(aBasis).IsNull() && !quorvane::handle<Geom_Plane>::DownCast(aSurface).IsNull();

    quorvane::handle<Geom2d_Curve> aBest;
    Standard_Real aBestGap = RealLast(), aBestFitError = RealLast(), aLastFitError = RealLast();
    bool isBestFit = false;
    // Whether the curve stands off the surface at the samples, by more
    // than half the precision (a curve on it, within its tolerance, shows
    // the fit's error in its distance).
    const Standard_Real anOffDistance = std::max(THE_DEFAULT_PRECISION, 0.5 * myPreci);
    // The largest distance of the curve's samples from their projections.
    const auto offsetOf = [&](const std::vector<Standard_Real>& theT, const std::vector<gp_Pnt2d>& theUV,
                              const quorvane::handle<Geom_Curve>& theC) {
      Standard_Real anOffset = 0.0;
      for (size_t i = 0; i < theT.size(); ++i)
      {
        const Standard_Real aD = mySurf->Value(theUV[i].X(), theUV[i].Y()).Distance(theC->Value(theT[i]));
        anOffset = std::isfinite(aD) ? std::max(anOffset, aD) : RealLast();
      }
      return anOffset;
    };
    // The largest distance, on the surface, between the fit and the
    // projections of the curve's points half-way between the samples.
    const auto fitError = [&](const quorvane::handle<Geom2d_Curve>& theFit, const std::vector<Standard_Real>& theT,
                              const std::vector<gp_Pnt2d>& theUV, const quorvane::handle<Geom_Curve>& theC) {
      Standard_Real anError = 0.0;
      for (size_t i = 0; i + 1 < theT.size(); ++i)
      {
        const Standard_Real aTm = 0.5 * (theT[i] + theT[i + 1]);
        const gp_Pnt2d aProj = mySurf->NextValueOfUV(theUV[i], theC->Value(aTm), myPreci);
        const gp_Pnt2d aFit = theFit->Value(aTm);
        const Standard_Real aD = mySurf->Value(aFit.X(), aFit.Y()).Distance(mySurf->Value(aProj.X(), aProj.Y()));
        anError = std::isfinite(aD) ? std::max(anError, aD) : RealLast();
      }
      return anError;
    };
    // Samples as projected, before the poles are settled: each try keeps
    // those of the one before (the same parameters) and adds the middles.
    std::vector<Standard_Real> aT;
    std::vector<gp_Pnt2d> aProjected;
    std::vector<const Pole*> anAtPole;
    // The gap and fit error of the last two tries.
    Standard_Real aGaps[2] = { RealLast(), RealLast() }, aFitErrors[2] = { RealLast(), RealLast() };
    int aNbTries = 0;
    for (Standard_Integer aNbSeg = THE_FIRST_SAMPLES; aNbSeg <= THE_MAX_SAMPLES; aNbSeg *= 2)
    {
      const bool isRefined = !aT.empty();
      std::vector<Standard_Real> aNewT(aNbSeg + 1);
      std::vector<gp_Pnt2d> aNewUV(aNbSeg + 1);
      std::vector<const Pole*> aNewAtPole(aNbSeg + 1, nullptr);
      for (Standard_Integer i = 0; i <= aNbSeg; ++i)
      {
        if (isRefined && i % 2 == 0)
        {
          aNewT[i] = aT[i / 2];
          aNewUV[i] = aProjected[i / 2];
          aNewAtPole[i] = anAtPole[i / 2];
          continue;
        }
        aNewT[i] = i == aNbSeg ? theLast : theFirst + (theLast - theFirst) * i / aNbSeg;
        const gp_Pnt aP3d = theC3D->Value(aNewT[i]);
        if (!std::isfinite(aP3d.X()) || !std::isfinite(aP3d.Y()) || !std::isfinite(aP3d.Z()))
        {
          myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
          return Standard_False;
        }
        aNewUV[i] = i == 0 ? mySurf->ValueOfUV(aP3d, myPreci) : mySurf->NextValueOfUV(aNewUV[i - 1], aP3d, myPreci);
        const Standard_Real anEndTol = i == 0 ? theTolFirst : (i == aNbSeg ? theTolLast : 0.0);
        aNewAtPole[i] = poleAt(aP3d, anEndTol);
      }
      aT.swap(aNewT);
      aProjected.swap(aNewUV);
      anAtPole.swap(aNewAtPole);
      std::vector<gp_Pnt2d> aUV = aProjected;
      takeSideOfSeam(*aSurface, isSeamAtBounds, aUV);
      settlePoles(aUV, anAtPole);
      Standard_Real aScale = 0.0;
      for (size_t i = 1; i < aUV.size(); ++i)
        aScale = std::max(aScale, aUV[i].Distance(aUV[0]));
      quorvane::handle<Geom2d_Curve> aCurve = linearFit(aT, aUV, 1.0e-9 * std::max(aScale, 1.0));
      const bool isFinal = isLineOnPlane && !aCurve.IsNull();
      if (aCurve.IsNull())
        aCurve = ShapeConstruct::Interpolate2d(aUV, aT);
      if (aCurve.IsNull())
        continue;
      // Measured between the samples, where the fit is free.
      Standard_Real aGap = 0.0;
      for (Standard_Integer i = 0; i < 2 * aNbSeg + 1; ++i)
      {
        const Standard_Real aTi = theFirst + (theLast - theFirst) * i / (2 * aNbSeg);
        const gp_Pnt2d aP = aCurve->Value(aTi);
        const Standard_Real aD = mySurf->Value(aP.X(), aP.Y()).Distance(theC3D->Value(aTi));
        aGap = std::isfinite(aD) ? std::max(aGap, aD) : RealLast();
      }
      // A curve that runs off the surface (an offset curve projected onto
      // its basis) hides the fit's own error in its distance: the fit is
      // then measured against the projections between the samples too.
      const Standard_Real anOffset = offsetOf(aT, aProjected, theC3D);
      const bool isOffSurface = anOffset > anOffDistance;
      const Standard_Real aFitError = isOffSurface ? fitError(aCurve, aT, aUV, theC3D) : 0.0;
      // Off the surface the gap cannot fall below the curve's own distance
      // from it: within the precision of that, only the fit's error counts.
      const Standard_Real aGapGoal = myPreci + (isOffSurface && anOffset < RealLast() ? anOffset : 0.0);
      const bool isFit = aFitError <= THE_DEFAULT_PRECISION;
      const bool isBetter = isFit != isBestFit ? isFit : (isFit ? aGap < aBestGap : aFitError < aBestFitError);
      if (aBest.IsNull() || isBetter)
      {
        isBestFit = isFit;
        aBestFitError = aFitError;
        aBestGap = aGap;
        aBest = aCurve;
      }
      if ((isBestFit && aBestGap <= aGapGoal) || isFinal)
        break;
      // A fit within the precision whose error no longer falls by half
      // from one try to the next has met the projections' own noise:
      // finer tries only cost time.
      if (aBestGap <= aGapGoal && aFitError > 0.5 * aLastFitError)
        break;
      // Two doublings that took neither the gap nor the fit's error down by
      // a tenth: the projections themselves wander (an edge far from a
      // surface that does not hold it), and finer tries would only cost
      // time, up to thousands of projections that each search the surface.
      const auto isLower = [](const Standard_Real theNow, const Standard_Real theBefore) {
        return theNow < 0.9 * theBefore;
      };
      if (++aNbTries > 2 && !isLower(aGap, aGaps[0]) && !(isOffSurface && isLower(aFitError, aFitErrors[0])))
        break;
      aLastFitError = aFitError;
      aGaps[0] = aGaps[1];
      aGaps[1] = aGap;
      aFitErrors[0] = aFitErrors[1];
      aFitErrors[1] = aFitError;
    }
    if (aBest.IsNull() || !(aBestGap < RealLast()))
    {
      myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
      return Standard_False;
    }
    theC2D = aBest;
    myGap = aBestGap;
    myStatus = ShapeExtend::EncodeStatus(myGap <= myPreci ? ShapeExtend_DONE1 : ShapeExtend_DONE2);
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    theC2D.Nullify();
    myStatus = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    return Standard_False;
  }
}

Standard_Boolean ShapeConstruct_ProjectCurveOnSurface::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(myStatus, theStatus);
}
