// Extrema of the distance from a point to a surface: the closed forms of
// the elementary surfaces (counts and distances), extrema on the bounds of
// trimmed domains, sampled surfaces against dense sampling polished by
// Newton, the flags, merging, the cap, and bad input.
#include "Extrema_Reference.hxx"
#include "Geom_BSplineTestTools.hxx"

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
  const gp_Ax3 THE_AX(gp_Pnt(1, -2, 0.5), gp_Dir(0.3, -0.2, 1), gp_Dir(1, 0, 0));

  struct Box
  {
    double U1, U2, V1, V2;
  };

  //! The domain of theS with unbounded directions limited to [-theLimit, theLimit].
  Box boxOf(const Adaptor3d_Surface& theS, double theLimit = 30.0)
  {
    auto lim = [&](double x) { return std::max(-theLimit, std::min(theLimit, x)); };
    return {lim(theS.FirstUParameter()), lim(theS.LastUParameter()), lim(theS.FirstVParameter()),
            lim(theS.LastVParameter())};
  }

  quorvane::handle<Geom_Surface> trimmed(const quorvane::handle<Geom_Surface>& theS, double theU1, double theU2,
                                         double theV1, double theV2)
  {
    return new Geom_RectangularTrimmedSurface(theS, theU1, theU2, theV1, theV2);
  }

  //! Every solution lies in the domain, on its point, and is critical along
  //! every direction it is not stopped by a bound in (or a collapsed iso);
  //! the first (MIN, MINMAX) is the dense reference's nearest within 1e-9.
  void checkExtrema(const Extrema_ExtPS& theExt, const Adaptor3d_Surface& theS, const gp_Pnt& theP, const Box& theB,
                    const char* theName, bool theNearestFirst = true)
  {
    SCOPED_TRACE(theName);
    ASSERT_TRUE(theExt.IsDone());
    ASSERT_GT(theExt.NbExt(), 0);
    ASSERT_LE(theExt.NbExt(), 64);
    const double aTol = 1e-7;
    for (int i = 1; i <= theExt.NbExt(); ++i)
    {
      double u, v;
      theExt.Point(i).Parameter(u, v);
      EXPECT_GE(u, theS.FirstUParameter() - aTol);
      EXPECT_LE(u, theS.LastUParameter() + aTol);
      EXPECT_GE(v, theS.FirstVParameter() - aTol);
      EXPECT_LE(v, theS.LastVParameter() + aTol);
      gp_Pnt S;
      gp_Vec Su, Sv;
      theS.D1(u, v, S, Su, Sv);
      EXPECT_LE(S.Distance(theExt.Point(i).Value()), 1e-12 * (1 + S.XYZ().Modulus()));
      EXPECT_NEAR(std::sqrt(theExt.SquareDistance(i)), S.Distance(theP), 1e-12 * (1 + S.Distance(theP)));
      const gp_Vec D(theP, S);
      const bool aUWrap = theS.IsUPeriodic() && theS.LastUParameter() - theS.FirstUParameter() >= theS.UPeriod() - aTol;
      const bool aVWrap = theS.IsVPeriodic() && theS.LastVParameter() - theS.FirstVParameter() >= theS.VPeriod() - aTol;
      // Bounds, and the creases of a C0 spline, stop the distance from being critical across them.
      auto onBreak = [&](bool theAlongU, double x) {
        const int n = theAlongU ? theS.NbUIntervals(GeomAbs_C1) : theS.NbVIntervals(GeomAbs_C1);
        TColStd_Array1OfReal aT(1, n + 1);
        theAlongU ? theS.UIntervals(aT, GeomAbs_C1) : theS.VIntervals(aT, GeomAbs_C1);
        for (int k = 2; k <= n; ++k)
          if (std::fabs(x - aT(k)) <= aTol)
            return true;
        return false;
      };
      const bool aUBound = (!aUWrap && (std::fabs(u - theS.FirstUParameter()) <= aTol || std::fabs(u - theS.LastUParameter()) <= aTol)) || onBreak(true, u);
      const bool aVBound = (!aVWrap && (std::fabs(v - theS.FirstVParameter()) <= aTol || std::fabs(v - theS.LastVParameter()) <= aTol)) || onBreak(false, v);
      if (!aUBound && Su.Magnitude() > 1e-9 * Sv.Magnitude())
      {
        EXPECT_LE(std::fabs(Su.Dot(D)), 1e-7 * Su.Magnitude() * (D.Magnitude() + 1e-9)) << "solution " << i << " at " << u << ", " << v;
      }
      if (!aVBound && Sv.Magnitude() > 1e-9 * Su.Magnitude())
      {
        EXPECT_LE(std::fabs(Sv.Dot(D)), 1e-7 * Sv.Magnitude() * (D.Magnitude() + 1e-9)) << "solution " << i << " at " << u << ", " << v;
      }
    }
    if (!theNearestFirst)
      return;
    const Extrema_Reference::SurfaceAnswer aRef =
      Extrema_Reference::NearestOnSurface(theS, theP, theB.U1, theB.U2, theB.V1, theB.V2);
    EXPECT_NEAR(std::sqrt(theExt.SquareDistance(1)), aRef.Distance, 1e-9);
  }

  quorvane::handle<Geom_BSplineSurface> gridSurface(int theNbU, int theNbV, double theWave, int theDegree = 3)
  {
    TColgp_Array2OfPnt aPoles(1, theNbU, 1, theNbV);
    for (int i = 1; i <= theNbU; ++i)
      for (int j = 1; j <= theNbV; ++j)
        aPoles(i, j).SetCoord(i, j, theWave * std::sin(1.3 * i) * std::cos(0.9 * j));
    auto knots = [&](int n, TColStd_Array1OfReal& k, TColStd_Array1OfInteger& m) {
      const int nk = n - theDegree + 1;
      k.Resize(1, nk, false);
      m.Resize(1, nk, false);
      for (int i = 1; i <= nk; ++i)
      {
        k(i) = i - 1;
        m(i) = 1;
      }
      m(1) = m(nk) = theDegree + 1;
    };
    TColStd_Array1OfReal ku, kv;
    TColStd_Array1OfInteger mu, mv;
    knots(theNbU, ku, mu);
    knots(theNbV, kv, mv);
    return new Geom_BSplineSurface(aPoles, ku, kv, mu, mv, theDegree, theDegree);
  }
}

