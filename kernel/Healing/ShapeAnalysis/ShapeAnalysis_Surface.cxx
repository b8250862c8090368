#include <ShapeAnalysis_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! Samples of the closure and singularity tests along an iso.
  constexpr int THE_ISO_SAMPLES = 23;

  bool isFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! The range sampled along a direction: unbounded ends are replaced by a
  //! unit step from the other end (a whole unit around 0 when both are).
  void sampledRange(Standard_Real& theA, Standard_Real& theB)
  {
    const bool anInfA = Precision::IsInfinite(theA), anInfB = Precision::IsInfinite(theB);
    if (anInfA && anInfB)
    {
      theA = -1.0;
      theB = 1.0;
    }
    else if (anInfA)
      theA = theB - 1.0;
    else if (anInfB)
      theB = theA + 1.0;
  }

  //! Whether the iso along u (theAlongU) or v collapses where the surface has
  //! the derivatives theSu, theSv: its derivative times its parameter range
  //! vanishes against the other direction's, so that a direction's
  //! parameterisation decides nothing; an unbounded iso is never a point.
  bool collapsedIso(const Geom_Surface& theS, const gp_Vec& theSu, const gp_Vec& theSv, const bool theAlongU)
  {
    Standard_Real u1, u2, v1, v2;
    theS.Bounds(u1, u2, v1, v2);
    auto extent = [&](const bool theU) {
      if (theU ? theS.IsUPeriodic() : theS.IsVPeriodic())
        return theU ? theS.UPeriod() : theS.VPeriod();
      const Standard_Real a = theU ? u1 : v1, b = theU ? u2 : v2;
      return Precision::IsInfinite(a) || Precision::IsInfinite(b) ? -1.0 : b - a;
    };
    const Standard_Real aC = extent(theAlongU), anO = extent(!theAlongU);
    if (aC < 0.0)
      return false;
    const Standard_Real a = (theAlongU ? theSu : theSv).Magnitude() * aC;
    const Standard_Real b = (theAlongU ? theSv : theSu).Magnitude() * (anO < 0.0 ? 1.0 : anO);
    return a <= 1.0e-10 * b;
  }
}

ShapeAnalysis_Surface::ShapeAnalysis_Surface(const quorvane::handle<Geom_Surface>& theS)
{
  Init(theS);
}

void ShapeAnalysis_Surface::Init(const quorvane::handle<Geom_Surface>& theS)
{
  mySurf = theS;
  myAdSur.Nullify();
  myExtrema.reset();
  myGap = 0.0;
  myUCloseVal = myVCloseVal = -1.0;
  myUGap = myVGap = -1.0;
  mySingDone = Standard_False;
  mySingular.clear();
  myActive.clear();
}

const quorvane::handle<GeomAdaptor_HSurface>& ShapeAnalysis_Surface::Adaptor3d()
{
  if (myAdSur.IsNull() && !mySurf.IsNull())
    myAdSur = new GeomAdaptor_HSurface(mySurf);
  return myAdSur;
}

void ShapeAnalysis_Surface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                   Standard_Real& theV2) const
{
  if (mySurf.IsNull())
  {
    theU1 = theU2 = theV1 = theV2 = 0.0;
    return;
  }
  mySurf->Bounds(theU1, theU2, theV1, theV2);
}

gp_Pnt ShapeAnalysis_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  if (mySurf.IsNull())
    throw Standard_NullObject("ShapeAnalysis_Surface: no surface");
  return mySurf->Value(theU, theV);
}

gp_Pnt ShapeAnalysis_Surface::Value(const gp_Pnt2d& theP2d) const
{
  return Value(theP2d.X(), theP2d.Y());
}

