#include <GeomInt_IntSS.hxx>

#include <GeomAPI.hxx>
#include <GeomInt_Analytic.pxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <GeomInt_Marching.pxx>
#include <GeomInt_Search.pxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
  //! The untrimmed intersection of a plane with a second surface.
  struct Section
  {
    std::vector<quorvane::handle<Geom_Curve>> Curves;
    std::vector<gp_Pnt> Points;
  };

  //! A unit vector normal to theN (any, when theHint is along theN).
  gp_XYZ inPlaneAlong(const gp_XYZ& theN, const gp_XYZ& theHint)
  {
    gp_XYZ aV = theHint - theN * theHint.Dot(theN);
    if (aV.Modulus() <= 1e-12)
      aV = gp_Ax2(gp_Pnt(), gp_Dir(theN)).XDirection().XYZ();
    return aV / aV.Modulus();
  }

  void planePlane(const gp_Ax3& theP1, const gp_Ax3& theP2, const Standard_Real theTol, Section& theSection)
  {
    const gp_XYZ aN1 = theP1.Direction().XYZ(), aN2 = theP2.Direction().XYZ();
    const gp_XYZ aDir = aN1.Crossed(aN2);
    const Standard_Real aSin = aDir.Modulus();
    if (aSin <= theTol)
      return; // parallel or coincident: no line
    const Standard_Real aD1 = aN1.Dot(theP1.Location().XYZ()), aD2 = aN2.Dot(theP2.Location().XYZ());
    // The point d1 (n2 x u) + d2 (u x n1) over |u|^2 (u = n1 x n2) keeps its
    // digits for planes close to parallel, where 1 - (n1.n2)^2 is lost to rounding.
    const gp_XYZ aPoint = (aN2.Crossed(aDir) * aD1 + aDir.Crossed(aN1) * aD2) / (aSin * aSin);
    // Start the line at the foot of the first plane's origin: parameters stay small near it.
    const gp_XYZ aU = aDir / aSin;
    const gp_XYZ aFoot = aPoint + aU * (theP1.Location().XYZ() - aPoint).Dot(aU);
    theSection.Curves.push_back(new Geom_Line(gp_Pnt(aFoot), gp_Dir(aU)));
  }

  void planeCylinder(const gp_Ax3& thePl, const GeomInt_Analytic& theCyl, const Standard_Real theTol,
                     Section& theSection)
  {
    const gp_XYZ aN = thePl.Direction().XYZ(), anA = theCyl.Position.Direction().XYZ();
    const gp_XYZ anL = theCyl.Position.Location().XYZ();
    const Standard_Real aR = theCyl.Radius;
    const Standard_Real aCos = aN.Dot(anA);
    const Standard_Real aSin = aN.Crossed(anA).Modulus();
    if (aSin <= theTol)
    {
      const gp_XYZ aCentre = anL + anA * ((thePl.Location().XYZ() - anL).Dot(aN) / aCos);
      theSection.Curves.push_back(new Geom_Circle(gp_Ax2(gp_Pnt(aCentre), theCyl.Position.Direction(),
                                                         theCyl.Position.XDirection()), aR));
      return;
    }
    if (std::fabs(aCos) <= theTol)
    {
      // Plane along the axis: lines of the cylinder at the plane's distance.
      const Standard_Real aDist = (anL - thePl.Location().XYZ()).Dot(aN);
      const gp_XYZ aFoot = anL - aN * aDist;
      const gp_XYZ aSide = aN.Crossed(anA).Normalized();
      if (std::fabs(std::fabs(aDist) - aR) <= theTol)
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(aFoot), theCyl.Position.Direction()));
      else if (std::fabs(aDist) < aR)
      {
        const Standard_Real aHalf = std::sqrt(aR * aR - aDist * aDist);
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(aFoot + aSide * aHalf), theCyl.Position.Direction()));
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(aFoot - aSide * aHalf), theCyl.Position.Direction()));
      }
      return;
    }
    const gp_XYZ aCentre = anL + anA * ((thePl.Location().XYZ() - anL).Dot(aN) / aCos);
    const gp_XYZ aMajorDir = inPlaneAlong(aN, anA);
    const gp_Dir aNormal(aCos > 0.0 ? aN : aN.Reversed());
    theSection.Curves.push_back(
      new Geom_Ellipse(gp_Ax2(gp_Pnt(aCentre), aNormal, gp_Dir(aMajorDir)), aR / std::fabs(aCos), aR));
  }

  void planeSphere(const gp_Ax3& thePl, const GeomInt_Analytic& theSphere, const Standard_Real theTol,
                   Section& theSection)
  {
    const gp_XYZ aN = thePl.Direction().XYZ(), aC = theSphere.Position.Location().XYZ();
    const Standard_Real aDist = (aC - thePl.Location().XYZ()).Dot(aN);
    const gp_XYZ aFoot = aC - aN * aDist;
    const Standard_Real aR = theSphere.Radius;
    if (std::fabs(std::fabs(aDist) - aR) <= theTol)
      theSection.Points.push_back(gp_Pnt(aFoot));
    else if (std::fabs(aDist) < aR)
      theSection.Curves.push_back(new Geom_Circle(gp_Ax2(gp_Pnt(aFoot), thePl.Direction(),
                                                         gp_Dir(inPlaneAlong(aN, theSphere.Position.XDirection().XYZ()))),
                                                  std::sqrt(aR * aR - aDist * aDist)));
  }

  void planeCone(const gp_Ax3& thePl, const GeomInt_Analytic& theCone, const Standard_Real theTol,
                 Section& theSection)
  {
    // In the plane, with O the foot of the apex A and e1 the axis's image,
    // e2 across it: points O + s e1 + t e2 of the cone satisfy
    // (1 - K sigma^2) s^2 - 2 K d c sigma s + t^2 + d^2 (1 - K c^2) = 0,
    // K = 1 / cos^2(semi-angle), c = n.a, sigma = e1.a, d the apex's height.
    gp_XYZ aN = thePl.Direction().XYZ();
    const gp_XYZ anA = theCone.Position.Direction().XYZ();
    const gp_XYZ anApex = theCone.Apex().XYZ();
    Standard_Real aD = (thePl.Location().XYZ() - anApex).Dot(aN);
    const Standard_Real anAlpha = std::fabs(theCone.SemiAngle);
    const Standard_Real aK = 1.0 / (std::cos(anAlpha) * std::cos(anAlpha));
    Standard_Real aC = aN.Dot(anA);
    if (aC < 0.0)
    {
      aN.Reverse();
      aC = -aC;
      aD = -aD;
    }
    const gp_XYZ anE1 = inPlaneAlong(aN, anA);
    const gp_XYZ anE2 = aN.Crossed(anE1);
    const Standard_Real aSigma = anE1.Dot(anA);
    const Standard_Real aBeta = std::atan2(aC, aSigma); // angle between the plane and the axis
    const gp_XYZ anO = anApex + aN * aD;
    const Standard_Real anAs = 1.0 - aK * aSigma * aSigma;
    const Standard_Boolean isTangent = std::fabs(aBeta - anAlpha) <= theTol;
    if (std::fabs(aD) <= theTol)
    {
      // Through the apex.
      if (isTangent)
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(anApex), gp_Dir(anE1)));
      else if (aBeta > anAlpha)
        theSection.Points.push_back(gp_Pnt(anApex));
      else
      {
        const Standard_Real aSlope = std::sqrt(-anAs);
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(anApex), gp_Dir(anE1 + anE2 * aSlope)));
        theSection.Curves.push_back(new Geom_Line(gp_Pnt(anApex), gp_Dir(anE1 - anE2 * aSlope)));
      }
      return;
    }
    const Standard_Real aB = -2.0 * aK * aD * aC * aSigma;
    const Standard_Real aC0 = aD * aD * (1.0 - aK * aC * aC);
    if (M_PI / 2 - aBeta <= theTol)
    {
      theSection.Curves.push_back(new Geom_Circle(gp_Ax2(gp_Pnt(anO), gp_Dir(aN), theCone.Position.XDirection()),
                                                  std::fabs(aD) * std::tan(anAlpha)));
      return;
    }
    if (isTangent)
    {
      // t^2 + B s + C = 0: vertex at s = -C / B, opening against B.
      const gp_XYZ aVertex = anO + anE1 * (-aC0 / aB);
      const gp_XYZ anAxis = aB > 0.0 ? anE1.Reversed() : anE1;
      theSection.Curves.push_back(
        new Geom_Parabola(gp_Ax2(gp_Pnt(aVertex), gp_Dir(aN), gp_Dir(anAxis)), std::fabs(aB) / 4.0));
      return;
    }
    const Standard_Real aS0 = -aB / (2.0 * anAs);
    const Standard_Real aQ = anAs * aS0 * aS0 - aC0;
    const gp_XYZ aCentre = anO + anE1 * aS0;
    if (anAs > 0.0)
    {
      theSection.Curves.push_back(new Geom_Ellipse(gp_Ax2(gp_Pnt(aCentre), gp_Dir(aN), gp_Dir(anE1)),
                                                   std::sqrt(aQ / anAs), std::sqrt(aQ)));
      return;
    }
    // Two branches, one on each nappe, across the transverse axis.
    const Standard_Boolean isAlongE1 = aQ < 0.0;
    const gp_XYZ aTransverse = isAlongE1 ? anE1 : anE2;
    const Standard_Real aMajor = isAlongE1 ? std::sqrt(aQ / anAs) : std::sqrt(aQ);
    const Standard_Real aMinor = isAlongE1 ? std::sqrt(-aQ) : std::sqrt(-aQ / anAs);
    for (const Standard_Real aSense : { 1.0, -1.0 })
      theSection.Curves.push_back(new Geom_Hyperbola(
        gp_Ax2(gp_Pnt(aCentre), gp_Dir(aN * aSense), gp_Dir(aTransverse * aSense)), aMajor, aMinor));
  }

  Standard_Boolean isFinite(const gp_Pnt& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! Whether theC evaluates to finite points near its start (curves of
  //! geometry far out of range overflow).
  Standard_Boolean isFinite(const quorvane::handle<Geom_Curve>& theC)
  {
    const Standard_Real aFirst = theC->FirstParameter();
    const Standard_Real aT = Precision::IsInfinite(aFirst) ? std::min(0.0, theC->LastParameter()) : aFirst;
    return isFinite(theC->Value(aT)) && isFinite(theC->Value(aT + 1.0));
  }

  //! The branches the search traces at most.
  constexpr int THE_MAX_BRANCHES = 256;
  //! Unbounded parameter ranges are searched within this window.
  constexpr double THE_WINDOW = 1.0e5;

  //! theS with its unbounded parameter ranges cut to the window.
  quorvane::handle<Geom_Surface> windowed(const quorvane::handle<Geom_Surface>& theS)
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theS->Bounds(aU1, aU2, aV1, aV2);
    const auto aCut = [](Standard_Real& theLow, Standard_Real& theHigh) {
      const Standard_Boolean isCut = Precision::IsInfinite(theLow) || Precision::IsInfinite(theHigh);
      theLow = std::max(theLow, -THE_WINDOW);
      theHigh = std::min(theHigh, THE_WINDOW);
      return isCut;
    };
    const Standard_Boolean isCutU = aCut(aU1, aU2), isCutV = aCut(aV1, aV2);
    if (!isCutU && !isCutV)
      return theS;
    if (!(aU1 < aU2) || !(aV1 < aV2))
      throw Standard_Failure("GeomInt_IntSS: no part of a surface within the search window");
    return new Geom_RectangularTrimmedSurface(theS, aU1, aU2, aV1, aV2);
  }

  //! Whether theP lies on the traced polyline thePoints: within a hundredth
  //! of the nearest segment's length (many times the sag of a marching
  //! step) and ten times theTol.
  Standard_Boolean isOnPolyline(const gp_Pnt& theP, const std::vector<gp_Pnt>& thePoints, const Standard_Real theTol)
  {
    for (size_t i = 0; i + 1 < thePoints.size(); ++i)
    {
      const gp_XYZ aD = thePoints[i + 1].XYZ() - thePoints[i].XYZ();
      const Standard_Real aLength2 = aD.SquareModulus();
      const gp_XYZ aV = theP.XYZ() - thePoints[i].XYZ();
      const Standard_Real aT = aLength2 > 0.0 ? std::clamp(aV.Dot(aD) / aLength2, 0.0, 1.0) : 0.0;
      if ((aV - aD * aT).Modulus() <= 0.01 * std::sqrt(aLength2) + 10.0 * theTol)
        return Standard_True;
    }
    return Standard_False;
  }

  template <class T>
  const T& checkedItem(const NCollection_Sequence<T>& theSeq, const Standard_Boolean theDone,
                       const Standard_Integer theIndex, const char* theMember)
  {
    if (!theDone)
      throw StdFail_NotDone((std::string("GeomInt_IntSS::") + theMember + "() - not done").c_str());
    if (theIndex < 1 || theIndex > theSeq.Length())
      throw Standard_OutOfRange((std::string("GeomInt_IntSS::") + theMember + "() - index out of range").c_str());
    return theSeq.Value(theIndex);
  }
}

