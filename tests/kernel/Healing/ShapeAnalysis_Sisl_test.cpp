// Closest points against SISL's on B-splines: smooth, wavy, rational,
// periodic and nearly degenerate. SISL's global search (s1953, s1954: every
// closest point by subdivision) is the judge: our nearest point agrees within
// 1e-9. Its fast search (s1957, s1958) may stop in a farther local minimum:
// ours is never farther than it.
#ifdef ZELVORA_HAVE_SISL

#include "../Geometry/Geom_BSplineTestTools.hxx"
#include "ShapeAnalysis_SislTools.hxx"

#include <GeomConvert.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>

#include <gtest/gtest.h>

#include <random>

namespace
{
  //! A bicubic patch of theNb x theNb poles on a gentle wave.
  quorvane::handle<Geom_BSplineSurface> wave(int theNb, double theAmp)
  {
    TColgp_Array2OfPnt aPoles(1, theNb, 1, theNb);
    for (int i = 1; i <= theNb; ++i)
      for (int j = 1; j <= theNb; ++j)
        aPoles(i, j).SetCoord(i, j, theAmp * std::sin(0.7 * i) * std::cos(0.5 * j));
    const int nk = theNb - 2;
    TColStd_Array1OfReal aK(1, nk);
    TColStd_Array1OfInteger aM(1, nk);
    for (int i = 1; i <= nk; ++i)
    {
      aK(i) = i - 1;
      aM(i) = 1;
    }
    aM(1) = aM(nk) = 4;
    return new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 3, 3);
  }

  //! Poles of the first u row all but collapsed (theOpen apart): a near-degenerate edge.
  quorvane::handle<Geom_BSplineSurface> nearlyCollapsed(double theOpen)
  {
    TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j)
      {
        const double r = i == 1 ? theOpen * j : i - 1;
        aPoles(i, j).SetCoord(r * std::cos(0.6 * j), r * std::sin(0.6 * j), 0.2 * (i - 1) * std::cos(j));
      }
    TColStd_Array1OfReal aK(1, 3);
    TColStd_Array1OfInteger aM(1, 3);
    aK(1) = 0;
    aK(2) = 0.5;
    aK(3) = 1;
    aM(1) = aM(3) = 4;
    aM(2) = 1;
    return new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 3, 3);
  }

  struct Tally
  {
    int Agree = 0, Nearer = 0, Total = 0;
  };

  void compare(double theOurs, double theSisl, Tally& theT)
  {
    ++theT.Total;
    EXPECT_LE(theOurs, theSisl + 1e-9) << "farther than SISL's global search";
    if (std::fabs(theOurs - theSisl) <= 1e-9)
      ++theT.Agree;
    else if (theOurs < theSisl)
      ++theT.Nearer;
  }
}