TEST(Extrema_ExtPS, ClosedFormsOfElementarySurfaces)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Pnt P;
    int NbExt;
    double Nearest, Farthest;
  };
  const double aCone = std::atan(0.5); // radius 1 at v = 0, apex at v = -1 / sin a
  const Case aCases[] = {
    {"plane", new Geom_Plane(Z), gp_Pnt(3, 4, 5), 1, 5, 5},
    {"cylinder: near side and far side", new Geom_CylindricalSurface(Z, 2.0), gp_Pnt(5, 0, 1), 2, 3, 7},
    {"cylinder: a point on the axis", new Geom_CylindricalSurface(Z, 2.0), gp_Pnt(0, 0, 3), 1, 2, 2},
    {"sphere: nearest and antipode", new Geom_SphericalSurface(Z, 2.0), gp_Pnt(3, 0, 4), 2, 3, 7},
    {"sphere: the centre", new Geom_SphericalSurface(Z, 2.0), gp_Pnt(0, 0, 0), 1, 2, 2},
    {"sphere: on the axis, the poles", new Geom_SphericalSurface(Z, 2.0), gp_Pnt(0, 0, 5), 2, 3, 7},
    {"sphere: inside, near the pole", new Geom_SphericalSurface(Z, 2.0), gp_Pnt(1e-3, 0, 1.5), 2, -1, -1},
    {"cone: both generators", new Geom_ConicalSurface(Z, aCone, 1.0), gp_Pnt(4, 0, 1), 2, -1, -1},
    {"cone: the apex itself", new Geom_ConicalSurface(Z, aCone, 1.0), gp_Pnt(0, 0, -2), 1, 0, 0},
    {"cone: on the axis", new Geom_ConicalSurface(Z, aCone, 1.0), gp_Pnt(0, 0, 3), 1, -1, -1},
    {"torus: four extrema", new Geom_ToroidalSurface(Z, 5.0, 1.0), gp_Pnt(7, 0, 2), 4, std::hypot(2.0, 2.0) - 1,
     std::hypot(12.0, 2.0) + 1},
    {"torus: inside the tube", new Geom_ToroidalSurface(Z, 5.0, 1.0), gp_Pnt(5.3, 0, 0.1), 4,
     1 - std::hypot(0.3, 0.1), -1},
    {"torus: on the axis", new Geom_ToroidalSurface(Z, 5.0, 1.0), gp_Pnt(0, 0, 2), 2, std::hypot(5.0, 2.0) - 1,
     std::hypot(5.0, 2.0) + 1},
    {"torus: on the core circle", new Geom_ToroidalSurface(Z, 5.0, 1.0), gp_Pnt(0, 5, 0), 3, 1, 11},
    {"spindle torus: on the axis", new Geom_ToroidalSurface(Z, 1.0, 2.0), gp_Pnt(0, 0, 0.5), -1, -1, -1},
  };
  for (const Case& c : aCases)
  {
    GeomAdaptor_Surface aS(c.Surface);
    const Extrema_ExtPS anExt(c.P, aS, 1e-9, 1e-9);
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(anExt.IsDone());
    if (c.NbExt >= 0)
    {
      EXPECT_EQ(anExt.NbExt(), c.NbExt);
    }
    if (c.Nearest >= 0)
    {
      EXPECT_NEAR(std::sqrt(anExt.SquareDistance(1)), c.Nearest, 1e-12);
    }
    if (c.Farthest >= 0)
    {
      EXPECT_NEAR(std::sqrt(anExt.SquareDistance(anExt.NbExt())), c.Farthest, 1e-12);
    }
    checkExtrema(anExt, aS, c.P, boxOf(aS), c.Name);
  }
}

