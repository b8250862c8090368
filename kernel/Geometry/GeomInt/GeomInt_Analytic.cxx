#include <GeomInt_Analytic.pxx>

#include <ElSLib.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  Standard_Boolean isFinite(const gp_Ax3& theA)
  {
    const gp_XYZ aCoords[] = { theA.Location().XYZ(), theA.Direction().XYZ(), theA.XDirection().XYZ(),
                               theA.YDirection().XYZ() };
    for (const gp_XYZ& aC : aCoords)
      if (!std::isfinite(aC.X()) || !std::isfinite(aC.Y()) || !std::isfinite(aC.Z()))
        return Standard_False;
    return Standard_True;
  }

  Standard_Real finiteOr(const Standard_Real theV, const Standard_Real theElse)
  {
    return Precision::IsInfinite(theV) ? theElse : std::fabs(theV);
  }
}

Standard_Boolean GeomInt_Analytic::Init(const quorvane::handle<Geom_Surface>& theS)
{
  if (theS.IsNull())
    return Standard_False;
  quorvane::handle<Geom_Surface> aBasis = theS;
  IsTrimmed = Standard_False;
  if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(theS))
  {
    aBasis = aTrimmed->BasisSurface();
    IsTrimmed = Standard_True;
  }
  theS->Bounds(U1, U2, V1, V2);
  if (std::isnan(U1) || std::isnan(U2) || std::isnan(V1) || std::isnan(V2))
    return Standard_False;
  if (const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aBasis))
  {
    SurfaceKind = Plane;
    Position = aPlane->Position();
  }
  else if (const quorvane::handle<Geom_CylindricalSurface> aCyl =
             quorvane::handle<Geom_CylindricalSurface>::DownCast(aBasis))
  {
    SurfaceKind = Cylinder;
    Position = aCyl->Position();
    Radius = aCyl->Radius();
  }
  else if (const quorvane::handle<Geom_ConicalSurface> aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aBasis))
  {
    SurfaceKind = Cone;
    Position = aCone->Position();
    Radius = aCone->RefRadius();
    SemiAngle = aCone->SemiAngle();
  }
  else if (const quorvane::handle<Geom_SphericalSurface> aSphere =
             quorvane::handle<Geom_SphericalSurface>::DownCast(aBasis))
  {
    SurfaceKind = Sphere;
    Position = aSphere->Position();
    Radius = aSphere->Radius();
  }
  else if (const quorvane::handle<Geom_ToroidalSurface> aTorus =
             quorvane::handle<Geom_ToroidalSurface>::DownCast(aBasis))
  {
    SurfaceKind = Torus;
    Position = aTorus->Position();
    Radius = aTorus->MajorRadius();
    MinorRadius = aTorus->MinorRadius();
  }
  else
    return Standard_False;
  return isFinite(Position) && std::isfinite(Radius) && std::isfinite(MinorRadius) && std::isfinite(SemiAngle);
}

gp_Pnt GeomInt_Analytic::Apex() const
{
  return Position.Location().Translated(gp_Vec(Position.Direction()) * (-Radius / std::tan(SemiAngle)));
}

Standard_Real GeomInt_Analytic::Distance(const gp_Pnt& theP) const
{
  const gp_XYZ aV = theP.XYZ() - Position.Location().XYZ();
  const Standard_Real aZ = aV.Dot(Position.Direction().XYZ());
  const Standard_Real aRho = (aV - Position.Direction().XYZ() * aZ).Modulus();
  switch (SurfaceKind)
  {
    case Plane:
      return aZ;
    case Cylinder:
      return aRho - Radius;
    case Sphere:
      return aV.Modulus() - Radius;
    case Torus:
      return std::hypot(aRho - Radius, aZ) - MinorRadius;
    case Cone:
    {
      // In a meridian half-plane the two nappes are two rays from the apex,
      // at +-(the semi-angle) from the axis.
      const Standard_Real aH = aZ + Radius / std::tan(SemiAngle);
      const Standard_Real aSin = std::sin(std::fabs(SemiAngle)), aCos = std::cos(SemiAngle);
      Standard_Real aDist = RealLast();
      for (const Standard_Real aSense : { 1.0, -1.0 })
      {
        const Standard_Real anAlong = std::max(0.0, aRho * aSin + aH * aSense * aCos);
        aDist = std::min(aDist, std::hypot(aRho - anAlong * aSin, aH - anAlong * aSense * aCos));
      }
      const Standard_Real aTan = std::tan(std::fabs(SemiAngle));
      return aRho >= std::fabs(aH) * aTan ? aDist : -aDist;
    }
  }
  return RealLast();
}