GeomInt_IntSS::GeomInt_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                             const Standard_Real theTol, const Standard_Boolean theApprox,
                             const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  Perform(theS1, theS2, theTol, theApprox, theApproxS1, theApproxS2);
}

void GeomInt_IntSS::clear()
{
  myDone = Standard_False;
  myTolReached3d = myTolReached2d = 0.0;
  myLines.Clear();
  myLinesOnS1.Clear();
  myLinesOnS2.Clear();
  myBoundaries.Clear();
  myPoints.Clear();
  myPoints2d1.Clear();
  myPoints2d2.Clear();
}

void GeomInt_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol, const Standard_Boolean,
                            const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  performAnalytic(theS1, theS2, theTol, theApproxS1, theApproxS2);
  if (!myDone)
    performSearch(theS1, theS2, theTol);
}

void GeomInt_IntSS::performAnalytic(const quorvane::handle<Geom_Surface>& theS1,
                                    const quorvane::handle<Geom_Surface>& theS2, const Standard_Real theTol,
                                    const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  clear();
  // Geometry far out of range can overflow on the way (a direction of
  // infinite coordinates): such input is not done.
  try
  {
    GeomInt_Analytic aSurf1, aSurf2;
    if (!std::isfinite(theTol) || !aSurf1.Init(theS1) || !aSurf2.Init(theS2))
      return;
    // Tangency, parallelism and coincidence within the tolerance, as a
    // distance and as an angle; never below the rounding of the formulas.
    const Standard_Real aTol = std::max(theTol, Precision::Angular());
    const Standard_Boolean isPlaneFirst = aSurf1.SurfaceKind == GeomInt_Analytic::Plane;
    const GeomInt_Analytic& aPlane = isPlaneFirst ? aSurf1 : aSurf2;
    const GeomInt_Analytic& anOther = isPlaneFirst ? aSurf2 : aSurf1;
    if (aPlane.SurfaceKind != GeomInt_Analytic::Plane)
      return;
    Section aSection;
    switch (anOther.SurfaceKind)
    {
      case GeomInt_Analytic::Plane:
        planePlane(aSurf1.Position, aSurf2.Position, aTol, aSection);
        break;
      case GeomInt_Analytic::Cylinder:
        planeCylinder(aPlane.Position, anOther, aTol, aSection);
        break;
      case GeomInt_Analytic::Sphere:
        planeSphere(aPlane.Position, anOther, aTol, aSection);
        break;
      case GeomInt_Analytic::Cone:
        planeCone(aPlane.Position, anOther, aTol, aSection);
        break;
      case GeomInt_Analytic::Torus:
        return;
    }

    for (const quorvane::handle<Geom_Curve>& aCurve : aSection.Curves)
      if (!isFinite(aCurve))
        return;
    for (const gp_Pnt& aPoint : aSection.Points)
      if (!isFinite(aPoint))
        return;

    // Cut to the bounds of both surfaces.
    const Standard_Real aScale = std::max(aSurf1.Size(), aSurf2.Size());
    const auto anInBoth = [&](const gp_Pnt& theP, const Standard_Boolean theStrict = Standard_False) {
      return aSurf1.Contains(theP, theStrict) && aSurf2.Contains(theP, theStrict);
    };
    for (const quorvane::handle<Geom_Curve>& aCurve : aSection.Curves)
    {
      std::vector<quorvane::handle<Geom_Curve>> aPieces;
      if (!aSurf1.IsTrimmed && !aSurf2.IsTrimmed)
        aPieces.push_back(aCurve);
      else
      {
        const GeomInt_Sweep aSweep =
          GeomInt_Sweep::Of(aCurve, aCurve->FirstParameter(), aCurve->LastParameter(), aScale);
        aPieces = GeomInt_Pieces(
          aCurve, GeomInt_Runs(aSweep, [&](const Standard_Real theT, const Standard_Boolean theStrict) {
                     return anInBoth(aCurve->Value(theT), theStrict);
                   }));
      }
      for (const quorvane::handle<Geom_Curve>& aPiece : aPieces)
      {
        myLines.Append(aPiece);
        const quorvane::handle<Geom2d_Curve> aNull;
        const gp_Pln aPln1(aSurf1.Position), aPln2(aSurf2.Position);
        myLinesOnS1.Append(theApproxS1 && aSurf1.SurfaceKind == GeomInt_Analytic::Plane ? GeomAPI::To2d(aPiece, aPln1)
                                                                                         : aNull);
        myLinesOnS2.Append(theApproxS2 && aSurf2.SurfaceKind == GeomInt_Analytic::Plane ? GeomAPI::To2d(aPiece, aPln2)
                                                                                         : aNull);
      }
    }
    for (const gp_Pnt& aPoint : aSection.Points)
    {
      if (!anInBoth(aPoint))
        continue;
      myPoints.Append(aPoint);
      Standard_Real aU = 0.0, aV = 0.0;
      aSurf1.Parameters(aPoint, aU, aV);
      myPoints2d1.Append(gp_Pnt2d(aU, aV));
      aSurf2.Parameters(aPoint, aU, aV);
      myPoints2d2.Append(gp_Pnt2d(aU, aV));
    }

    // What the lines reach, measured on each line's finite part near the surfaces.
    for (Standard_Integer i = 1; i <= myLines.Length(); ++i)
    {
      const quorvane::handle<Geom_Curve>& aLine = myLines.Value(i);
      const Standard_Real aFirst = std::max(aLine->FirstParameter(), -aScale);
      const Standard_Real aLast = std::min(aLine->LastParameter(), aScale);
      for (int k = 0; k <= 16; ++k)
      {
        const Standard_Real aT = aFirst + (aLast - aFirst) * k / 16.0;
        const gp_Pnt aP = aLine->Value(aT);
        myTolReached3d =
          std::max({ myTolReached3d, std::fabs(aSurf1.Distance(aP)), std::fabs(aSurf2.Distance(aP)) });
        for (const auto* aSide : { &myLinesOnS1, &myLinesOnS2 })
        {
          const quorvane::handle<Geom2d_Curve>& a2d = aSide->Value(i);
          if (a2d.IsNull())
            continue;
          const GeomInt_Analytic& aSurf = aSide == &myLinesOnS1 ? aSurf1 : aSurf2;
          const gp_Pnt2d aUV = a2d->Value(aT);
          myTolReached2d = std::max(myTolReached2d, aSurf.Value(aUV.X(), aUV.Y()).Distance(aP));
        }
      }
    }
    myDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    clear();
  }
}