Extrema_ExtPS& ShapeAnalysis_Surface::extrema()
{
  if (!myExtrema)
  {
    myExtrema.reset(new Extrema_ExtPS());
    if (!Adaptor3d().IsNull())
    {
      const Adaptor3d_Surface& S = myAdSur->Surface();
      myExtrema->Initialize(S, S.FirstUParameter(), S.LastUParameter(), S.FirstVParameter(), S.LastVParameter(),
                            Precision::PConfusion(), Precision::PConfusion());
    }
  }
  return *myExtrema;
}

gp_Pnt2d ShapeAnalysis_Surface::ValueOfUV(const gp_Pnt& theP3D, const Standard_Real thePreci)
{
  myGap = RealLast();
  if (mySurf.IsNull() || !isFinite(theP3D.XYZ()))
    return gp_Pnt2d(0.0, 0.0);
  Extrema_ExtPS& anExt = extrema();
  anExt.PerformNearest(theP3D, thePreci);
  if (!anExt.IsDone() || anExt.NbExt() == 0)
    return gp_Pnt2d(0.0, 0.0);
  Standard_Real u = 0.0, v = 0.0;
  anExt.Point(1).Parameter(u, v);
  myGap = std::sqrt(anExt.SquareDistance(1));
  return gp_Pnt2d(u, v);
}

gp_Pnt2d ShapeAnalysis_Surface::NextValueOfUV(const gp_Pnt2d& thePrev, const gp_Pnt& theP3D,
                                              const Standard_Real thePreci, const Standard_Real theMaxPreci)
{
  if (mySurf.IsNull() || !isFinite(theP3D.XYZ()))
  {
    myGap = RealLast();
    return gp_Pnt2d(0.0, 0.0);
  }
  if (!std::isfinite(thePrev.X()) || !std::isfinite(thePrev.Y()))
    return ValueOfUV(theP3D, thePreci);
  Standard_Real u = thePrev.X(), v = thePrev.Y();
  const Standard_Boolean aConverged = extrema().LocalMinimum(theP3D, u, v);
  Standard_Real aDist = RealLast();
  try
  {
    aDist = mySurf->Value(u, v).Distance(theP3D);
  }
  catch (const Standard_Failure&)
  {
    // no point there (an offset without a normal): the global search decides
  }
  if (!std::isfinite(aDist))
    aDist = RealLast();
  const Standard_Real aLimit = theMaxPreci > 0.0 ? theMaxPreci : thePreci;
  if (!aConverged || !(aDist <= aLimit))
  {
    const gp_Pnt2d aGlobal = ValueOfUV(theP3D, thePreci);
    if (myGap < aDist || (!aConverged && myGap < RealLast()))
    {
      u = aGlobal.X();
      v = aGlobal.Y();
      aDist = myGap;
      // The free parameter of a pole or an apex follows the path.
      gp_Pnt P;
      gp_Vec Su, Sv;
      try
      {
        mySurf->D1(u, v, P, Su, Sv);
        if (collapsedIso(*mySurf, Su, Sv, true))
          u = thePrev.X();
        else if (collapsedIso(*mySurf, Su, Sv, false))
          v = thePrev.Y();
      }
      catch (const Standard_Failure&)
      {
        // no derivatives there: the global answer stands
      }
    }
  }
  // Periodic directions next to the previous point: a path crossing a seam runs on.
  if (mySurf->IsUPeriodic())
    u += ShapeAnalysis::AdjustByPeriod(u, thePrev.X(), mySurf->UPeriod());
  if (mySurf->IsVPeriodic())
    v += ShapeAnalysis::AdjustByPeriod(v, thePrev.Y(), mySurf->VPeriod());
  myGap = aDist;
  return gp_Pnt2d(u, v);
}

