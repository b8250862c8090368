#include <ShapeAnalysis_Curve.hxx>

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  bool isFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  //! Whether every point lies within theTol of the plane through the first
  //! one across theNormal (unit): their spread along it is at most 2 theTol,
  //! the plane being taken through the middle.
  bool withinPlane(const std::vector<gp_XYZ>& thePoints, const gp_XYZ& theNormal, const Standard_Real theTol)
  {
    Standard_Real aMin = RealLast(), aMax = -RealLast();
    for (const gp_XYZ& p : thePoints)
    {
      const Standard_Real h = p.Dot(theNormal);
      aMin = std::min(aMin, h);
      aMax = std::max(aMax, h);
    }
    return aMax - aMin <= 2.0 * theTol;
  }

  //! The plane test of a set of points; a null theNormal receives the normal found.
  Standard_Boolean planarPoints(const std::vector<gp_XYZ>& thePoints, gp_XYZ& theNormal, const Standard_Real theTol)
  {
    for (const gp_XYZ& p : thePoints)
      if (!isFinite(p))
        return Standard_False;
    if (theNormal.Modulus() > gp::Resolution())
      return withinPlane(thePoints, theNormal.Normalized(), theTol);
    if (thePoints.size() < 3)
      return Standard_True;
    // A well-spread triangle: the two points farthest apart, then the one farthest from their line.
    auto farthestFrom = [&](const gp_XYZ& theP) {
      size_t aBest = 0;
      for (size_t i = 1; i < thePoints.size(); ++i)
        if ((thePoints[i] - theP).SquareModulus() > (thePoints[aBest] - theP).SquareModulus())
          aBest = i;
      return aBest;
    };
    const gp_XYZ A = thePoints[farthestFrom(thePoints.front())];
    const gp_XYZ B = thePoints[farthestFrom(A)];
    const gp_XYZ aAB = B - A;
    if (aAB.Modulus() <= theTol)
      return Standard_True; // all in one point
    const gp_XYZ aDir = aAB.Normalized();
    size_t aC = 0;
    Standard_Real aFar = -1.0;
    for (size_t i = 0; i < thePoints.size(); ++i)
    {
      const Standard_Real d = (thePoints[i] - A).Crossed(aDir).Modulus();
      if (d > aFar)
      {
        aFar = d;
        aC = i;
      }
    }
    if (aFar <= theTol)
      return Standard_True; // on a line: any plane through it
    const gp_XYZ N = aAB.Crossed(thePoints[aC] - A).Normalized();
    if (!withinPlane(thePoints, N, theTol))
      return Standard_False;
    theNormal = N;
    return Standard_True;
  }

  //! 23 points on each interval of C2 continuity of theC over its range (finite).
  std::vector<gp_XYZ> samples(const Adaptor3d_Curve& theC)
  {
    const Standard_Integer n = theC.NbIntervals(GeomAbs_C2);
    TColStd_Array1OfReal aT(1, n + 1);
    theC.Intervals(aT, GeomAbs_C2);
    std::vector<gp_XYZ> aPoints;
    for (Standard_Integer i = 1; i <= n; ++i)
      for (int k = 0; k < 23; ++k)
        aPoints.push_back(theC.Value(aT(i) + (aT(i + 1) - aT(i)) * k / 22.0).XYZ());
    return aPoints;
  }

  Standard_Boolean planarAdaptor(const Adaptor3d_Curve& theC, gp_XYZ& theNormal, const Standard_Real theTol)
  {
    const Standard_Boolean aGiven = theNormal.Modulus() > gp::Resolution();
    const Standard_Boolean aBounded =
      !Precision::IsInfinite(theC.FirstParameter()) && !Precision::IsInfinite(theC.LastParameter());
    switch (theC.GetType())
    {
      case GeomAbs_Line: {
        if (!aGiven)
          return Standard_True;
        const Standard_Real aCos = std::fabs(theC.Line().Direction().XYZ().Dot(theNormal.Normalized()));
        return aBounded ? aCos * (theC.LastParameter() - theC.FirstParameter()) <= 2.0 * theTol
                        : aCos <= Precision::Angular();
      }
      case GeomAbs_Circle:
      case GeomAbs_Ellipse: {
        const gp_Ax2 A = theC.GetType() == GeomAbs_Circle ? theC.Circle().Position() : theC.Ellipse().Position();
        const Standard_Real a = theC.GetType() == GeomAbs_Circle ? theC.Circle().Radius() : theC.Ellipse().MajorRadius();
        const Standard_Real b = theC.GetType() == GeomAbs_Circle ? a : theC.Ellipse().MinorRadius();
        if (!aGiven)
        {
          theNormal = A.Direction().XYZ();
          return Standard_True;
        }
        // The largest height of the conic over the plane through its centre.
        const gp_XYZ N = theNormal.Normalized();
        return std::hypot(a * N.Dot(A.XDirection().XYZ()), b * N.Dot(A.YDirection().XYZ())) <= theTol;
      }
      case GeomAbs_Hyperbola:
      case GeomAbs_Parabola: {
        const gp_Dir Z = theC.GetType() == GeomAbs_Hyperbola ? theC.Hyperbola().Axis().Direction()
                                                              : theC.Parabola().Axis().Direction();
        if (!aGiven)
        {
          theNormal = Z.XYZ();
          return Standard_True;
        }
        if (aBounded)
          return planarPoints(samples(theC), theNormal, theTol);
        return Z.XYZ().Crossed(theNormal.Normalized()).Modulus() <= Precision::Angular();
      }
      case GeomAbs_BezierCurve:
      case GeomAbs_BSplineCurve: {
        std::vector<gp_XYZ> aPoles;
        if (theC.GetType() == GeomAbs_BezierCurve)
        {
          const auto aB = theC.Bezier();
          for (Standard_Integer i = 1; i <= aB->NbPoles(); ++i)
            aPoles.push_back(aB->Pole(i).XYZ());
        }
        else
        {
          const auto aB = theC.BSpline();
          for (Standard_Integer i = 1; i <= aB->NbPoles(); ++i)
            aPoles.push_back(aB->Pole(i).XYZ());
        }
        return planarPoints(aPoles, theNormal, theTol);
      }
      case GeomAbs_OffsetCurve: {
        // An offset of a curve in a plane across its direction stays in that plane.
        const auto anOffset = theC.OffsetCurve();
        const gp_XYZ V = anOffset->Direction().XYZ();
        gp_XYZ aBasisNormal = aGiven ? theNormal : V;
        if (V.Crossed(aBasisNormal.Normalized()).Modulus() <= Precision::Angular()
            && planarAdaptor(GeomAdaptor_Curve(anOffset->BasisCurve(), theC.FirstParameter(), theC.LastParameter()),
                             aBasisNormal, theTol))
        {
          if (!aGiven)
            theNormal = V;
          return Standard_True;
        }
        break;
      }
      default: break;
    }
    if (!aBounded)
      return Standard_False;
    return planarPoints(samples(theC), theNormal, theTol);
  }
}