TEST(Extrema_ExtPS, CirclesOfExtremaAreOnePointAtTheLowestU)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // A cylinder trimmed to u in [1, 2]: the point on its axis sees the circle at u = 1.
  GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(Z, 2.0), 1.0, 2.0, -5.0, 5.0);
  const Extrema_ExtPS anExt(gp_Pnt(0, 0, 3), aCyl, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  double u, v;
  anExt.Point(1).Parameter(u, v);
  EXPECT_EQ(u, 1.0);
  EXPECT_NEAR(v, 3.0, 1e-15);
  // The poles of a sphere: the lowest u, whatever the point's angle.
  GeomAdaptor_Surface aSph(new Geom_SphericalSurface(Z, 1.0));
  const Extrema_ExtPS aPole(gp_Pnt(0, 0, -3), aSph, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
  ASSERT_EQ(aPole.NbExt(), 1);
  aPole.Point(1).Parameter(u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_NEAR(v, -M_PI / 2, 1e-15);
  // A revolved profile seen from its axis.
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1).SetCoord(1, 0, -1);
  aPoles(2).SetCoord(2, 0, 0);
  aPoles(3).SetCoord(0.5, 0, 1);
  aPoles(4).SetCoord(1.5, 0, 2);
  TColStd_Array1OfReal aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 4;
  GeomAdaptor_Surface aRev(
    new Geom_SurfaceOfRevolution(new Geom_BSplineCurve(aPoles, aK, aM, 3), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  const Extrema_ExtPS anAxis(gp_Pnt(0, 0, 0.3), aRev, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
  ASSERT_TRUE(anAxis.IsDone());
  ASSERT_GE(anAxis.NbExt(), 1);
  for (int i = 1; i <= anAxis.NbExt(); ++i)
  {
    anAxis.Point(i).Parameter(u, v);
    EXPECT_EQ(u, 0.0);
  }
  checkExtrema(anAxis, aRev, gp_Pnt(0, 0, 0.3), boxOf(aRev), "revolution");
}

TEST(Extrema_ExtPS, ExtremaOnTheBoundsOfTrimmedDomains)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Pnt P;
    double Nearest;
  };
  const Case aCases[] = {
    // The point projects beyond an edge: the foot on the edge; beyond a corner: the corner.
    {"plane patch: an edge", trimmed(new Geom_Plane(Z), 0, 1, 0, 1), gp_Pnt(0.5, 3, 4), std::sqrt(20.0)},
    {"plane patch: a corner", trimmed(new Geom_Plane(Z), 0, 1, 0, 1), gp_Pnt(4, 5, 0), 5},
    {"cylinder piece: the generator at its bound",
     trimmed(new Geom_CylindricalSurface(Z, 1.0), 0, M_PI / 2, 0, 1), gp_Pnt(-3, -1, 0.5),
     -1},
    {"cylinder piece: the circle at its bound",
     trimmed(new Geom_CylindricalSurface(Z, 1.0), 0, 2 * M_PI, 0, 1), gp_Pnt(3, 0, -2),
     std::hypot(2.0, 2.0)},
    {"hemisphere seen from below", trimmed(new Geom_SphericalSurface(Z, 1.0), 0, 2 * M_PI, 0, M_PI / 2),
     gp_Pnt(0, 0, -3), std::hypot(3.0, 1.0)},
    {"cone from its apex", trimmed(new Geom_ConicalSurface(Z, M_PI / 4, 0.0), 0, 2 * M_PI, 0, 2),
     gp_Pnt(0, 0, -1), 1},
    {"quarter torus", trimmed(new Geom_ToroidalSurface(Z, 3.0, 1.0), 0, M_PI / 2, 0, M_PI),
     gp_Pnt(-4, -4, 0.5), -1},
    {"B-spline patch: beyond a corner", gridSurface(6, 6, 0.5), gp_Pnt(-3, -3, 1), -1},
  };
  for (const Case& c : aCases)
  {
    GeomAdaptor_Surface aS(c.Surface);
    for (Extrema_ExtFlag aFlag : {Extrema_ExtFlag_MIN, Extrema_ExtFlag_MINMAX})
    {
      const Extrema_ExtPS anExt(c.P, aS, 1e-9, 1e-9, aFlag);
      checkExtrema(anExt, aS, c.P, boxOf(aS), c.Name);
      if (c.Nearest >= 0 && anExt.IsDone() && anExt.NbExt() > 0)
      {
        EXPECT_NEAR(std::sqrt(anExt.SquareDistance(1)), c.Nearest, 1e-12) << c.Name;
      }
    }
  }
  // Seen from above its inside, every corner of a square patch is a
  // maximum on the bounds; the farthest first.
  GeomAdaptor_Surface aSquare(trimmed(new Geom_Plane(Z), 0, 1, 0, 1));
  const Extrema_ExtPS aMax(gp_Pnt(0.2, 0.3, 1), aSquare, 1e-9, 1e-9, Extrema_ExtFlag_MAX);
  ASSERT_EQ(aMax.NbExt(), 4);
  double u, v;
  aMax.Point(1).Parameter(u, v);
  EXPECT_EQ(u, 1.0);
  EXPECT_EQ(v, 1.0);
}

TEST(Extrema_ExtPS, SampledSurfacesAgreeWithDenseSampling)
{
  std::mt19937 aRng(21);
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // Near-degenerate: one row of poles collapsed to a point, its neighbour 1e-6 away.
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j).SetCoord(i == 1 ? 0.0 : i * std::cos(j), i == 1 ? 0.0 : i * std::sin(j), i == 2 ? 1e-6 * j : 0.2 * j);
  TColStd_Array1OfReal aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 4;
  const quorvane::handle<Geom_Surface> aCollapsed = new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 3, 3);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
  };
  const Case aCases[] = {
    {"bicubic 20 x 20", gridSurface(20, 20, 1.5)},
    {"random rational", Geom_BSplineTestTools::RandomSurface(aRng, 3, 2, 5, 4, false, false, true)},
    {"periodic in u", Geom_BSplineTestTools::RandomSurface(aRng, 3, 3, 6, 5, true, false, false)},
    {"collapsed edge", aCollapsed},
    {"offset of a B-spline", new Geom_OffsetSurface(gridSurface(5, 5, 0.3), 0.2)},
    {"revolution", new Geom_SurfaceOfRevolution(new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0)), 1.0),
                                                gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)))},
  };
  for (const Case& c : aCases)
  {
    GeomAdaptor_Surface aS(c.Surface);
    const Box aB = boxOf(aS);
    const gp_Pnt aMid = aS.Value(0.5 * (aB.U1 + aB.U2), 0.5 * (aB.V1 + aB.V2));
    std::uniform_real_distribution<double> aX(-4.0, 4.0);
    for (int k = 0; k < 8; ++k)
    {
      const gp_Pnt P(aMid.X() + aX(aRng), aMid.Y() + aX(aRng), aMid.Z() + aX(aRng));
      const Extrema_ExtPS anExt(P, aS, 1e-9, 1e-9);
      checkExtrema(anExt, aS, P, aB, c.Name);
    }
    // Points on the surface are their own projection.
    const gp_Pnt aOn = aS.Value(aB.U1 + 0.3 * (aB.U2 - aB.U1), aB.V1 + 0.7 * (aB.V2 - aB.V1));
    const Extrema_ExtPS anOn(aOn, aS, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
    ASSERT_TRUE(anOn.IsDone());
    ASSERT_GT(anOn.NbExt(), 0);
    EXPECT_LE(std::sqrt(anOn.SquareDistance(1)), 1e-12) << c.Name;
  }
  // At the collapsed corner itself and just off it.
  GeomAdaptor_Surface aC(aCollapsed);
  for (const gp_Pnt& P : {gp_Pnt(0, 0, 0.5), gp_Pnt(1e-4, -2e-4, 0.3), gp_Pnt(-1, 0.5, 0.1)})
  {
    const Extrema_ExtPS anExt(P, aC, 1e-9, 1e-9);
    checkExtrema(anExt, aC, P, boxOf(aC), "collapsed edge, near the point");
  }
}