Standard_Real ShapeAnalysis_Surface::closeGap(const Standard_Boolean theAlongU)
{
  Standard_Real& aGap = theAlongU ? myUGap : myVGap;
  if (aGap >= 0.0)
    return aGap;
  aGap = Precision::Infinite();
  if (mySurf.IsNull())
    return aGap;
  if (theAlongU ? mySurf->IsUPeriodic() : mySurf->IsVPeriodic())
    return aGap = 0.0;
  Standard_Real u1, u2, v1, v2;
  mySurf->Bounds(u1, u2, v1, v2);
  Standard_Real a = theAlongU ? u1 : v1, b = theAlongU ? u2 : v2;
  if (Precision::IsInfinite(a) || Precision::IsInfinite(b))
    return aGap;
  Standard_Real c = theAlongU ? v1 : u1, d = theAlongU ? v2 : u2;
  sampledRange(c, d);
  try
  {
    Standard_Real aMax = 0.0;
    for (int i = 0; i < THE_ISO_SAMPLES; ++i)
    {
      const Standard_Real t = c + (d - c) * i / (THE_ISO_SAMPLES - 1);
      const Standard_Real aD = theAlongU ? mySurf->Value(a, t).Distance(mySurf->Value(b, t))
                                         : mySurf->Value(t, a).Distance(mySurf->Value(t, b));
      if (!std::isfinite(aD))
        return aGap;
      aMax = std::max(aMax, aD);
    }
    aGap = aMax;
  }
  catch (const Standard_Failure&)
  {
    aGap = Precision::Infinite();
  }
  return aGap;
}

Standard_Boolean ShapeAnalysis_Surface::IsUClosed(const Standard_Real thePreci)
{
  myUCloseVal = closeGap(Standard_True);
  return myUCloseVal <= (thePreci < 0.0 ? Precision::Confusion() : thePreci) && !Precision::IsInfinite(myUCloseVal);
}

Standard_Boolean ShapeAnalysis_Surface::IsVClosed(const Standard_Real thePreci)
{
  myVCloseVal = closeGap(Standard_False);
  return myVCloseVal <= (thePreci < 0.0 ? Precision::Confusion() : thePreci) && !Precision::IsInfinite(myVCloseVal);
}

void ShapeAnalysis_Surface::singularities()
{
  if (mySingDone)
    return;
  mySingDone = Standard_True;
  if (mySurf.IsNull())
    return;
  Standard_Real u1, u2, v1, v2;
  mySurf->Bounds(u1, u2, v1, v2);
  try
  {
    // The boundary isos: u first, u last, v first, v last.
    for (int k = 0; k < 4; ++k)
    {
      const bool anUIso = k < 2;
      const Standard_Real c = k == 0 ? u1 : k == 1 ? u2 : k == 2 ? v1 : v2;
      const Standard_Real a = anUIso ? v1 : u1, b = anUIso ? v2 : u2;
      if (Precision::IsInfinite(c) || Precision::IsInfinite(a) || Precision::IsInfinite(b))
        continue;
      gp_XYZ aSum(0, 0, 0);
      std::vector<gp_XYZ> aPoints;
      for (int i = 0; i < THE_ISO_SAMPLES; ++i)
      {
        const Standard_Real t = a + (b - a) * i / (THE_ISO_SAMPLES - 1);
        const gp_XYZ p = (anUIso ? mySurf->Value(c, t) : mySurf->Value(t, c)).XYZ();
        if (!isFinite(p))
          return;
        aPoints.push_back(p);
        aSum += p;
      }
      const gp_XYZ aCentre = aSum / THE_ISO_SAMPLES;
      Standard_Real anExtent = 0.0;
      for (const gp_XYZ& p : aPoints)
        anExtent = std::max(anExtent, (p - aCentre).Modulus());
      mySingular.push_back({anExtent, gp_Pnt(aCentre), anUIso ? gp_Pnt2d(c, a) : gp_Pnt2d(a, c),
                            anUIso ? gp_Pnt2d(c, b) : gp_Pnt2d(b, c), a, b, anUIso});
    }
    // Points of the axis inside the bounds: a cone's apex, the axis points of a torus.
    quorvane::handle<Geom_Surface> aBasis = mySurf;
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
      aBasis = aTrimmed->BasisSurface();
    auto addInside = [&](const Standard_Real v, const Standard_Real theExtent, const gp_Pnt& theP) {
      if (Precision::IsInfinite(u1) || Precision::IsInfinite(u2))
        return;
      const Standard_Real aTol = Precision::PConfusion();
      if (v <= v1 + aTol || v >= v2 - aTol)
        return; // a boundary iso, counted above
      if (!isFinite(theP.XYZ()) || !std::isfinite(v) || !std::isfinite(theExtent))
        return; // a placement of NaN has no point to offer
      mySingular.push_back({theExtent, theP, gp_Pnt2d(u1, v), gp_Pnt2d(u2, v), u1, u2, Standard_False});
    };
    if (const auto aCone = quorvane::handle<Geom_ConicalSurface>::DownCast(aBasis))
      addInside(-aCone->RefRadius() / std::sin(aCone->SemiAngle()), 0.0, aCone->Apex());
    else if (const auto aTorus = quorvane::handle<Geom_ToroidalSurface>::DownCast(aBasis))
    {
      const Standard_Real R = aTorus->MajorRadius(), r = aTorus->MinorRadius();
      // The parallel of least radius |R + r cos v|: zero where the tube reaches the axis.
      const Standard_Real a = r > R ? std::acos(-R / r) : M_PI;
      for (Standard_Real v : {a, 2.0 * M_PI - a})
      {
        Standard_Real w = v + ShapeAnalysis::AdjustToPeriod(v, v1, v1 + 2.0 * M_PI);
        const gp_Ax3& A = aTorus->Position();
        const gp_Pnt P(A.Location().XYZ() + A.Direction().XYZ() * (r * std::sin(v)));
        addInside(w, std::fabs(R + r * std::cos(v)), P);
        if (a == M_PI)
          break;
      }
    }
  }
  catch (const Standard_Failure&)
  {
    mySingular.clear();
  }
}