Standard_Real ShapeAnalysis_Curve::Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Boolean theAdjustToEnds)
{
  if (theC3D.IsNull())
    return RealLast();
  return Project(GeomAdaptor_Curve(theC3D), theP3D, thePreci, theProj, theParam, theAdjustToEnds);
}

Standard_Real ShapeAnalysis_Curve::Project(const quorvane::handle<Geom_Curve>& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Real theCf, const Standard_Real theCl,
                                           const Standard_Boolean theAdjustToEnds)
{
  if (theC3D.IsNull() || std::isnan(theCf) || std::isnan(theCl))
    return RealLast();
  return Project(GeomAdaptor_Curve(theC3D, std::min(theCf, theCl), std::max(theCf, theCl)), theP3D, thePreci,
                 theProj, theParam, theAdjustToEnds);
}

Standard_Real ShapeAnalysis_Curve::Project(const Adaptor3d_Curve& theC3D, const gp_Pnt& theP3D,
                                           const Standard_Real thePreci, gp_Pnt& theProj, Standard_Real& theParam,
                                           const Standard_Boolean theAdjustToEnds)
{
  if (!isFinite(theP3D.XYZ()))
    return RealLast();
  try
  {
    const Standard_Real f = theC3D.FirstParameter(), l = theC3D.LastParameter();
    Extrema_ExtPC anExt;
    anExt.Initialize(theC3D, f, l, Precision::PConfusion());
    anExt.PerformNearest(theP3D);
    if (!anExt.IsDone() || anExt.NbExt() == 0)
      return RealLast();
    Standard_Real t = anExt.Point(1).Parameter();
    gp_Pnt aProj = anExt.Point(1).Value();
    if (theAdjustToEnds && !Precision::IsInfinite(f) && !Precision::IsInfinite(l))
    {
      const Standard_Real aTol = std::isfinite(thePreci) && thePreci > 0.0 ? thePreci : 0.0;
      const bool aNearF = aProj.Distance(theC3D.Value(f)) <= aTol, aNearL = aProj.Distance(theC3D.Value(l)) <= aTol;
      // On a closed curve both ends qualify: the one nearer in parameter.
      if (aNearF && (!aNearL || t - f <= l - t))
        t = f;
      else if (aNearL)
        t = l;
      if (aNearF || aNearL)
        aProj = theC3D.Value(t);
    }
    if (!isFinite(aProj.XYZ()))
      return RealLast();
    theProj = aProj;
    theParam = t;
    return aProj.Distance(theP3D);
  }
  catch (const Standard_Failure&)
  {
    return RealLast();
  }
}