TEST(ShapeAnalysis_Sisl, CurveProjectionIsNoFartherThanSisl)
{
  std::mt19937 aRng(77);
  std::vector<quorvane::handle<Geom_BSplineCurve>> aCurves = {
    Geom_BSplineTestTools::RandomCurve(aRng, 3, 98, false, false, 1), // a cubic of 100 poles
    Geom_BSplineTestTools::RandomCurve(aRng, 5, 10, false, true),
    Geom_BSplineTestTools::RandomCurve(aRng, 3, 12, true, false),
    Geom_BSplineTestTools::RandomCurve(aRng, 2, 9, false, false, 2),
  };
  // Nearly degenerate: poles bunched within 1e-7 at one end.
  {
    TColgp_Array1OfPnt aPoles(1, 6);
    aPoles(1).SetCoord(0, 0, 0);
    aPoles(2).SetCoord(1e-7, 0, 0);
    aPoles(3).SetCoord(1e-7, 1e-7, 0);
    aPoles(4).SetCoord(1, 2, 0);
    aPoles(5).SetCoord(3, 1, 1);
    aPoles(6).SetCoord(4, 4, 0);
    TColStd_Array1OfReal aK(1, 4);
    TColStd_Array1OfInteger aM(1, 4);
    aK(1) = 0;
    aK(2) = 0.3;
    aK(3) = 0.6;
    aK(4) = 1;
    aM(1) = aM(4) = 4;
    aM(2) = aM(3) = 1;
    aCurves.push_back(new Geom_BSplineCurve(aPoles, aK, aM, 3));
  }
  Tally aT;
  for (const auto& C : aCurves)
  {
    const ShapeAnalysis_SislTools::Curve aSisl = ShapeAnalysis_SislTools::ToSisl(C);
    ASSERT_TRUE(aSisl != nullptr);
    std::uniform_real_distribution<double> aT01(C->FirstParameter(), C->LastParameter()), aOff(-0.5, 0.5);
    for (int k = 0; k < 40; ++k)
    {
      // Points near the curve, and a few far from it.
      const gp_Pnt Q = C->Value(aT01(aRng));
      const double s = k % 10 == 0 ? 20.0 : 1.0;
      const gp_Pnt P(Q.X() + s * aOff(aRng), Q.Y() + s * aOff(aRng), Q.Z() + s * aOff(aRng));
      gp_Pnt aProj;
      double t = 0, ts = 0, ds = 0;
      const double d = ShapeAnalysis_Curve::Project(C, P, 1e-7, aProj, t, Standard_False);
      ASSERT_TRUE(ShapeAnalysis_SislTools::Closest(aSisl.get(), P, ts, ds));
      // The same curve: SISL's distance is ours at its parameter.
      ASSERT_NEAR(C->Value(ts).Distance(P), ds, 1e-9);
      EXPECT_LE(d, ds + 1e-9) << "farther than SISL's fast search";
      std::vector<double> aAll;
      ASSERT_TRUE(ShapeAnalysis_SislTools::AllClosest(aSisl.get(), P, aAll));
      double aBest = ds;
      for (double x : aAll)
        aBest = std::min(aBest, C->Value(x).Distance(P));
      compare(d, aBest, aT);
    }
  }
  EXPECT_EQ(aT.Agree, aT.Total) << aT.Nearer << " nearer of " << aT.Total;
}

TEST(ShapeAnalysis_Sisl, SurfaceInversionIsNoFartherThanSisl)
{
  std::mt19937 aRng(78);
  const std::vector<quorvane::handle<Geom_BSplineSurface>> aSurfaces = {
    wave(20, 1.0), // the benchmark's kind: bicubic, 20 x 20 poles
    Geom_BSplineTestTools::RandomSurface(aRng, 3, 3, 5, 5, false, false, true),
    nearlyCollapsed(1e-8),
    nearlyCollapsed(0.0),
  };
  Tally aT;
  for (const auto& S : aSurfaces)
  {
    const ShapeAnalysis_SislTools::Surf aSisl = ShapeAnalysis_SislTools::ToSisl(S);
    ASSERT_TRUE(aSisl != nullptr);
    ShapeAnalysis_Surface anAna(S);
    double u1, u2, v1, v2;
    S->Bounds(u1, u2, v1, v2);
    std::uniform_real_distribution<double> aU(u1, u2), aV(v1, v2), aOff(-0.3, 0.3);
    for (int k = 0; k < 40; ++k)
    {
      // Near the surface, at its collapsed corner, and far away.
      const gp_Pnt Q = k % 8 == 1 ? S->Value(u1, v1) : S->Value(aU(aRng), aV(aRng));
      const double s = k % 10 == 0 ? 15.0 : 1.0;
      const gp_Pnt P(Q.X() + s * aOff(aRng), Q.Y() + s * aOff(aRng), Q.Z() + s * aOff(aRng));
      const gp_Pnt2d aUV = anAna.ValueOfUV(P, 1e-9);
      double us = 0, vs = 0, ds = 0;
      ASSERT_TRUE(ShapeAnalysis_SislTools::Closest(aSisl.get(), P, us, vs, ds));
      ASSERT_NEAR(S->Value(us, vs).Distance(P), ds, 1e-9);
      EXPECT_NEAR(anAna.Gap(), S->Value(aUV.X(), aUV.Y()).Distance(P), 1e-12);
      EXPECT_LE(anAna.Gap(), ds + 1e-9) << "farther than SISL's fast search";
      std::vector<double> aAll;
      ASSERT_TRUE(ShapeAnalysis_SislTools::AllClosest(aSisl.get(), P, aAll));
      double aBest = ds;
      for (size_t i = 0; i + 1 < aAll.size(); i += 2)
        aBest = std::min(aBest, S->Value(aAll[i], aAll[i + 1]).Distance(P));
      compare(anAna.Gap(), aBest, aT);
    }
  }
  EXPECT_EQ(aT.Agree, aT.Total) << aT.Nearer << " nearer of " << aT.Total;
}

