#include <GeomInt_Marching.pxx>

#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
  //! Newton iterations of one correction.
  constexpr int THE_MAX_NEWTON = 30;
  //! Points of one branch (both ways together).
  constexpr int THE_MAX_POINTS = 20000;
  //! Step halvings in a row before a branch gives up.
  constexpr int THE_MAX_HALVINGS = 40;
  //! The most the tangent may turn over one step (radians), and below
  //! which the step grows.
  constexpr double THE_MAX_TURN = 0.02;
  constexpr double THE_SMALL_TURN = 0.005;
  //! Rounds of points added where the curve through the points strays.
  constexpr int THE_MAX_REFINEMENTS = 8;

  struct Surfaces
  {
    quorvane::handle<Geom_Surface> S1, S2;
  };

  //! A point of the branch: its parameters on both surfaces, its point and
  //! the unit tangent there.
  struct Station
  {
    double X[4] = {};
    gp_Pnt P;
    gp_Vec T;
  };

  //! Solves the 4 x 4 system theA x = theB in place (partial pivoting);
  //! false when singular.
  bool solve4(double theA[4][4], double theB[4])
  {
    for (int c = 0; c < 4; ++c)
    {
      int aPivot = c;
      for (int r = c + 1; r < 4; ++r)
        if (std::abs(theA[r][c]) > std::abs(theA[aPivot][c]))
          aPivot = r;
      if (!(std::abs(theA[aPivot][c]) > 1.0e-300))
        return false;
      std::swap(theA[c], theA[aPivot]);
      std::swap(theB[c], theB[aPivot]);
      for (int r = c + 1; r < 4; ++r)
      {
        const double f = theA[r][c] / theA[c][c];
        for (int k = c; k < 4; ++k)
          theA[r][k] -= f * theA[c][k];
        theB[r] -= f * theB[c];
      }
    }
    for (int c = 3; c >= 0; --c)
    {
      for (int k = c + 1; k < 4; ++k)
        theB[c] -= theA[c][k] * theB[k];
      theB[c] /= theA[c][c];
    }
    return true;
  }

  //! The unit tangent of the branch at theS (normals' cross product),
  //! false where the surfaces touch.
  bool tangent(const Surfaces& theS, Station& theStation)
  {
    gp_Pnt aP1, aP2;
    gp_Vec aU1, aV1, aU2, aV2;
    theS.S1->D1(theStation.X[0], theStation.X[1], aP1, aU1, aV1);
    theS.S2->D1(theStation.X[2], theStation.X[3], aP2, aU2, aV2);
    const gp_Vec aN1 = aU1.Crossed(aV1), aN2 = aU2.Crossed(aV2);
    const gp_Vec aT = aN1.Crossed(aN2);
    const double aLength = aT.Magnitude();
    if (!(aLength > 1.0e-12 * aN1.Magnitude() * aN2.Magnitude()) || !std::isfinite(aLength))
      return false;
    theStation.T = aT / aLength;
    theStation.P = aP1;
    return true;
  }

  //! Newton's method from theStation's parameters onto both surfaces in
  //! the plane through theQ across theT; false when it does not converge
  //! within theTol.
  //! With theBound >= 0 the fourth condition is instead that parameter
  //! theBound (0..3: u1, v1, u2, v2) equal theValue: the branch's end on a
  //! bound of a surface.
  bool correct(const Surfaces& theS, Station& theStation, const gp_Pnt& theQ, const gp_Vec& theT,
               const double theTol, const int theBound = -1, const double theValue = 0.0)
  {
    double* x = theStation.X;
    for (int anIter = 0; anIter < THE_MAX_NEWTON; ++anIter)
    {
      gp_Pnt aP1, aP2;
      gp_Vec aU1, aV1, aU2, aV2;
      theS.S1->D1(x[0], x[1], aP1, aU1, aV1);
      theS.S2->D1(x[2], x[3], aP2, aU2, aV2);
      const gp_Vec aGap(aP2, aP1);
      const double aPlane = theBound < 0 ? gp_Vec(theQ, aP1).Dot(theT) : x[theBound] - theValue;
      if (aGap.Magnitude() <= 0.01 * theTol && std::abs(aPlane) <= 0.01 * theTol)
      {
        theStation.P = aP1;
        return true;
      }
      double aA[4][4] = { { aU1.X(), aV1.X(), -aU2.X(), -aV2.X() },
                          { aU1.Y(), aV1.Y(), -aU2.Y(), -aV2.Y() },
                          { aU1.Z(), aV1.Z(), -aU2.Z(), -aV2.Z() },
                          { aU1.Dot(theT), aV1.Dot(theT), 0.0, 0.0 } };
      if (theBound >= 0)
        for (int k = 0; k < 4; ++k)
          aA[3][k] = k == theBound ? 1.0 : 0.0;
      double aB[4] = { -aGap.X(), -aGap.Y(), -aGap.Z(), -aPlane };
      if (!solve4(aA, aB))
        return false;
      for (int k = 0; k < 4; ++k)
      {
        if (!std::isfinite(aB[k]))
          return false;
        x[k] += aB[k];
      }
    }
    gp_Pnt aP1 = theS.S1->Value(x[0], x[1]);
    theStation.P = aP1;
    return aP1.Distance(theS.S2->Value(x[2], x[3])) <= theTol;
  }

  //! The first parameter of theX (0..3: u1, v1, u2, v2) outside the
  //! bounded, not periodic parameter ranges of the surfaces, with the
  //! bound it passed in theValue; -1 when theX lies inside them.
  int outsideBound(const Surfaces& theS, const double theX[4], double& theValue)
  {
    for (int k = 0; k < 2; ++k)
    {
      const quorvane::handle<Geom_Surface>& aS = k == 0 ? theS.S1 : theS.S2;
      double aB[4] = {};
      aS->Bounds(aB[0], aB[1], aB[2], aB[3]);
      for (int d = 0; d < 2; ++d)
      {
        if (d == 0 ? aS->IsUPeriodic() : aS->IsVPeriodic())
          continue;
        const double aLow = aB[2 * d], aHigh = aB[2 * d + 1];
        const double anEps = 1.0e-9 * std::max(1.0, std::abs(aHigh - aLow));
        const double aValue = theX[2 * k + d];
        if (aValue < aLow - anEps || aValue > aHigh + anEps)
        {
          theValue = aValue < aLow ? aLow : aHigh;
          return 2 * k + d;
        }
      }
    }
    return -1;
  }

  //! Marches from theStart along theSense of its tangent, appending the
  //! stations after it to thePoints; true when the branch came back to
  //! theStart. theBudget counts the points left to all the branch.
  bool march(const Surfaces& theS, const Station& theStart, const double theSense, const double theTol,
             std::vector<Station>& thePoints, int& theBudget)
  {
    Station aLast = theStart;
    aLast.T = theStart.T * theSense;
    double aStep = 1.0e-3 * std::max(1.0, theStart.P.XYZ().Modulus()) + 100.0 * theTol;
    int aHalvings = 0;
    double aTravelled = 0.0;
    while (theBudget > 0)
    {
      Station aNext = aLast;
      const gp_Pnt aQ = aLast.P.Translated(aLast.T * aStep);
      const bool isCorrected = correct(theS, aNext, aQ, aLast.T, theTol) && tangent(theS, aNext);
      if (isCorrected && aNext.T.Dot(aLast.T) < 0.0)
        aNext.T.Reverse();
      const double aTurn = isCorrected ? aNext.T.Angle(aLast.T) : M_PI;
      const double aChord = isCorrected ? aNext.P.Distance(aLast.P) : 0.0;
      if (!isCorrected || aTurn > THE_MAX_TURN || aChord > 2.0 * aStep || aChord < 0.25 * aStep)
      {
        if (++aHalvings > THE_MAX_HALVINGS)
          return false;
        aStep *= 0.5;
        continue;
      }
      aHalvings = 0;
      double aBoundValue = 0.0;
      const int aBound = outsideBound(theS, aNext.X, aBoundValue);
      if (aBound >= 0)
      {
        // The branch leaves a surface: it ends on that bound.
        Station anEnd = aLast;
        if (correct(theS, anEnd, aLast.P, aLast.T, theTol, aBound, aBoundValue) && outsideBound(theS, anEnd.X, aBoundValue) < 0
            && anEnd.P.Distance(aLast.P) > theTol)
          thePoints.push_back(anEnd);
        return false;
      }
      // Back at the start: the branch closes.
      const gp_Vec aToStart(aNext.P, theStart.P);
      if (aTravelled > 4.0 * aStep && aToStart.Magnitude() < 1.5 * aStep && aToStart.Dot(aNext.T) > 0.0)
        return true;
      aTravelled += aChord;
      thePoints.push_back(aNext);
      --theBudget;
      aLast = aNext;
      if (aTurn < THE_SMALL_TURN)
        aStep *= 1.5;
    }
    return false;
  }

  //! The B-spline through the stations' points, passing through point i at
  //! the cumulated chord length up to it (periodic when theIsClosed).
  quorvane::handle<Geom_BSplineCurve> interpolate(const std::vector<Station>& theStations, const bool theIsClosed,
                                                  const double theTol)
  {
    quorvane::handle<TColgp_HArray1OfPnt> anArray = new TColgp_HArray1OfPnt(1, int(theStations.size()));
    for (size_t i = 0; i < theStations.size(); ++i)
      anArray->SetValue(int(i) + 1, theStations[i].P);
    GeomAPI_Interpolate anInterpolation(anArray, theIsClosed, 0.1 * theTol);
    anInterpolation.Perform();
    return anInterpolation.IsDone() ? anInterpolation.Curve() : nullptr;
  }

  //! Checks theCurve, through theStations, halfway along each span between
  //! two of them: where its point there lies farther than half theTol from
  //! the branch (the point brought onto both surfaces across the curve's
  //! tangent), that branch point joins theStations. True when any joined.
  bool refine(const Surfaces& theS, const quorvane::handle<Geom_BSplineCurve>& theCurve, const bool theIsClosed,
              const double theTol, std::vector<Station>& theStations)
  {
    std::vector<Station> aRefined;
    const size_t aNb = theStations.size();
    const size_t aNbSpans = theIsClosed ? aNb : aNb - 1;
    double aT = theCurve->FirstParameter();
    bool isAdded = false;
    for (size_t i = 0; i < aNbSpans; ++i)
    {
      const Station& aFrom = theStations[i];
      const Station& aTo = theStations[(i + 1) % aNb];
      aRefined.push_back(aFrom);
      const double aChord = aFrom.P.Distance(aTo.P);
      gp_Pnt aC;
      gp_Vec aD;
      theCurve->D1(aT + 0.5 * aChord, aC, aD);
      aT += aChord;
      Station aMid = aFrom;
      if (i + 1 < aNb)
        for (int k = 0; k < 4; ++k)
          aMid.X[k] = 0.5 * (aFrom.X[k] + aTo.X[k]);
      if (aD.Magnitude() > 0.0 && correct(theS, aMid, aC, aD.Normalized(), theTol)
          && aMid.P.Distance(aC) > 0.5 * theTol)
      {
        aRefined.push_back(aMid);
        isAdded = true;
      }
    }
    if (!theIsClosed)
      aRefined.push_back(theStations.back());
    theStations = std::move(aRefined);
    return isAdded;
  }
}