// Poles and apexes are judged by the length of the iso, not by the ratio of
// the two derivatives: far along a cone's generator |Su| is 1e10 times |Sv|,
// and a patch may be parameterised over ranges 1e11 apart.
TEST(Extrema_ExtPS, UnevenDerivativesAreNoPole)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const double a = std::atan(0.5);
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1).SetCoord(0, 0, 0);
  aPoles(2, 1).SetCoord(1, 0, 0);
  aPoles(1, 2).SetCoord(0, 1, 0);
  aPoles(2, 2).SetCoord(1, 1, 0);
  TColStd_Array1OfReal aKu(1, 2), aKv(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aKu(1) = aKv(1) = 0.0;
  aKu(2) = 1e6;
  aKv(2) = 1e-5;
  aM(1) = aM(2) = 2;
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Pnt P;
    double U, V, Distance;
  };
  const Case aCases[] = {
    {"cone: far along a generator", new Geom_ConicalSurface(Z, a, 1.0), gp_Pnt(0, 1e11, 5), M_PI / 2,
     (1e11 - 1) * std::sin(a) + 5 * std::cos(a), (1e11 - 1) * std::cos(a) - 5 * std::sin(a)},
    {"patch over [0, 1e6] x [0, 1e-5]", new Geom_BSplineSurface(aPoles, aKu, aKv, aM, aM, 1, 1), gp_Pnt(0.3, 0.6, 1),
     3e5, 6e-6, 1.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAdaptor_Surface aS(c.Surface);
    Extrema_ExtPS anExt;
    anExt.Initialize(aS, aS.FirstUParameter(), aS.LastUParameter(), aS.FirstVParameter(), aS.LastVParameter(), 1e-9,
                     1e-12);
    anExt.SetFlag(Extrema_ExtFlag_MIN);
    anExt.Perform(c.P);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    double u, v;
    anExt.Point(1).Parameter(u, v);
    EXPECT_NEAR(u, c.U, 1e-12 * (1 + std::fabs(c.U)));
    EXPECT_NEAR(v, c.V, 1e-12 * (1 + std::fabs(c.V)));
    EXPECT_NEAR(std::sqrt(anExt.SquareDistance(1)), c.Distance, 1e-12 * c.Distance);
    // Newton from a start beside the answer keeps both parameters free.
    u = 0.9 * c.U;
    v = 0.9 * c.V;
    EXPECT_TRUE(anExt.LocalMinimum(c.P, u, v));
    EXPECT_NEAR(u, c.U, 1e-9 * (1 + std::fabs(c.U)));
    EXPECT_NEAR(v, c.V, 1e-9 * std::fabs(c.V));
  }
}

