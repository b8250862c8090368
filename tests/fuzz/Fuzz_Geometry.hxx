#ifndef Fuzz_Geometry_HeaderFile
#define Fuzz_Geometry_HeaderFile

// Curves, surfaces and points decoded from any bytes, fed to the projection,
// inversion and extrema searches: answers must be finite, within the bounds
// and the caps, and agree with the geometry they name. Shared by the fuzz
// target and the replay of its corpus in the test suite.

#include "Fuzz_BSpline.hxx"

#include <Extrema_ExtPS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Fuzz_Geometry
{
  using Fuzz_BSpline::Reader;

  //! Stops the run as a crash, naming the broken promise.
  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }

  inline bool IsFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  // Every value is read in its own statement: the order of a call's
  // arguments is unspecified, and a seed must decode alike under every compiler.

  //! Three values around theBase, in order.
  inline gp_XYZ ReadXYZ(Reader& theR, const gp_XYZ& theBase = gp_XYZ())
  {
    const double x = theR.Real(theBase.X());
    const double y = theR.Real(theBase.Y());
    const double z = theR.Real(theBase.Z());
    return gp_XYZ(x, y, z);
  }

  //! Two values around their bases, in order.
  inline std::pair<double, double> ReadPair(Reader& theR, const double theBase1, const double theBase2)
  {
    const double a = theR.Real(theBase1);
    const double b = theR.Real(theBase2);
    return {a, b};
  }

  inline bool HasNaN(const gp_XYZ& theP)
  {
    return std::isnan(theP.X()) || std::isnan(theP.Y()) || std::isnan(theP.Z());
  }

  //! Within the largest model (Precision::Infinite()): beyond it square
  //! distances overflow, and an infinite distance is the honest answer.
  inline bool IsModelSized(const gp_XYZ& theP)
  {
    return IsFinite(theP) && std::fabs(theP.X()) < 1.0e100 && std::fabs(theP.Y()) < 1.0e100
           && std::fabs(theP.Z()) < 1.0e100;
  }

  //! A distance from theP to theQ: never NaN or negative, finite between model-sized points.
  inline bool IsDistance(const double theD, const gp_Pnt& theP, const gp_Pnt& theQ)
  {
    return theD >= 0.0 && (std::isfinite(theD) || !IsModelSized(theP.XYZ()) || !IsModelSized(theQ.XYZ()));
  }

  //! A placement: an origin and two directions (a null or parallel pair is refused by gp).
  inline gp_Ax3 ReadAxes(Reader& theR)
  {
    const gp_Pnt anO(ReadXYZ(theR));
    const gp_Dir aN(ReadXYZ(theR, gp_XYZ(0.0, 0.0, 1.0)));
    const gp_Dir aX(ReadXYZ(theR, gp_XYZ(1.0, 0.0, 0.0)));
    return gp_Ax3(anO, aN, aX);
  }

  inline gp_Ax2 ReadAx2(Reader& theR)
  {
    return ReadAxes(theR).Ax2();
  }

  inline quorvane::handle<Geom_BSplineCurve> ReadBSplineCurve(Reader& theR, const bool thePeriodic,
                                                             const bool theRational)
  {
    const Fuzz_BSpline::Knots k = Fuzz_BSpline::ReadKnots(theR, thePeriodic);
    TColgp_Array1OfPnt P(1, k.NbPoles);
    Fuzz_BSpline::ReadPoints(theR, P);
    if (!theRational)
      return new Geom_BSplineCurve(P, k.Values, k.Mults, k.Degree, k.Periodic);
    TColStd_Array1OfReal W(1, k.NbPoles);
    Fuzz_BSpline::ReadWeights(theR, W);
    return new Geom_BSplineCurve(P, W, k.Values, k.Mults, k.Degree, k.Periodic);
  }

  //! A curve of any kind; conics and splines may be trimmed or offset.
  inline quorvane::handle<Geom_Curve> ReadCurve(Reader& theR, const int theKind, const std::uint8_t theFlags)
  {
    quorvane::handle<Geom_Curve> C;
    switch (theKind)
    {
      case 0: {
        const gp_Pnt anO(ReadXYZ(theR));
        C = new Geom_Line(anO, gp_Dir(ReadXYZ(theR, gp_XYZ(1.0, 0.0, 0.0))));
        break;
      }
      case 1: {
        const gp_Ax2 A = ReadAx2(theR);
        C = new Geom_Circle(A, theR.Real(2.0));
        break;
      }
      case 2: {
        const gp_Ax2 A = ReadAx2(theR);
        const auto R = ReadPair(theR, 3.0, 1.0);
        C = new Geom_Ellipse(A, R.first, R.second);
        break;
      }
      case 3: {
        const gp_Ax2 A = ReadAx2(theR);
        const auto R = ReadPair(theR, 2.0, 1.0);
        C = new Geom_Hyperbola(A, R.first, R.second);
        break;
      }
      case 4: {
        const gp_Ax2 A = ReadAx2(theR);
        C = new Geom_Parabola(A, theR.Real(1.0));
        break;
      }
      case 5: C = ReadBSplineCurve(theR, (theFlags & 1) != 0, (theFlags & 2) != 0); break;
      default: {
        TColgp_Array1OfPnt P(1, 1 + theR.Byte() % 26);
        Fuzz_BSpline::ReadPoints(theR, P);
        C = new Geom_BezierCurve(P);
        break;
      }
    }
    if (theFlags & 4)
    {
      const double d = theR.Real(0.0);
      C = new Geom_OffsetCurve(C, d, gp_Dir(ReadXYZ(theR, gp_XYZ(0.0, 0.0, 1.0))));
    }
    if (theFlags & 8)
    {
      const auto T = ReadPair(theR, std::max(C->FirstParameter(), -50.0), std::min(C->LastParameter(), 50.0));
      C = new Geom_TrimmedCurve(C, T.first, T.second);
    }
    return C;
  }

  //! A surface of any kind; some are trimmed or offset.
  inline quorvane::handle<Geom_Surface> ReadSurface(Reader& theR, const int theKind, const std::uint8_t theFlags)
  {
    quorvane::handle<Geom_Surface> S;
    switch (theKind)
    {
      case 0: S = new Geom_Plane(ReadAxes(theR)); break;
      case 1: {
        const gp_Ax3 A = ReadAxes(theR);
        S = new Geom_CylindricalSurface(A, theR.Real(2.0));
        break;
      }
      case 2: {
        const gp_Ax3 A = ReadAxes(theR);
        const auto R = ReadPair(theR, 0.5, 1.0);
        S = new Geom_ConicalSurface(A, R.first / 8.0, R.second);
        break;
      }
      case 3: {
        const gp_Ax3 A = ReadAxes(theR);
        S = new Geom_SphericalSurface(A, theR.Real(2.0));
        break;
      }
      case 4: {
        // minor radii past the major one give tori that pass through their axis
        const gp_Ax3 A = ReadAxes(theR);
        const auto R = ReadPair(theR, 3.0, 1.0);
        S = new Geom_ToroidalSurface(A, R.first, R.second);
        break;
      }
      case 5: {
        const Fuzz_BSpline::Knots ku = Fuzz_BSpline::ReadKnots(theR, (theFlags & 1) != 0);
        const Fuzz_BSpline::Knots kv = Fuzz_BSpline::ReadKnots(theR, (theFlags & 2) != 0);
        if (ku.NbPoles > 30 || kv.NbPoles > 30)
          return nullptr;
        TColgp_Array2OfPnt P(1, ku.NbPoles, 1, kv.NbPoles);
        Fuzz_BSpline::ReadPoints(theR, P);
        S = new Geom_BSplineSurface(P, ku.Values, kv.Values, ku.Mults, kv.Mults, ku.Degree, kv.Degree, ku.Periodic,
                                    kv.Periodic);
        break;
      }
      case 6: {
        const int aNbU = 1 + theR.Byte() % 16;
        TColgp_Array2OfPnt P(1, aNbU, 1, 1 + theR.Byte() % 16);
        Fuzz_BSpline::ReadPoints(theR, P);
        S = new Geom_BezierSurface(P);
        break;
      }
      case 7: {
        const int aKind = 1 + theR.Byte() % 6;
        const quorvane::handle<Geom_Curve> aMeridian = ReadCurve(theR, aKind, theR.Byte() & 3);
        S = new Geom_SurfaceOfRevolution(aMeridian, ReadAxes(theR).Axis());
        break;
      }
      default: {
        const int aKind = 1 + theR.Byte() % 6;
        const quorvane::handle<Geom_Curve> aBase = ReadCurve(theR, aKind, theR.Byte() & 3);
        S = new Geom_SurfaceOfLinearExtrusion(aBase, gp_Dir(ReadXYZ(theR, gp_XYZ(0.0, 0.0, 1.0))));
        break;
      }
    }
    if (theFlags & 4)
      S = new Geom_OffsetSurface(S, theR.Real(0.0));
    if (theFlags & 8)
    {
      double u1, u2, v1, v2;
      S->Bounds(u1, u2, v1, v2);
      auto clip = [](const double x) { return std::max(-50.0, std::min(50.0, x)); };
      const auto U = ReadPair(theR, clip(u1), clip(u2));
      const auto V = ReadPair(theR, clip(v1), clip(v2));
      S = new Geom_RectangularTrimmedSurface(S, U.first, U.second, V.first, V.second);
    }
    return S;
  }

  //! The point of theC at theT, or NaN where it has none (an offset curve or
  //! surface without a normal there raises): the harness's own reads, which
  //! its checks skip when not finite.
  inline gp_Pnt ValueOf(const quorvane::handle<Geom_Curve>& theC, const double theT)
  {
    try
    {
      return theC->Value(theT);
    }
    catch (const Standard_Failure&)
    {
      const double aNaN = std::numeric_limits<double>::quiet_NaN();
      return gp_Pnt(aNaN, aNaN, aNaN);
    }
  }

  inline gp_Pnt ValueOf(const quorvane::handle<Geom_Surface>& theS, const double theU, const double theV)
  {
    try
    {
      return theS->Value(theU, theV);
    }
    catch (const Standard_Failure&)
    {
      const double aNaN = std::numeric_limits<double>::quiet_NaN();
      return gp_Pnt(aNaN, aNaN, aNaN);
    }
  }

  //! Within [theA, theB] up to a slack scaled to the range.
  inline bool Within(const double theX, const double theA, const double theB)
  {
    if (Precision::IsInfinite(theA) && Precision::IsInfinite(theB))
      return std::isfinite(theX);
    const double aSlack = 1.0e-7 * (1.0 + std::fabs(theA) + std::fabs(theB));
    return theX >= theA - aSlack && theX <= theB + aSlack;
  }

  //! Two distances agree: the larger one's rounding, the point's size included.
  inline bool SameDistance(const double theD1, const double theD2, const double theSize)
  {
    return std::fabs(theD1 - theD2) <= 1.0e-7 * (1.0 + theSize + std::max(theD1, theD2));
  }

  //! A point near theC at a parameter of the bytes, or anywhere (NaN and infinities included).
  inline gp_Pnt PointNear(Reader& theR, const gp_Pnt& theOn)
  {
    if (theR.Byte() % 4 == 0)
      return gp_Pnt(ReadXYZ(theR));
    const double s = std::ldexp(1.0, int(theR.Byte() % 24) - 12);
    return gp_Pnt(theOn.XYZ() + s * ReadXYZ(theR));
  }

  inline void CheckCurve(Reader& theR, const quorvane::handle<Geom_Curve>& theC, const bool theClosedForm)
  {
    const double f = theC->FirstParameter(), l = theC->LastParameter();
    const double aMid = Precision::IsInfinite(f) || Precision::IsInfinite(l)
                          ? std::max(-10.0, std::min(10.0, 0.5 * (std::max(f, -10.0) + std::min(l, 10.0))))
                          : 0.5 * (f + l);
    const gp_Pnt P = PointNear(theR, ValueOf(theC, theR.Real(aMid)));
    const double aSize = IsFinite(P.XYZ()) ? P.XYZ().Modulus() : 0.0;

    const GeomAPI_ProjectPointOnCurve aProj(P, theC);
    double aPrev = 0.0;
    for (int i = 1; i <= aProj.NbPoints(); ++i)
    {
      const double t = aProj.Parameter(i), d = aProj.Distance(i);
      const gp_Pnt Q = aProj.Point(i);
      if (!std::isfinite(t) || HasNaN(Q.XYZ()) || !IsDistance(d, P, Q))
        Fail("projection on a curve: not finite");
      if (!Within(t, f, theC->IsPeriodic() ? f + theC->Period() : l))
        Fail("projection on a curve: parameter out of range");
      if ((std::isfinite(d) && !SameDistance(d, Q.Distance(P), aSize + Q.XYZ().Modulus())) || d < aPrev)
        Fail("projection on a curve: distances");
      aPrev = d;
    }
    if (aProj.NbPoints() > 0 && theClosedForm)
    {
      // Nothing of the curve is nearer than the nearest solution.
      for (int k = 0; k < 4; ++k)
      {
        const double t = theR.Real(aMid);
        if (!Within(t, f, l))
          continue;
        const gp_Pnt Q = ValueOf(theC, t);
        if (IsFinite(Q.XYZ()) && Q.Distance(P) < aProj.LowerDistance() - 1.0e-7 * (1.0 + aSize + Q.XYZ().Modulus()))
          Fail("projection on a curve: a nearer point");
      }
    }

    gp_Pnt aProjP;
    double aParam = 0.0;
    const double aPreci = std::ldexp(1.0, -int(theR.Byte() % 40));
    const double aD = ShapeAnalysis_Curve::Project(theC, P, aPreci, aProjP, aParam);
    if (aD != RealLast())
    {
      if (!IsDistance(aD, P, aProjP) || HasNaN(aProjP.XYZ()) || !std::isfinite(aParam))
        Fail("ShapeAnalysis_Curve::Project: not finite");
      if (aProj.NbPoints() > 0 && aD > aProj.LowerDistance() + aPreci + 1.0e-7 * (1.0 + aSize))
        Fail("ShapeAnalysis_Curve::Project: farther than the nearest projection");
    }
    double a = theR.Real(f), b = theR.Real(l);
    if (ShapeAnalysis_Curve::ValidateRange(theC, a, b, aPreci) && !(a < b))
      Fail("ShapeAnalysis_Curve::ValidateRange: an empty range");
    gp_XYZ aNormal = ReadXYZ(theR);
    if (!IsFinite(aNormal))
      aNormal = gp_XYZ();
    (void)ShapeAnalysis_Curve::IsPlanar(theC, aNormal, aPreci);
  }

  inline void CheckSurface(Reader& theR, const quorvane::handle<Geom_Surface>& theS, const bool theClosedForm)
  {
    double u1, u2, v1, v2;
    theS->Bounds(u1, u2, v1, v2);
    auto inside = [](const double a, const double b) {
      return 0.5 * (std::max(a, -10.0) + std::min(b, 10.0));
    };
    const double uMid = inside(u1, u2), vMid = inside(v1, v2);
    const auto aUV0 = ReadPair(theR, uMid, vMid);
    const gp_Pnt P = PointNear(theR, ValueOf(theS, aUV0.first, aUV0.second));
    const double aSize = IsFinite(P.XYZ()) ? P.XYZ().Modulus() : 0.0;
    const double aUTop = theS->IsUPeriodic() ? u1 + theS->UPeriod() : u2;
    const double aVTop = theS->IsVPeriodic() ? v1 + theS->VPeriod() : v2;

    const GeomAdaptor_Surface anAdaptor(theS);
    const std::uint8_t aMode = theR.Byte();
    const Extrema_ExtFlag aFlag = Extrema_ExtFlag(aMode % 3);
    const Extrema_ExtAlgo anAlgo = Extrema_ExtAlgo((aMode / 3) % 2);
    const Extrema_ExtPS anExt(P, anAdaptor, 1.0e-9, 1.0e-9, aFlag, anAlgo);
    if (anExt.IsDone())
    {
      if (anExt.NbExt() > 64)
        Fail("Extrema_ExtPS: more than 64 solutions");
      for (int i = 1; i <= anExt.NbExt(); ++i)
      {
        double u, v;
        anExt.Point(i).Parameter(u, v);
        const gp_Pnt Q = anExt.Point(i).Value();
        const double d2 = anExt.SquareDistance(i);
        if (!std::isfinite(u) || !std::isfinite(v) || HasNaN(Q.XYZ()) || !IsDistance(d2, P, Q))
          Fail("Extrema_ExtPS: not finite");
        if (!Within(u, u1, aUTop) || !Within(v, v1, aVTop))
          Fail("Extrema_ExtPS: parameters out of the bounds");
        if (std::isfinite(d2) && !SameDistance(std::sqrt(d2), Q.Distance(P), aSize + Q.XYZ().Modulus()))
          Fail("Extrema_ExtPS: distance of another point");
      }
      if (theClosedForm && aFlag != Extrema_ExtFlag_MAX && anExt.NbExt() > 0)
      {
        double aMin = RealLast();
        for (int i = 1; i <= anExt.NbExt(); ++i)
          aMin = std::min(aMin, std::sqrt(anExt.SquareDistance(i)));
        for (int k = 0; k < 4; ++k)
        {
          const double u = theR.Real(uMid), v = theR.Real(vMid);
          if (!Within(u, u1, u2) || !Within(v, v1, v2))
            continue;
          const gp_Pnt Q = ValueOf(theS, u, v);
          if (IsFinite(Q.XYZ()) && Q.Distance(P) < aMin - 1.0e-7 * (1.0 + aSize + Q.XYZ().Modulus()))
            Fail("Extrema_ExtPS: a nearer point");
        }
      }
    }

    const quorvane::handle<ShapeAnalysis_Surface> aSAS = new ShapeAnalysis_Surface(theS);
    const double aPreci = std::ldexp(1.0, -int(theR.Byte() % 40));
    const gp_Pnt2d aUV = aSAS->ValueOfUV(P, aPreci);
    if (!std::isfinite(aUV.X()) || !std::isfinite(aUV.Y()))
      Fail("ValueOfUV: not finite");
    if (aSAS->Gap() != RealLast())
    {
      if (!(aSAS->Gap() >= 0.0) || !Within(aUV.X(), u1, aUTop) || !Within(aUV.Y(), v1, aVTop))
        Fail("ValueOfUV: out of the bounds");
      const gp_Pnt Q = ValueOf(theS, aUV.X(), aUV.Y());
      if (IsFinite(Q.XYZ()) && std::isfinite(aSAS->Gap())
          && !SameDistance(aSAS->Gap(), Q.Distance(P), aSize + Q.XYZ().Modulus()))
        Fail("ValueOfUV: the gap is not the distance to the answer");
    }
    // A path towards a second point: answers stay within half a period of the previous one.
    const auto aUV1 = ReadPair(theR, uMid, vMid);
    const gp_Pnt aTo = PointNear(theR, ValueOf(theS, aUV1.first, aUV1.second));
    gp_Pnt2d aPrev = aUV;
    for (int k = 1; k <= 8; ++k)
    {
      const gp_Pnt Pk(P.XYZ() + (aTo.XYZ() - P.XYZ()) * (k / 8.0));
      const gp_Pnt2d aNext = aSAS->NextValueOfUV(aPrev, Pk, aPreci);
      if (!std::isfinite(aNext.X()) || !std::isfinite(aNext.Y()))
        Fail("NextValueOfUV: not finite");
      if (aSAS->Gap() == RealLast())
        continue; // no answer (a NaN point): (0, 0), and the path goes on from the last answer
      if ((theS->IsUPeriodic() && std::fabs(aNext.X() - aPrev.X()) > 0.5 * theS->UPeriod() * (1.0 + 1.0e-9))
          || (theS->IsVPeriodic() && std::fabs(aNext.Y() - aPrev.Y()) > 0.5 * theS->VPeriod() * (1.0 + 1.0e-9)))
        Fail("NextValueOfUV: a jump of a period");
      aPrev = aNext;
    }

    const double aClosePreci = theR.Byte() % 2 ? -1.0 : aPreci;
    (void)aSAS->IsUClosed(aClosePreci);
    (void)aSAS->IsVClosed(aClosePreci);
    if (std::isnan(aSAS->UCloseVal()) || std::isnan(aSAS->VCloseVal()))
      Fail("closure: a NaN gap");
    const int aNbSing = aSAS->NbSingularities(aPreci);
    if (aNbSing < 0 || aNbSing > 5)
      Fail("NbSingularities: more than the bounds and an apex");
    for (int i = 1; i <= aNbSing; ++i)
    {
      double aP, aF, aL;
      gp_Pnt aP3d;
      gp_Pnt2d aF2d, aL2d;
      Standard_Boolean anUIso;
      if (!aSAS->Singularity(i, aP, aP3d, aF2d, aL2d, aF, aL, anUIso) || !(aP <= aPreci) || !IsFinite(aP3d.XYZ()))
        Fail("Singularity: within the precision");
    }
  }

  //! Decodes theData and checks the searches on what it builds; returns 1
  //! when the geometry was built, 0 when a constructor refused it.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    Reader r(theData, theSize);
    const std::uint8_t aKind = r.Byte(), aFlags = r.Byte();
    const bool aSurface = (aKind & 16) != 0;
    const int aType = (aKind & 15) % (aSurface ? 9 : 7);
    quorvane::handle<Geom_Curve> C;
    quorvane::handle<Geom_Surface> S;
    try
    {
      if (aSurface)
        S = ReadSurface(r, aType, aFlags);
      else
        C = ReadCurve(r, aType, aFlags);
    }
    catch (const Standard_Failure&)
    {
      return 0; // refused by a constructor: null directions, bad radii, knots
    }
    if (aSurface && S.IsNull())
      return 0;
    // Closed forms are exact: no point of the geometry may be nearer than their answer.
    const bool anExact = (aFlags & 12) == 0 && aType < 5;
    if (aSurface)
      CheckSurface(r, S, anExact);
    else
      CheckCurve(r, C, anExact);
    return 1;
  }
}

#endif