// The elementary surfaces in closed form against SISL's global search on
// their exact rational B-spline forms, where searches are hardest.
TEST(ShapeAnalysis_Sisl, PolesSeamsApexAndTorusAgreeWithSisl)
{
  const gp_Ax3 Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const double aCone = std::atan(0.5); // radius 1 at v = 0, the apex at v = -sqrt(5)
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Pnt P;
  };
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(Z, 2.0);
  const quorvane::handle<Geom_Surface> aCyl =
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(Z, 1.0), 0.0, 2 * M_PI, -2.0, 2.0);
  const quorvane::handle<Geom_Surface> aConic =
    new Geom_RectangularTrimmedSurface(new Geom_ConicalSurface(Z, aCone, 1.0), 0.0, 2 * M_PI, -std::sqrt(5.0), 3.0);
  const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(Z, 4.0, 1.0);
  const Case aCases[] = {
    {"sphere: at the north pole", aSphere, gp_Pnt(0, 0, 2)},
    {"sphere: above the pole", aSphere, gp_Pnt(0, 0, 7)},
    {"sphere: next to the south pole", aSphere, gp_Pnt(1e-6, 2e-6, -1.9)},
    {"sphere: on the seam", aSphere, gp_Pnt(3, -1e-12, 0.5)},
    {"cylinder: on the seam", aCyl, gp_Pnt(1.5, 0, 1)},
    {"cylinder: just before the seam, inside", aCyl, gp_Pnt(0.5, -1e-10, -1)},
    {"cone: the apex", aConic, gp_Pnt(0, 0, -2)},
    {"cone: near the apex", aConic, gp_Pnt(0.1, 0.05, -1.9)},
    {"cone: below the apex", aConic, gp_Pnt(0.2, 0, -2.5)},
    {"torus: inside the tube", aTorus, gp_Pnt(-4.2, 0.3, 0.1)},
    {"torus: in the hole", aTorus, gp_Pnt(0.5, 0.5, 0)},
    {"torus: on the seam of both directions", aTorus, gp_Pnt(5.5, 0, 0)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const quorvane::handle<Geom_BSplineSurface> aNurbs = GeomConvert::SurfaceToBSplineSurface(c.Surface);
    ASSERT_FALSE(aNurbs.IsNull());
    const ShapeAnalysis_SislTools::Surf aSisl = ShapeAnalysis_SislTools::ToSisl(aNurbs);
    ASSERT_TRUE(aSisl != nullptr);
    ShapeAnalysis_Surface anAna(c.Surface);
    const gp_Pnt2d aUV = anAna.ValueOfUV(c.P, 1e-9);
    EXPECT_NEAR(anAna.Gap(), c.Surface->Value(aUV.X(), aUV.Y()).Distance(c.P), 1e-12);
    double us = 0, vs = 0, aBest = 0;
    ASSERT_TRUE(ShapeAnalysis_SislTools::Closest(aSisl.get(), c.P, us, vs, aBest));
    std::vector<double> aAll;
    ASSERT_TRUE(ShapeAnalysis_SislTools::AllClosest(aSisl.get(), c.P, aAll));
    for (size_t i = 0; i + 1 < aAll.size(); i += 2)
      aBest = std::min(aBest, aNurbs->Value(aAll[i], aAll[i + 1]).Distance(c.P));
    EXPECT_NEAR(anAna.Gap(), aBest, 1e-9);
  }
}

#endif