TEST(Extrema_ExtPS, FlagsSortingAndTheCap)
{
  // A wavy patch has many minima and maxima.
  GeomAdaptor_Surface aS(gridSurface(40, 40, 1.0));
  const gp_Pnt P(20.5, 20.5, 200);
  const Extrema_ExtPS aMin(P, aS, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
  const Extrema_ExtPS aMax(P, aS, 1e-9, 1e-9, Extrema_ExtFlag_MAX);
  const Extrema_ExtPS aAll(P, aS, 1e-9, 1e-9, Extrema_ExtFlag_MINMAX);
  ASSERT_TRUE(aMin.IsDone() && aMax.IsDone() && aAll.IsDone());
  EXPECT_EQ(aAll.NbExt(), 64); // more than the cap: the nearest kept
  EXPECT_LE(aMin.NbExt(), 64);
  EXPECT_GT(aMin.NbExt(), 1);
  for (int i = 2; i <= aMin.NbExt(); ++i)
    EXPECT_GE(aMin.SquareDistance(i), aMin.SquareDistance(i - 1));
  for (int i = 2; i <= aMax.NbExt(); ++i)
    EXPECT_LE(aMax.SquareDistance(i), aMax.SquareDistance(i - 1));
  EXPECT_EQ(aAll.SquareDistance(1), aMin.SquareDistance(1));
  EXPECT_GT(aMax.SquareDistance(1), aMin.SquareDistance(aMin.NbExt()));
  // A minimum is not a maximum: the nearest is not among the maxima.
  for (int i = 1; i <= aMax.NbExt(); ++i)
    EXPECT_GT(aMax.SquareDistance(i), aMin.SquareDistance(1));
  // Tree and Grad give the same solutions.
  const Extrema_ExtPS aTree(P, aS, 1e-9, 1e-9, Extrema_ExtFlag_MIN, Extrema_ExtAlgo_Tree);
  ASSERT_EQ(aTree.NbExt(), aMin.NbExt());
  for (int i = 1; i <= aMin.NbExt(); ++i)
    EXPECT_NEAR(aTree.SquareDistance(i), aMin.SquareDistance(i), 1e-12);
  // Merging: wide tolerances fuse the near and far side of a cylinder.
  GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  EXPECT_EQ(Extrema_ExtPS(gp_Pnt(3, 0, 0), aCyl, 1e-9, 1e-9).NbExt(), 2);
  EXPECT_EQ(Extrema_ExtPS(gp_Pnt(3, 0, 0), aCyl, 4.0, 1e-9).NbExt(), 1);
}

TEST(Extrema_ExtPS, InitializeOnceThenPerformMany)
{
  GeomAdaptor_Surface aS(gridSurface(12, 9, 0.8));
  Extrema_ExtPS anExt;
  anExt.Initialize(aS, aS.FirstUParameter(), aS.LastUParameter(), aS.FirstVParameter(), aS.LastVParameter(), 1e-9,
                   1e-9);
  anExt.SetFlag(Extrema_ExtFlag_MIN);
  std::mt19937 aRng(9);
  std::uniform_real_distribution<double> aX(0.0, 12.0);
  for (int k = 0; k < 20; ++k)
  {
    const gp_Pnt P(aX(aRng), aX(aRng) * 0.75, aX(aRng) - 6.0);
    anExt.Perform(P);
    const Extrema_ExtPS anOnce(P, aS, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
    ASSERT_EQ(anExt.NbExt(), anOnce.NbExt());
    EXPECT_EQ(anExt.SquareDistance(1), anOnce.SquareDistance(1));
    // The nearest alone is the first of all.
    anExt.PerformNearest(P);
    ASSERT_EQ(anExt.NbExt(), 1);
    EXPECT_NEAR(anExt.SquareDistance(1), anOnce.SquareDistance(1), 1e-12);
  }
  // Local Newton from a start point stays in the bounds.
  double u = -5.0, v = 100.0;
  EXPECT_TRUE(anExt.LocalMinimum(gp_Pnt(2, 3, 1), u, v));
  EXPECT_GE(u, aS.FirstUParameter());
  EXPECT_LE(v, aS.LastVParameter());
}

TEST(Extrema_ExtPS, ExtrusionsAlongAnUnboundedDirection)
{
  // The extrusion of a circle is a cylinder, and so are the offsets of a
  // thinner cylinder and of an extrusion: the same extrema.
  const quorvane::handle<Geom_Curve> aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0);
  const quorvane::handle<Geom_Curve> aSmall = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.5);
  const gp_Ax3 anAxis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(anAxis, 2.0));
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
  } aRows[] = {
    {"extrusion", new Geom_SurfaceOfLinearExtrusion(aCirc, gp_Dir(0, 0, 1))},
    {"offset cylinder", new Geom_OffsetSurface(new Geom_CylindricalSurface(anAxis, 1.5), 0.5)},
    {"offset extrusion", new Geom_OffsetSurface(new Geom_SurfaceOfLinearExtrusion(aSmall, gp_Dir(0, 0, 1)), 0.5)},
  };
  for (const auto& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    GeomAdaptor_Surface aSurface(aRow.Surface);
    for (const gp_Pnt& P : {gp_Pnt(5, 1, 100), gp_Pnt(-1, 0.5, -3), gp_Pnt(0.1, 0, 7)})
    {
      const Extrema_ExtPS a(P, aSurface, 1e-9, 1e-9, Extrema_ExtFlag_MIN), b(P, aCyl, 1e-9, 1e-9, Extrema_ExtFlag_MIN);
      ASSERT_TRUE(a.IsDone());
      ASSERT_GT(a.NbExt(), 0);
      EXPECT_NEAR(a.SquareDistance(1), b.SquareDistance(1), 1e-9);
      EXPECT_LE(a.Point(1).Value().Distance(b.Point(1).Value()), 1e-9);
    }
  }
}