quorvane::handle<Geom_BSplineCurve> GeomInt_Marching::Trace(const quorvane::handle<Geom_Surface>& theS1,
                                                            const quorvane::handle<Geom_Surface>& theS2,
                                                            const gp_Pnt2d& theUV1, const gp_Pnt2d& theUV2,
                                                            const Standard_Real theTol, Standard_Boolean& theIsClosed,
                                                            std::vector<gp_Pnt>* thePoints)
{
  theIsClosed = Standard_False;
  if (theS1.IsNull() || theS2.IsNull() || !(theTol > 0.0) || !std::isfinite(theTol))
    return nullptr;
  const Surfaces aS{ theS1, theS2 };
  Station aStart;
  aStart.X[0] = theUV1.X();
  aStart.X[1] = theUV1.Y();
  aStart.X[2] = theUV2.X();
  aStart.X[3] = theUV2.Y();
  for (const double aX : aStart.X)
    if (!std::isfinite(aX))
      return nullptr;
  // The start onto both surfaces, across the tangent there.
  if (!tangent(aS, aStart) || !correct(aS, aStart, aStart.P, aStart.T, theTol) || !tangent(aS, aStart))
    return nullptr;
  int aBudget = THE_MAX_POINTS;
  std::vector<Station> aForward, aBackward;
  theIsClosed = march(aS, aStart, 1.0, theTol, aForward, aBudget);
  if (!theIsClosed)
  {
    if (aBudget <= 0)
      return nullptr;
    march(aS, aStart, -1.0, theTol, aBackward, aBudget);
    if (aBudget <= 0)
      return nullptr;
  }
  std::vector<Station> aStations(aBackward.rbegin(), aBackward.rend());
  aStations.push_back(aStart);
  aStations.insert(aStations.end(), aForward.begin(), aForward.end());
  if (aStations.size() < (theIsClosed ? 3u : 2u))
    return nullptr;
  quorvane::handle<Geom_BSplineCurve> aCurve;
  for (int aRound = 0; aCurve.IsNull(); ++aRound)
  {
    const quorvane::handle<Geom_BSplineCurve> aFit = interpolate(aStations, theIsClosed, theTol);
    if (aFit.IsNull())
      return nullptr;
    if (!refine(aS, aFit, theIsClosed, theTol, aStations))
      aCurve = aFit;
    else if (aRound == THE_MAX_REFINEMENTS || aStations.size() > size_t(THE_MAX_POINTS))
      return nullptr;
  }
  if (thePoints != nullptr)
  {
    thePoints->clear();
    for (const Station& aStation : aStations)
      thePoints->push_back(aStation.P);
  }
  return aCurve;
}