void GeomInt_Analytic::Parameters(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const
{
  switch (SurfaceKind)
  {
    case Plane:
      ElSLib::Parameters(gp_Pln(Position), theP, theU, theV);
      return;
    case Cylinder:
      ElSLib::Parameters(gp_Cylinder(Position, Radius), theP, theU, theV);
      break;
    case Cone:
      ElSLib::Parameters(gp_Cone(Position, SemiAngle, Radius), theP, theU, theV);
      break;
    case Sphere:
      ElSLib::Parameters(gp_Sphere(Position, Radius), theP, theU, theV);
      break;
    case Torus:
      ElSLib::Parameters(gp_Torus(Position, Radius, MinorRadius), theP, theU, theV);
      break;
  }
  // Periodic directions: into the period that starts just below the first bound.
  const Standard_Real aTol = Precision::PConfusion();
  const Standard_Real aPeriod = 2.0 * M_PI;
  theU -= aPeriod * std::floor((theU - U1 + aTol) / aPeriod);
  if (SurfaceKind == Torus)
    theV -= aPeriod * std::floor((theV - V1 + aTol) / aPeriod);
}

Standard_Boolean GeomInt_Analytic::InBounds(const Standard_Real theU, const Standard_Real theV,
                                            const Standard_Boolean theStrict) const
{
  const Standard_Real aTol = theStrict ? 0.0 : Precision::PConfusion();
  return theU >= U1 - aTol && theU <= U2 + aTol && theV >= V1 - aTol && theV <= V2 + aTol;
}

Standard_Boolean GeomInt_Analytic::Contains(const gp_Pnt& theP, const Standard_Boolean theStrict) const
{
  if (!IsTrimmed)
    return Standard_True;
  Standard_Real aU = 0.0, aV = 0.0;
  Parameters(theP, aU, aV);
  return InBounds(aU, aV, theStrict);
}

gp_Pnt GeomInt_Analytic::Value(const Standard_Real theU, const Standard_Real theV) const
{
  switch (SurfaceKind)
  {
    case Plane:
      return ElSLib::PlaneValue(theU, theV, Position);
    case Cylinder:
      return ElSLib::CylinderValue(theU, theV, Position, Radius);
    case Cone:
      return ElSLib::ConeValue(theU, theV, Position, Radius, SemiAngle);
    case Sphere:
      return ElSLib::SphereValue(theU, theV, Position, Radius);
    case Torus:
      return ElSLib::TorusValue(theU, theV, Position, Radius, MinorRadius);
  }
  return gp_Pnt();
}

Standard_Real GeomInt_Analytic::Size() const
{
  Standard_Real aSize = std::max({ 1.0, Radius, MinorRadius, Position.Location().XYZ().Modulus() });
  if (IsTrimmed)
    aSize = std::max({ aSize, finiteOr(U1, 0.0), finiteOr(U2, 0.0), finiteOr(V1, 0.0), finiteOr(V2, 0.0) });
  return aSize;
}

GeomInt_Sweep GeomInt_Sweep::Of(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theFirst,
                                const Standard_Real theLast, const Standard_Real theScale)
{
  GeomInt_Sweep aSweep;
  aSweep.First = theFirst;
  aSweep.Last = theLast;
  aSweep.Scale = theScale;
  if (Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
  {
    aSweep.SweepMode = Unbounded;
    aSweep.NbSamples = 4096;
  }
  else if (theC->IsPeriodic() && theLast - theFirst >= theC->Period() - Precision::PConfusion())
  {
    aSweep.SweepMode = Periodic;
    aSweep.Period = theC->Period();
    aSweep.Last = theFirst + aSweep.Period;
  }
  return aSweep;
}

Standard_Real GeomInt_Sweep::Parameter(const Standard_Integer theIndex) const
{
  const Standard_Real aS = Standard_Real(theIndex) / NbSamples;
  switch (SweepMode)
  {
    case Bounded:
      return theIndex == NbSamples ? Last : First + (Last - First) * aS;
    case Periodic:
      return First + Period * aS;
    case Unbounded:
    {
      // Both ends reach 1e100 and beyond, the samples crowding near the scale.
      const Standard_Real anAngle = (aS - 0.5) * M_PI;
      if (theIndex == 0)
        return -Precision::Infinite();
      if (theIndex == NbSamples)
        return Precision::Infinite();
      return Scale * std::tan(anAngle);
    }
  }
  return First;
}

std::vector<GeomInt_Interval> GeomInt_Runs(const GeomInt_Sweep& theSweep, const GeomInt_Condition& theHolds)
{
  const Standard_Integer aNb = theSweep.NbSteps();
  const Standard_Boolean isUnbounded = theSweep.SweepMode == GeomInt_Sweep::Unbounded;
  // At infinite ends the state is the one just inside them.
  std::vector<char> aStates(aNb + 1);
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Integer j = isUnbounded ? std::max(1, std::min(aNb - 1, i)) : i;
    aStates[i] = theHolds(theSweep.Parameter(j), Standard_False) ? 1 : 0;
  }
  const auto aRefine = [&](const Standard_Integer theI) {
    // The change of state between samples theI and theI + 1.
    if (isUnbounded && theI == 0)
      return -Precision::Infinite();
    if (isUnbounded && theI + 1 == aNb)
      return Precision::Infinite();
    Standard_Real aLo = theSweep.Parameter(theI), aHi = theSweep.Parameter(theI + 1);
    // The exact bound lies a little inside the tolerant one: bracket it with
    // the nearest samples inside that meet it (a sample may fall between
    // the two, a bound at a round parameter meeting a round sample).
    const Standard_Boolean isRising = aStates[theI + 1] != 0;
    Standard_Boolean isStrict = Standard_False;
    for (Standard_Integer k = 0; k < 3 && !isStrict; ++k)
    {
      const Standard_Integer anInside = isRising ? theI + 1 + k : theI - k;
      if (anInside < 0 || anInside > aNb || !aStates[anInside])
        break;
      const Standard_Real aT = theSweep.Parameter(anInside);
      if (theHolds(aT, Standard_True))
      {
        isStrict = Standard_True;
        (isRising ? aHi : aLo) = aT;
      }
    }
    const Standard_Boolean aLoState = !isRising;
    for (int k = 0; k < 100 && aHi - aLo > 1e-15 * (1.0 + std::fabs(aLo)); ++k)
    {
      const Standard_Real aMid = 0.5 * (aLo + aHi);
      (theHolds(aMid, isStrict) == aLoState ? aLo : aHi) = aMid;
    }
    return 0.5 * (aLo + aHi);
  };
  std::vector<GeomInt_Interval> aRuns;
  Standard_Integer i = 0;
  while (i <= aNb)
  {
    if (!aStates[i])
    {
      ++i;
      continue;
    }
    const Standard_Integer aStart = i;
    while (i < aNb && aStates[i + 1])
      ++i;
    const Standard_Real aFirst = aStart == 0 ? theSweep.Parameter(0) : aRefine(aStart - 1);
    const Standard_Real aLast = i == aNb ? theSweep.Parameter(aNb) : aRefine(i);
    aRuns.push_back({ aFirst, aLast, aStart == 0 && i == aNb });
    ++i;
  }
  if (theSweep.SweepMode == GeomInt_Sweep::Periodic && aRuns.size() > 1 && aStates[0] && aStates[aNb])
  {
    // A run across the sweep's start joins the last one, one period on.
    aRuns.back().Last = aRuns.front().Last + theSweep.Period;
    aRuns.erase(aRuns.begin());
  }
  std::vector<GeomInt_Interval> aKept;
  for (const GeomInt_Interval& aRun : aRuns)
    if (aRun.Whole || aRun.Last - aRun.First > Precision::PConfusion())
      aKept.push_back(aRun);
  return aKept;
}

std::vector<quorvane::handle<Geom_Curve>> GeomInt_Pieces(const quorvane::handle<Geom_Curve>& theC,
                                                         const std::vector<GeomInt_Interval>& theIntervals)
{
  std::vector<quorvane::handle<Geom_Curve>> aPieces;
  for (const GeomInt_Interval& anInterval : theIntervals)
  {
    if (anInterval.Whole)
      aPieces.push_back(theC);
    else
      aPieces.push_back(new Geom_TrimmedCurve(theC, anInterval.First, anInterval.Last, Standard_True, Standard_False));
  }
  return aPieces;
}