void GeomInt_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol, const Standard_Real theU1, const Standard_Real theV1,
                            const Standard_Real theU2, const Standard_Real theV2, const Standard_Boolean,
                            const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  performAnalytic(theS1, theS2, theTol, theApproxS1, theApproxS2);
  if (myDone)
    return;
  // Other pairs: the branch through the start, traced.
  try
  {
    Standard_Boolean isClosed = Standard_False;
    const quorvane::handle<Geom_BSplineCurve> aBranch =
      GeomInt_Marching::Trace(theS1, theS2, gp_Pnt2d(theU1, theV1), gp_Pnt2d(theU2, theV2), theTol, isClosed);
    if (aBranch.IsNull())
      return;
    addTraced(aBranch);
    myTolReached3d = theTol;
    myDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    clear();
  }
}

void GeomInt_IntSS::performSearch(const quorvane::handle<Geom_Surface>& theS1,
                                  const quorvane::handle<Geom_Surface>& theS2, const Standard_Real theTol)
{
  clear();
  if (theS1.IsNull() || theS2.IsNull() || !(theTol > 0.0) || !std::isfinite(theTol))
    return;
  try
  {
    const quorvane::handle<Geom_Surface> aS1 = windowed(theS1), aS2 = windowed(theS2);
    std::vector<GeomInt_Search::Seed> aSeeds;
    if (!GeomInt_Search::Seeds(aS1, aS2, theTol, aSeeds))
      return;
    std::vector<std::vector<gp_Pnt>> aTraced;
    for (const GeomInt_Search::Seed& aSeed : aSeeds)
    {
      if (std::any_of(aTraced.begin(), aTraced.end(),
                      [&](const std::vector<gp_Pnt>& thePoints) { return isOnPolyline(aSeed.P, thePoints, theTol); }))
        continue;
      // Too many branches, or a branch past the march's caps: nothing sure
      // can be said about the pair.
      if (aTraced.size() >= size_t(THE_MAX_BRANCHES))
      {
        clear();
        return;
      }
      Standard_Boolean isClosed = Standard_False;
      std::vector<gp_Pnt> aPoints;
      const quorvane::handle<Geom_BSplineCurve> aBranch =
        GeomInt_Marching::Trace(aS1, aS2, aSeed.UV1, aSeed.UV2, theTol, isClosed, &aPoints);
      if (aBranch.IsNull())
      {
        clear();
        return;
      }
      aTraced.push_back(std::move(aPoints));
      addTraced(aBranch);
    }
    myTolReached3d = theTol;
    myDone = Standard_True;
  }
  catch (const Standard_Failure&)
  {
    clear();
  }
}