Standard_Boolean ShapeAnalysis_Curve::ValidateRange(const quorvane::handle<Geom_Curve>& theCurve,
                                                    Standard_Real& theFirst, Standard_Real& theLast,
                                                    const Standard_Real thePrec)
{
  if (theCurve.IsNull() || std::isnan(theFirst) || std::isnan(theLast) || std::isnan(thePrec))
    return Standard_False;
  try
  {
    const Standard_Real cf = theCurve->FirstParameter(), cl = theCurve->LastParameter();
    Standard_Real f = theFirst, l = theLast;
    if (theCurve->IsPeriodic())
    {
      if (Precision::IsInfinite(f) || Precision::IsInfinite(l))
        return Standard_False;
      const Standard_Real T = theCurve->Period();
      const bool anEqual = std::fabs(l - f) <= Precision::PConfusion();
      f += ShapeAnalysis::AdjustToPeriod(f, cf, cf + T);
      // theLast into (first, first + period]: equal ends give the whole period.
      l += ShapeAnalysis::AdjustToPeriod(l, f, f + T);
      if (anEqual || l <= f)
        l = f + T;
      theFirst = f;
      theLast = l;
      return Standard_True;
    }
    const GeomAdaptor_Curve C(theCurve);
    const Standard_Real aPrec = thePrec > 0.0 ? thePrec : Precision::Confusion();
    const Standard_Real aPTol = std::max(C.Resolution(aPrec), Precision::PConfusion());
    const Standard_Boolean aClosed = theCurve->IsClosed();
    if (f > l)
    {
      if (!aClosed)
        return Standard_False;
      // A closed curve: an end lying at the far end of the range goes to the near one.
      if (C.Value(f).Distance(C.Value(cl)) <= aPrec && cf < l)
        f = cf;
      else if (C.Value(l).Distance(C.Value(cf)) <= aPrec && f < cl)
        l = cl;
      else
        return Standard_False;
    }
    // Ends beyond the range by at most the precision come onto it.
    if (f < cf)
    {
      if (cf - f > aPTol)
        return Standard_False;
      f = cf;
    }
    if (l > cl)
    {
      if (l - cl > aPTol)
        return Standard_False;
      l = cl;
    }
    if (f > cl || l < cf)
      return Standard_False;
    if (l - f <= Precision::PConfusion())
    {
      // Equal ends: the whole range of a closed curve when they sit at its ends.
      const bool anAtEnd = std::fabs(f - cf) <= aPTol || std::fabs(f - cl) <= aPTol;
      if (!aClosed || !anAtEnd || Precision::IsInfinite(cf) || Precision::IsInfinite(cl))
        return Standard_False;
      f = cf;
      l = cl;
    }
    theFirst = f;
    theLast = l;
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
}

Standard_Boolean ShapeAnalysis_Curve::IsPlanar(const quorvane::handle<Geom_Curve>& theCurve, gp_XYZ& theNormal,
                                               const Standard_Real thePreci)
{
  if (theCurve.IsNull() || !isFinite(theNormal))
    return Standard_False;
  const Standard_Real aTol = thePreci > 0.0 ? thePreci : Precision::Confusion();
  try
  {
    gp_XYZ aNormal = theNormal;
    if (!planarAdaptor(GeomAdaptor_Curve(theCurve), aNormal, aTol))
      return Standard_False;
    theNormal = aNormal;
    return Standard_True;
  }
  catch (const Standard_Failure&)
  {
    return Standard_False;
  }
}

Standard_Boolean ShapeAnalysis_Curve::IsPlanar(const TColgp_Array1OfPnt& thePoints, gp_XYZ& theNormal,
                                               const Standard_Real thePreci)
{
  if (!isFinite(theNormal))
    return Standard_False;
  std::vector<gp_XYZ> aPoints;
  aPoints.reserve(size_t(thePoints.Length()));
  for (const gp_Pnt& p : thePoints)
    aPoints.push_back(p.XYZ());
  gp_XYZ aNormal = theNormal;
  if (!planarPoints(aPoints, aNormal, thePreci > 0.0 ? thePreci : Precision::Confusion()))
    return Standard_False;
  theNormal = aNormal;
  return Standard_True;
}
