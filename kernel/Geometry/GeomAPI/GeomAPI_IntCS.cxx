#include <GeomAPI_IntCS.hxx>

#include <GeomInt_Analytic.pxx>
#include <GeomInt_Golden.pxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
  //! Where the samples of an unbounded curve crowd: a parameter span that
  //! reaches theReach from the curve's origin.
  Standard_Real sweepScale(const quorvane::handle<Geom_Curve>& theBasis, const Standard_Real theReach)
  {
    if (const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(theBasis))
      return std::sqrt(4.0 * aParabola->Focal() * theReach) + 1.0;
    if (const quorvane::handle<Geom_Hyperbola> aHyperbola = quorvane::handle<Geom_Hyperbola>::DownCast(theBasis))
      return std::asinh(theReach / std::max(aHyperbola->MinorRadius(), Precision::Confusion())) + 1.0;
    return theReach;
  }

  //! A root of theF in [theA, theB] where its sign changes.
  template <class F>
  Standard_Real bisectRoot(const F& theF, Standard_Real theA, Standard_Real theB)
  {
    const Standard_Boolean isANegative = theF(theA) < 0.0;
    for (int k = 0; k < 200 && theB - theA > 1e-16 * (1.0 + std::fabs(theA)); ++k)
    {
      const Standard_Real aMid = 0.5 * (theA + theB);
      const Standard_Real aF = theF(aMid);
      if (aF == 0.0)
        return aMid;
      ((aF < 0.0) == isANegative ? theA : theB) = aMid;
    }
    // The end nearer zero.
    return std::fabs(theF(theA)) <= std::fabs(theF(theB)) ? theA : theB;
  }

  //! The real roots of a t^2 + b t + c = 0 (a contact, a root counted once,
  //! when the discriminant is within rounding of 0); a vanishing a gives the
  //! linear root.
  void quadraticRoots(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                      std::vector<Standard_Real>& theRoots)
  {
    const Standard_Real aScale = std::max({ std::fabs(theA), std::fabs(theB), std::fabs(theC) });
    if (!(aScale > 0.0) || !std::isfinite(aScale))
      return;
    const Standard_Real anA = theA / aScale, aB = theB / aScale, aC = theC / aScale;
    if (anA == 0.0)
    {
      if (aB != 0.0)
        theRoots.push_back(-aC / aB);
      return;
    }
    // A discriminant within the rounding of its terms is a contact.
    const Standard_Real aDisc = aB * aB - 4.0 * anA * aC;
    const Standard_Real aRounding = 1e-12 * (aB * aB + std::fabs(4.0 * anA * aC));
    if (aDisc < -aRounding)
      return;
    if (aDisc <= aRounding)
    {
      theRoots.push_back(-aB / (2.0 * anA));
      return;
    }
    // The root of larger magnitude first, the other from the product: no cancellation.
    const Standard_Real aQ = -0.5 * (aB + std::copysign(std::sqrt(aDisc), aB));
    theRoots.push_back(aQ / anA);
    if (aQ != 0.0)
      theRoots.push_back(aC / aQ);
  }

  //! Roots in closed form where the pair has one: a line against a plane or
  //! a quadric, a conic against a plane. They join the roots of the sweep,
  //! which cannot reach the crossings of nearly parallel lines far out.
  void closedFormRoots(const quorvane::handle<Geom_Curve>& theBasis, const GeomInt_Analytic& theSurf,
                       std::vector<Standard_Real>& theRoots)
  {
    const gp_XYZ anAxis = theSurf.Position.Direction().XYZ();
    const gp_XYZ anO = theSurf.Position.Location().XYZ();
    if (const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(theBasis))
    {
      const gp_XYZ aP = aLine->Position().Location().XYZ() - anO, aD = aLine->Position().Direction().XYZ();
      const Standard_Real aZ0 = aP.Dot(anAxis), aDz = aD.Dot(anAxis);
      // Parts across the axis, taken apart so that a line nearly along it keeps its small terms.
      const gp_XYZ aPp = aP - anAxis * aZ0, aDp = aD - anAxis * aDz;
      switch (theSurf.SurfaceKind)
      {
        case GeomInt_Analytic::Plane:
          quadraticRoots(0.0, aDz, aZ0, theRoots);
          return;
        case GeomInt_Analytic::Cylinder:
          quadraticRoots(aDp.SquareModulus(), 2.0 * aPp.Dot(aDp), aPp.SquareModulus() - theSurf.Radius * theSurf.Radius,
                         theRoots);
          return;
        case GeomInt_Analytic::Sphere:
          quadraticRoots(1.0, 2.0 * aP.Dot(aD), aP.SquareModulus() - theSurf.Radius * theSurf.Radius, theRoots);
          return;
        case GeomInt_Analytic::Cone:
        {
          // rho^2 = k^2 h^2, h the height above the apex.
          const Standard_Real aK = std::tan(theSurf.SemiAngle);
          const Standard_Real aH0 = aZ0 + theSurf.Radius / aK;
          const Standard_Real aK2 = aK * aK;
          quadraticRoots(aDp.SquareModulus() - aK2 * aDz * aDz, 2.0 * (aPp.Dot(aDp) - aK2 * aH0 * aDz),
                         aPp.SquareModulus() - aK2 * aH0 * aH0, theRoots);
          return;
        }
        case GeomInt_Analytic::Torus:
          return;
      }
      return;
    }
    if (theSurf.SurfaceKind != GeomInt_Analytic::Plane)
      return;
    const quorvane::handle<Geom_Conic> aConic = quorvane::handle<Geom_Conic>::DownCast(theBasis);
    if (aConic.IsNull())
      return;
    const gp_Ax2& aPos = aConic->Position();
    const Standard_Real aZ0 = (aPos.Location().XYZ() - anO).Dot(anAxis);
    const Standard_Real aX = aPos.XDirection().XYZ().Dot(anAxis), aY = aPos.YDirection().XYZ().Dot(anAxis);
    if (const quorvane::handle<Geom_Parabola> aParabola = quorvane::handle<Geom_Parabola>::DownCast(aConic))
    {
      quadraticRoots(aX / (4.0 * aParabola->Focal()), aY, aZ0, theRoots);
      return;
    }
    if (const quorvane::handle<Geom_Hyperbola> aHyperbola = quorvane::handle<Geom_Hyperbola>::DownCast(aConic))
    {
      // a cosh t + b sinh t + z0 = 0, in e^t: (a + b) e^2t + 2 z0 e^t + (a - b) = 0.
      const Standard_Real anA = aHyperbola->MajorRadius() * aX, aB = aHyperbola->MinorRadius() * aY;
      std::vector<Standard_Real> anExp;
      quadraticRoots(anA + aB, 2.0 * aZ0, anA - aB, anExp);
      for (const Standard_Real anE : anExp)
        if (anE > 0.0)
          theRoots.push_back(std::log(anE));
      return;
    }
    // A circle or an ellipse: a cos t + b sin t + z0 = 0.
    Standard_Real aMajor = 0.0, aMinor = 0.0;
    if (const quorvane::handle<Geom_Ellipse> anEllipse = quorvane::handle<Geom_Ellipse>::DownCast(aConic))
    {
      aMajor = anEllipse->MajorRadius();
      aMinor = anEllipse->MinorRadius();
    }
    else if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aConic))
      aMajor = aMinor = aCircle->Radius();
    else
      return;
    const Standard_Real anA = aMajor * aX, aB = aMinor * aY;
    const Standard_Real anAmp = std::hypot(anA, aB);
    if (!(anAmp > 0.0) || std::fabs(aZ0) > anAmp * (1.0 + 1e-12))
      return;
    const Standard_Real aPhase = std::atan2(aB, anA);
    const Standard_Real aDelta = std::acos(std::max(-1.0, std::min(1.0, -aZ0 / anAmp)));
    theRoots.push_back(aPhase + aDelta);
    theRoots.push_back(aPhase - aDelta);
  }

  void checkIndex(const Standard_Boolean theDone, const Standard_Integer theIndex, const Standard_Integer theCount,
                  const char* theMember)
  {
    if (!theDone)
      throw StdFail_NotDone((std::string("GeomAPI_IntCS::") + theMember + "() - not done").c_str());
    if (theIndex < 1 || theIndex > theCount)
      throw Standard_OutOfRange((std::string("GeomAPI_IntCS::") + theMember + "() - index out of range").c_str());
  }
}