void GeomInt_IntSS::addTraced(const quorvane::handle<Geom_Curve>& theBranch)
{
  myLines.Append(theBranch);
  myLinesOnS1.Append(quorvane::handle<Geom2d_Curve>());
  myLinesOnS2.Append(quorvane::handle<Geom2d_Curve>());
}

Standard_Real GeomInt_IntSS::TolReached3d() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomInt_IntSS::TolReached3d() - not done");
  return myTolReached3d;
}

Standard_Real GeomInt_IntSS::TolReached2d() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomInt_IntSS::TolReached2d() - not done");
  return myTolReached2d;
}

Standard_Integer GeomInt_IntSS::NbLines() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomInt_IntSS::NbLines() - not done");
  return myLines.Length();
}

const quorvane::handle<Geom_Curve>& GeomInt_IntSS::Line(const Standard_Integer theIndex) const
{
  return checkedItem(myLines, myDone, theIndex, "Line");
}

Standard_Boolean GeomInt_IntSS::HasLineOnS1(const Standard_Integer theIndex) const
{
  return !checkedItem(myLinesOnS1, myDone, theIndex, "HasLineOnS1").IsNull();
}

const quorvane::handle<Geom2d_Curve>& GeomInt_IntSS::LineOnS1(const Standard_Integer theIndex) const
{
  return checkedItem(myLinesOnS1, myDone, theIndex, "LineOnS1");
}