TEST(Extrema_ExtPS, BadInputIsNotDone)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  GeomAdaptor_Surface aPlane(new Geom_Plane(Z));
  GeomAdaptor_Surface aPatch(gridSurface(5, 5, 0.2));
  // A revolved line is unbounded along its profile: no closed form there.
  GeomAdaptor_Surface aRevLine(new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 1)),
                                                            gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  struct Case
  {
    const char* Name;
    Extrema_ExtPS Ext;
  };
  const Case aCases[] = {
    {"NaN point", Extrema_ExtPS(gp_Pnt(THE_NAN, 0, 0), aPlane, 1e-9, 1e-9)},
    {"infinite point", Extrema_ExtPS(gp_Pnt(0, 0, HUGE_VAL), aPatch, 1e-9, 1e-9)},
    {"NaN bounds", Extrema_ExtPS(gp_Pnt(0, 0, 1), aPatch, 0, THE_NAN, 0, 1, 1e-9, 1e-9)},
    {"unbounded revolution", Extrema_ExtPS(gp_Pnt(0, 0, 1), aRevLine, 1e-9, 1e-9)},
    {"never initialised", Extrema_ExtPS()},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(c.Ext.IsDone());
    try
    {
      (void)c.Ext.NbExt();
      ADD_FAILURE() << "no exception";
    }
    catch (const StdFail_NotDone& e)
    {
      EXPECT_STREQ(e.GetMessageString(), "Extrema_ExtPS::NbExt() - not done");
    }
    EXPECT_THROW((void)c.Ext.Point(1), StdFail_NotDone);
    EXPECT_THROW((void)c.Ext.SquareDistance(1), StdFail_NotDone);
  }
  Extrema_ExtPS anExt;
  anExt.Perform(gp_Pnt(0, 0, 0)); // no surface given
  EXPECT_FALSE(anExt.IsDone());
  const Extrema_ExtPS aDone(gp_Pnt(0, 0, 1), aPlane, 1e-9, 1e-9);
  ASSERT_EQ(aDone.NbExt(), 1);
  try
  {
    (void)aDone.Point(2);
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_OutOfRange& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "Extrema_ExtPS::Point() - index out of range");
  }
  EXPECT_THROW((void)aDone.SquareDistance(0), Standard_OutOfRange);
}