GeomAPI_IntCS::GeomAPI_IntCS(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  Perform(theC, theS);
}

void GeomAPI_IntCS::clear()
{
  myDone = Standard_False;
  myPoints.Clear();
  myU.Clear();
  myV.Clear();
  myW.Clear();
  mySegFirst.Clear();
  mySegLast.Clear();
}

void GeomAPI_IntCS::Perform(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  clear();
  myCurve = theC;
  if (theC.IsNull())
    return;
  // Geometry far out of range can overflow on the way (a direction of
  // infinite coordinates): such input is not done.
  try
  {
    quorvane::handle<Geom_Curve> aBasis = theC;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(theC))
      aBasis = aTrimmed->BasisCurve();
    if (quorvane::handle<Geom_Line>::DownCast(aBasis).IsNull() && quorvane::handle<Geom_Conic>::DownCast(aBasis).IsNull())
      return;
    GeomInt_Analytic aSurf;
    if (!aSurf.Init(theS))
      return;
    const Standard_Real aFirst = theC->FirstParameter(), aLast = theC->LastParameter();
    const gp_Pnt anOrigin = aBasis->Value(0.0);
    if (std::isnan(aFirst) || std::isnan(aLast) || !std::isfinite(anOrigin.X()) || !std::isfinite(anOrigin.Y())
        || !std::isfinite(anOrigin.Z()))
      return;

    const Standard_Real aTol = Precision::Confusion();
    const Standard_Real aReach = aSurf.Size() + anOrigin.Distance(aSurf.Position.Location());
    const GeomInt_Sweep aSweep = GeomInt_Sweep::Of(aBasis, aFirst, aLast, sweepScale(aBasis, aReach));
    const auto aDist = [&](const Standard_Real theT) { return aSurf.Distance(aBasis->Value(theT)); };

    // Parts lying in the surface: runs of samples on it whose inside stays
    // well within the tolerance (a shallow crossing only grazes it).
    std::vector<GeomInt_Interval> aSegments;
    for (const GeomInt_Interval& aRun : GeomInt_Runs(aSweep, [&](const Standard_Real theT, const Standard_Boolean theStrict) {
           const gp_Pnt aP = aBasis->Value(theT);
           return std::fabs(aSurf.Distance(aP)) <= aTol && aSurf.Contains(aP, theStrict);
         }))
    {
      const Standard_Real aLo = std::max(aRun.First, -aReach * 1e3), aHi = std::min(aRun.Last, aReach * 1e3);
      Standard_Boolean isInside = Standard_True;
      for (int k = 1; k <= 9 && isInside; ++k)
        isInside = std::fabs(aDist(aLo + (aHi - aLo) * k / 10.0)) <= 0.1 * aTol;
      if (isInside)
        aSegments.push_back(aRun);
    }
    const auto anInSegment = [&aSegments, &aSweep](Standard_Real theT) {
      for (const GeomInt_Interval& aSeg : aSegments)
      {
        if (aSweep.SweepMode == GeomInt_Sweep::Periodic && theT < aSeg.First)
          theT += aSweep.Period;
        if (theT >= aSeg.First - Precision::PConfusion() && theT <= aSeg.Last + Precision::PConfusion())
          return Standard_True;
      }
      return Standard_False;
    };

    // Crossings (changes of sign) and contacts (extremes of the distance
    // that reach zero, or cross it between two samples).
    std::vector<Standard_Real> aRoots;
    const Standard_Integer aNb = aSweep.NbSteps();
    const Standard_Boolean isPeriodic = aSweep.SweepMode == GeomInt_Sweep::Periodic;
    // Samples i = aLower..anUpper; a periodic sweep gets one more sample on
    // each side (a period away) so that its start is a sample like the others.
    std::vector<Standard_Real> aT, aF;
    const auto aParam = [&](const Standard_Integer theI) {
      return isPeriodic ? aSweep.First + aSweep.Period * theI / aNb : aSweep.Parameter(theI);
    };
    const Standard_Integer aLower = isPeriodic ? -1 : (aSweep.SweepMode == GeomInt_Sweep::Unbounded ? 1 : 0);
    const Standard_Integer anUpper = isPeriodic ? aNb + 1 : (aSweep.SweepMode == GeomInt_Sweep::Unbounded ? aNb - 1 : aNb);
    for (Standard_Integer i = aLower; i <= anUpper; ++i)
    {
      aT.push_back(aParam(i));
      const Standard_Real aValue = aDist(aT.back());
      // Far along a hyperbola the point overflows: no crossing is found there.
      aF.push_back(std::isfinite(aValue) ? aValue : (aF.empty() ? RealLast() : aF.back()));
    }
    const Standard_Integer aLast1 = Standard_Integer(aT.size()) - 1;
    for (Standard_Integer i = 0; i <= aLast1; ++i)
    {
      if (aF[i] == 0.0 || ((i == 0 || i == aLast1) && !isPeriodic && std::fabs(aF[i]) <= aTol))
        aRoots.push_back(aT[i]);
      else if (i < aLast1 && aF[i + 1] != 0.0 && (aF[i] < 0.0) != (aF[i + 1] < 0.0))
        aRoots.push_back(bisectRoot(aDist, aT[i], aT[i + 1]));
      if (i == 0 || i == aLast1 || aF[i] == 0.0)
        continue;
      const Standard_Real aSign = aF[i] > 0.0 ? 1.0 : -1.0;
      if (aSign * aF[i - 1] < aSign * aF[i] || aSign * aF[i + 1] < aSign * aF[i] || aSign * aF[i - 1] <= 0.0
          || aSign * aF[i + 1] <= 0.0)
        continue;
      // The distance comes nearest zero between the neighbours.
      const auto aToward = [&](const Standard_Real theX) { return aSign * aDist(theX); };
      const Standard_Real aMin = GeomInt_GoldenMinimum(aToward, aT[i - 1], aT[i + 1]);
      const Standard_Real aFMin = aToward(aMin);
      if (aFMin < -aTol)
      {
        aRoots.push_back(bisectRoot(aDist, aT[i - 1], aMin));
        aRoots.push_back(bisectRoot(aDist, aMin, aT[i + 1]));
      }
      else if (aFMin <= aTol)
        aRoots.push_back(aMin);
    }

    std::vector<Standard_Real> anExact;
    closedFormRoots(aBasis, aSurf, anExact);
    for (Standard_Real aRoot : anExact)
    {
      // Periodic roots into the sweep's period; the others as they are (the range filters them below).
      if (aSweep.SweepMode == GeomInt_Sweep::Periodic || aBasis->IsPeriodic())
        aRoot -= 2.0 * M_PI * std::floor((aRoot - aFirst) / (2.0 * M_PI));
      if (std::isfinite(aRoot) && std::fabs(aDist(aRoot)) <= aTol)
        aRoots.push_back(aRoot);
    }

    // Points in curve order, within the curve's range and the surface's
    // bounds, outside the segments, one per Confusion() distance.
    if (isPeriodic)
      for (Standard_Real& aRoot : aRoots)
        aRoot -= aSweep.Period * std::floor((aRoot - aSweep.First) / aSweep.Period);
    std::sort(aRoots.begin(), aRoots.end());
    for (const Standard_Real aRoot : aRoots)
    {
      if (aRoot < aFirst - Precision::PConfusion() || aRoot > aLast + Precision::PConfusion() || anInSegment(aRoot))
        continue;
      const gp_Pnt aP = aBasis->Value(aRoot);
      if (!aSurf.Contains(aP))
        continue;
      Standard_Boolean isNew = Standard_True;
      for (Standard_Integer i = 1; i <= myPoints.Length() && isNew; ++i)
        isNew = myPoints.Value(i).Distance(aP) > aTol;
      if (!isNew)
        continue;
      Standard_Real aU = 0.0, aV = 0.0;
      aSurf.Parameters(aP, aU, aV);
      myPoints.Append(aP);
      myU.Append(aU);
      myV.Append(aV);
      myW.Append(aRoot);
    }
    for (const GeomInt_Interval& aSeg : aSegments)
    {
      mySegFirst.Append(aSeg.First);
      mySegLast.Append(aSeg.Last);
    }
    myDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    clear();
  }
}

Standard_Integer GeomAPI_IntCS::NbPoints() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomAPI_IntCS::NbPoints() - not done");
  return myPoints.Length();
}

const gp_Pnt& GeomAPI_IntCS::Point(const Standard_Integer theIndex) const
{
  checkIndex(myDone, theIndex, myPoints.Length(), "Point");
  return myPoints.Value(theIndex);
}

void GeomAPI_IntCS::Parameters(const Standard_Integer theIndex, Standard_Real& theU, Standard_Real& theV,
                               Standard_Real& theW) const
{
  checkIndex(myDone, theIndex, myPoints.Length(), "Parameters");
  theU = myU.Value(theIndex);
  theV = myV.Value(theIndex);
  theW = myW.Value(theIndex);
}

Standard_Integer GeomAPI_IntCS::NbSegments() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomAPI_IntCS::NbSegments() - not done");
  return mySegFirst.Length();
}

quorvane::handle<Geom_Curve> GeomAPI_IntCS::Segment(const Standard_Integer theIndex) const
{
  checkIndex(myDone, theIndex, mySegFirst.Length(), "Segment");
  return new Geom_TrimmedCurve(myCurve, mySegFirst.Value(theIndex), mySegLast.Value(theIndex), Standard_True,
                               Standard_False);
}