Standard_Boolean GeomInt_IntSS::HasLineOnS2(const Standard_Integer theIndex) const
{
  return !checkedItem(myLinesOnS2, myDone, theIndex, "HasLineOnS2").IsNull();
}

const quorvane::handle<Geom2d_Curve>& GeomInt_IntSS::LineOnS2(const Standard_Integer theIndex) const
{
  return checkedItem(myLinesOnS2, myDone, theIndex, "LineOnS2");
}

Standard_Integer GeomInt_IntSS::NbBoundaries() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomInt_IntSS::NbBoundaries() - not done");
  return myBoundaries.Length();
}

const quorvane::handle<Geom_Curve>& GeomInt_IntSS::Boundary(const Standard_Integer theIndex) const
{
  return checkedItem(myBoundaries, myDone, theIndex, "Boundary");
}

Standard_Integer GeomInt_IntSS::NbPoints() const
{
  if (!myDone)
    throw StdFail_NotDone("GeomInt_IntSS::NbPoints() - not done");
  return myPoints.Length();
}

const gp_Pnt& GeomInt_IntSS::Point(const Standard_Integer theIndex) const
{
  return checkedItem(myPoints, myDone, theIndex, "Point");
}

gp_Pnt2d GeomInt_IntSS::Pnt2d(const Standard_Integer theIndex, const Standard_Boolean theOnFirst) const
{
  return checkedItem(theOnFirst ? myPoints2d1 : myPoints2d2, myDone, theIndex, "Pnt2d");
}