Standard_Integer ShapeAnalysis_Surface::NbSingularities(const Standard_Real thePreci)
{
  singularities();
  myActive.clear();
  for (const Singular& s : mySingular)
    if (s.Extent <= thePreci)
      myActive.push_back(s);
  return Standard_Integer(myActive.size());
}

std::vector<ShapeAnalysis_Surface::Pole> ShapeAnalysis_Surface::Poles(const Standard_Real thePreci)
{
  std::vector<Pole> aPoles;
  const Standard_Integer aNb = NbSingularities(thePreci);
  for (Standard_Integer k = 1; k <= aNb; ++k)
  {
    Standard_Real anExtent = 0.0, aPar1 = 0.0, aPar2 = 0.0;
    gp_Pnt aP;
    gp_Pnt2d aUV1, aUV2;
    Standard_Boolean anUIso = Standard_False;
    if (Singularity(k, anExtent, aP, aUV1, aUV2, aPar1, aPar2, anUIso))
      aPoles.push_back({aP, std::max(anExtent, thePreci), anUIso});
  }
  return aPoles;
}

Standard_Boolean ShapeAnalysis_Surface::Singularity(const Standard_Integer theNum, Standard_Real& thePreci,
                                                    gp_Pnt& theP3d, gp_Pnt2d& theFirstP2d, gp_Pnt2d& theLastP2d,
                                                    Standard_Real& theFirstPar, Standard_Real& theLastPar,
                                                    Standard_Boolean& theUIsoDeg)
{
  if (theNum < 1 || theNum > Standard_Integer(myActive.size()))
    return Standard_False;
  const Singular& s = myActive[size_t(theNum - 1)];
  thePreci = s.Extent;
  theP3d = s.P3d;
  theFirstP2d = s.First;
  theLastP2d = s.Last;
  theFirstPar = s.FirstPar;
  theLastPar = s.LastPar;
  theUIsoDeg = s.UIso;
  return Standard_True;
}
