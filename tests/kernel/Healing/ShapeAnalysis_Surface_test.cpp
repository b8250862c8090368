// Inversion of points on surfaces: answers within the bounds that agree
// with dense sampling polished by Newton at poles, seams, a cone's apex,
// inside a torus and on near-degenerate B-splines; paths followed across
// seams and poles without jumps; closure gaps and singular points against
// their closed forms.
#include "../Geometry/Extrema_Reference.hxx"
#include "../Geometry/Geom_BSplineTestTools.hxx"

#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
  const gp_Ax3 THE_Z(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

  quorvane::handle<Geom_Surface> trimmed(const quorvane::handle<Geom_Surface>& theS, double theU1, double theU2,
                                         double theV1, double theV2)
  {
    return new Geom_RectangularTrimmedSurface(theS, theU1, theU2, theV1, theV2);
  }

  //! A bicubic patch whose first row of poles is one point (a collapsed
  //! edge at u = 0); theOpen moves the second row by that much off it.
  quorvane::handle<Geom_BSplineSurface> collapsedPatch(double theOpen = 0.0)
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
      {
        const double r = i - 1 + (i == 1 ? theOpen * j : 0.0);
        aPoles(i, j).SetCoord(r * std::cos(0.5 * j), r * std::sin(0.5 * j), (i - 1) * (0.3 - 0.05 * j * j));
      }
    TColStd_Array1OfReal aK(1, 2);
    TColStd_Array1OfInteger aM(1, 2);
    aK(1) = 0;
    aK(2) = 1;
    aM(1) = aM(2) = 4;
    return new Geom_BSplineSurface(aPoles, aK, aK, aM, aM, 3, 3);
  }

  //! The surface's bounds with unbounded directions limited for the reference.
  void box(const quorvane::handle<Geom_Surface>& theS, double& u1, double& u2, double& v1, double& v2)
  {
    theS->Bounds(u1, u2, v1, v2);
    auto lim = [](double x) { return std::max(-40.0, std::min(40.0, x)); };
    u1 = lim(u1);
    u2 = lim(u2);
    v1 = lim(v1);
    v2 = lim(v2);
  }
}

TEST(ShapeAnalysis_Surface, ValueOfUVAgreesWithDenseSampling)
{
  const double aCone = M_PI / 6;
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Pnt P;
  };
  const Case aCases[] = {
    {"sphere: at the north pole", new Geom_SphericalSurface(THE_Z, 2.0), gp_Pnt(0, 0, 2)},
    {"sphere: above the pole", new Geom_SphericalSurface(THE_Z, 2.0), gp_Pnt(0, 0, 7)},
    {"sphere: next to the pole", new Geom_SphericalSurface(THE_Z, 2.0), gp_Pnt(1e-6, 2e-6, 1.9)},
    {"sphere: on the seam", new Geom_SphericalSurface(THE_Z, 2.0), gp_Pnt(3, -1e-12, 0.5)},
    {"cylinder: on the seam", new Geom_CylindricalSurface(THE_Z, 1.0), gp_Pnt(1, 0, 3)},
    {"cylinder: just before the seam", new Geom_CylindricalSurface(THE_Z, 1.0), gp_Pnt(2, -1e-10, -1)},
    {"cone: the apex", new Geom_ConicalSurface(THE_Z, aCone, 1.0), gp_Pnt(0, 0, -1.0 / std::tan(aCone))},
    {"cone: below the apex on its axis", trimmed(new Geom_ConicalSurface(THE_Z, aCone, 0.0), 0, 2 * M_PI, 0, 5),
     gp_Pnt(0, 0, -2)},
    {"cone: near the apex", new Geom_ConicalSurface(THE_Z, aCone, 1.0), gp_Pnt(0.1, 0.05, -1.0 / std::tan(aCone) + 0.1)},
    {"torus: inside the tube", new Geom_ToroidalSurface(THE_Z, 4.0, 1.0), gp_Pnt(-4.2, 0.3, 0.1)},
    {"torus: in the hole", new Geom_ToroidalSurface(THE_Z, 4.0, 1.0), gp_Pnt(0.5, 0.5, 0)},
    {"spindle torus: near its axis point", new Geom_ToroidalSurface(THE_Z, 1.0, 2.0), gp_Pnt(0.01, 0, 1.8)},
    {"collapsed B-spline: at the point", collapsedPatch(), gp_Pnt(0, 0, 0)},
    {"collapsed B-spline: near the point", collapsedPatch(), gp_Pnt(0.05, 0.02, 0.4)},
    {"nearly collapsed B-spline", collapsedPatch(1e-7), gp_Pnt(0.02, 0.01, 0.5)},
    {"nearly collapsed B-spline: far", collapsedPatch(1e-7), gp_Pnt(-2, -1, 0.1)},
    {"extrusion: far along its direction",
     new Geom_SurfaceOfLinearExtrusion(new Geom_TrimmedCurve(new Geom_Circle(gp_Ax2(), 2.0), 0, 3), gp_Dir(0, 0, 1)),
     gp_Pnt(-1, 1, 25)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    ShapeAnalysis_Surface anAna(c.Surface);
    const gp_Pnt2d aUV = anAna.ValueOfUV(c.P, 1e-9);
    double u1, u2, v1, v2;
    c.Surface->Bounds(u1, u2, v1, v2);
    EXPECT_GE(aUV.X(), u1);
    EXPECT_GE(aUV.Y(), v1);
    if (c.Surface->IsUPeriodic())
    {
      EXPECT_LT(aUV.X(), u1 + c.Surface->UPeriod());
    }
    else
    {
      EXPECT_LE(aUV.X(), u2);
    }
    EXPECT_LE(aUV.Y(), v2);
    EXPECT_NEAR(anAna.Gap(), c.Surface->Value(aUV.X(), aUV.Y()).Distance(c.P), 1e-12);
    box(c.Surface, u1, u2, v1, v2);
    GeomAdaptor_Surface A(c.Surface);
    const Extrema_Reference::SurfaceAnswer aRef = Extrema_Reference::NearestOnSurface(A, c.P, u1, u2, v1, v2);
    EXPECT_NEAR(anAna.Gap(), aRef.Distance, 1e-9);
  }
}

TEST(ShapeAnalysis_Surface, SingularPointsTakeTheLowestOrThePreviousParameter)
{
  ShapeAnalysis_Surface aSphere(new Geom_SphericalSurface(THE_Z, 2.0));
  gp_Pnt2d aUV = aSphere.ValueOfUV(gp_Pnt(0, 0, 5), 1e-7);
  EXPECT_EQ(aUV.X(), 0.0);
  EXPECT_NEAR(aUV.Y(), M_PI / 2, 1e-15);
  aUV = aSphere.NextValueOfUV(gp_Pnt2d(2.5, 1.4), gp_Pnt(0, 0, 2), 1e-7);
  EXPECT_EQ(aUV.X(), 2.5);
  EXPECT_NEAR(aUV.Y(), M_PI / 2, 1e-15);
  EXPECT_LE(aSphere.Gap(), 1e-12);
  // The apex of a cone trimmed to start there.
  ShapeAnalysis_Surface aCone(trimmed(new Geom_ConicalSurface(THE_Z, M_PI / 4, 0.0), 1.0, 2.0, 0.0, 3.0));
  aUV = aCone.ValueOfUV(gp_Pnt(0, 0, -1), 1e-7);
  EXPECT_EQ(aUV.X(), 1.0);
  EXPECT_EQ(aUV.Y(), 0.0);
  aUV = aCone.NextValueOfUV(gp_Pnt2d(1.7, 0.2), gp_Pnt(0, 0, 0), 1e-7);
  EXPECT_EQ(aUV.X(), 1.7);
  EXPECT_NEAR(aUV.Y(), 0.0, 1e-12);
}

TEST(ShapeAnalysis_Surface, PathsCrossSeamsWithoutJumps)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    std::function<gp_Pnt(double)> Path; // over [0, 1], on or near the surface
  };
  // A wavy tube, periodic around its axis.
  TColgp_Array2OfPnt aPoles(1, 8, 1, 6);
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 6; ++j)
    {
      const double r = 2.0 + 0.3 * std::sin(i + j), a = 2 * M_PI * i / 8;
      aPoles(i, j).SetCoord(r * std::cos(a), r * std::sin(a), j);
    }
  TColStd_Array1OfReal aUK(1, 9), aVK(1, 4);
  TColStd_Array1OfInteger aUM(1, 9), aVM(1, 4);
  for (int i = 1; i <= 9; ++i)
  {
    aUK(i) = i - 1;
    aUM(i) = 1;
  }
  for (int i = 1; i <= 4; ++i)
  {
    aVK(i) = i - 1;
    aVM(i) = i == 1 || i == 4 ? 4 : 1;
  }
  const quorvane::handle<Geom_BSplineSurface> aPeriodic =
    new Geom_BSplineSurface(aPoles, aUK, aVK, aUM, aVM, 3, 3, Standard_True, Standard_False);
  const Case aCases[] = {
    {"cylinder: twice around", new Geom_CylindricalSurface(THE_Z, 1.0),
     [](double t) { return gp_Pnt(std::cos(-1 + 4 * M_PI * t), std::sin(-1 + 4 * M_PI * t), t); }},
    {"cylinder: backwards over the seam, off the surface", new Geom_CylindricalSurface(THE_Z, 1.0),
     [](double t) { return gp_Pnt(1.2 * std::cos(1 - 3 * t), 1.2 * std::sin(1 - 3 * t), 0); }},
    {"torus: round the tube and the hole", new Geom_ToroidalSurface(THE_Z, 3.0, 1.0),
     [](double t) {
       const double u = 2 * M_PI * t + 0.3, v = -4 * M_PI * t;
       return gp_Pnt((3 + std::cos(v)) * std::cos(u), (3 + std::cos(v)) * std::sin(u), std::sin(v));
     }},
    {"periodic B-spline: round the tube", aPeriodic,
     [&](double t) {
       const double a = aPeriodic->UKnot(1), T = aPeriodic->UPeriod();
       return aPeriodic->Value(a + 0.5 * T + 1.5 * T * t, 1.3 + 0.5 * std::sin(7 * t));
     }},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    ShapeAnalysis_Surface anAna(c.Surface);
    const int n = 400;
    gp_Pnt2d aPrev = anAna.ValueOfUV(c.Path(0.0), 1e-7);
    double aMaxStep = 0.0;
    for (int i = 1; i <= n; ++i)
    {
      const gp_Pnt P = c.Path(double(i) / n);
      const gp_Pnt2d aUV = anAna.NextValueOfUV(aPrev, P, 1e-7);
      aMaxStep = std::max(aMaxStep, aUV.Distance(aPrev));
      // The same point as the global inversion, shifted by whole periods.
      ShapeAnalysis_Surface aFresh(c.Surface);
      aFresh.ValueOfUV(P, 1e-7);
      EXPECT_NEAR(anAna.Gap(), aFresh.Gap(), 1e-9) << "step " << i;
      EXPECT_NEAR(anAna.Gap(), c.Surface->Value(aUV.X(), aUV.Y()).Distance(P), 1e-12);
      aPrev = aUV;
    }
    // A path sampled finely moves little in (u, v) at each step: no period jumps.
    EXPECT_LT(aMaxStep, 0.2);
  }
}

TEST(ShapeAnalysis_Surface, NextValueOfUVFallsBackOnTheGlobalSearch)
{
  // From a start on the far side of a cylinder, Newton alone would stop on
  // the far generator (the distance's other critical line).
  ShapeAnalysis_Surface aCyl(new Geom_CylindricalSurface(THE_Z, 1.0));
  const gp_Pnt2d aUV = aCyl.NextValueOfUV(gp_Pnt2d(M_PI, 0.0), gp_Pnt(3, 0, 0), 1e-7);
  EXPECT_NEAR(aCyl.Gap(), 2.0, 1e-12);
  EXPECT_NEAR(aUV.X(), 0.0, 1e-9); // within half a period of the previous u = PI
  // theMaxPreci accepts a farther local answer without the global search.
  ShapeAnalysis_Surface aTorus(new Geom_ToroidalSurface(THE_Z, 3.0, 1.0));
  gp_Pnt2d aStart(0.0, 0.0);
  const gp_Pnt P(4.0, 0.0, 0.05);
  const gp_Pnt2d aNext = aTorus.NextValueOfUV(aStart, P, 1e-9, 1.0);
  EXPECT_NEAR(aTorus.Gap(), std::hypot(1.0, 0.05) - 1.0, 1e-12);
  EXPECT_NEAR(aNext.X(), 0.0, 1e-12);
  // An arch over [0, 1e6] x [0, 1e-5] (|Su| 1e11 times smaller than |Sv|,
  // yet no pole): from its left side Newton stops on the farther of two
  // minima, and the global answer on the right side keeps its u.
  TColgp_Array2OfPnt aPoles(1, 3, 1, 2);
  for (int j = 1; j <= 2; ++j)
  {
    aPoles(1, j).SetCoord(-1, j - 1, 0);
    aPoles(2, j).SetCoord(0, j - 1, 2);
    aPoles(3, j).SetCoord(1, j - 1, 0);
  }
  TColStd_Array1OfReal aKu(1, 2), aKv(1, 2);
  TColStd_Array1OfInteger aMu(1, 2), aMv(1, 2);
  aKu(1) = aKv(1) = 0.0;
  aKu(2) = 1e6;
  aKv(2) = 1e-5;
  aMu(1) = aMu(2) = 3;
  aMv(1) = aMv(2) = 2;
  const quorvane::handle<Geom_Surface> anArch = new Geom_BSplineSurface(aPoles, aKu, aKv, aMu, aMv, 2, 1);
  const gp_Pnt aBelow(0.1, 0.6, 0.2);
  ShapeAnalysis_Surface aGlobal(anArch), aPath(anArch);
  const gp_Pnt2d aRef = aGlobal.ValueOfUV(aBelow, 1e-7);
  ASSERT_GT(aRef.X(), 5e5);
  const gp_Pnt2d aFar = aPath.NextValueOfUV(gp_Pnt2d(1e5, 2e-6), aBelow, 1e-7);
  EXPECT_NEAR(aPath.Gap(), aGlobal.Gap(), 1e-12);
  EXPECT_NEAR(aFar.X(), aRef.X(), 1e-3);
  EXPECT_NEAR(aFar.Y(), 6e-6, 1e-15);
}

TEST(ShapeAnalysis_Surface, ClosureGaps)
{
  // A cylinder of radius 1 cut open: its u isos are parallel lines a chord apart.
  const double a = 2 * M_PI - 0.01;
  quorvane::handle<Geom_Surface> anOpen = trimmed(new Geom_CylindricalSurface(THE_Z, 1.0), 0.0, a, -1.0, 1.0);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    bool UClosed, VClosed;
    double UGap, VGap; // < 0: not checked
  };
  const Case aCases[] = {
    {"sphere: periodic in u, poles apart in v", new Geom_SphericalSurface(THE_Z, 2.0), true, false, 0.0, 4.0},
    {"torus: both periodic", new Geom_ToroidalSurface(THE_Z, 3.0, 1.0), true, true, 0.0, 0.0},
    {"plane: unbounded", new Geom_Plane(THE_Z), false, false, Precision::Infinite(), Precision::Infinite()},
    {"cylinder cut open", anOpen, false, false, 2 * std::sin(0.005), 2.0},
    {"cylinder: v unbounded", new Geom_CylindricalSurface(THE_Z, 1.0), true, false, 0.0, Precision::Infinite()},
    {"collapsed patch", collapsedPatch(), false, false, -1, -1},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    ShapeAnalysis_Surface anAna(c.Surface);
    EXPECT_EQ(anAna.UCloseVal(), -1.0);
    EXPECT_EQ(anAna.IsUClosed(), c.UClosed);
    EXPECT_EQ(anAna.IsVClosed(), c.VClosed);
    if (c.UGap >= 0)
    {
      EXPECT_NEAR(anAna.UCloseVal(), c.UGap, 1e-12);
    }
    if (c.VGap >= 0)
    {
      EXPECT_NEAR(anAna.VCloseVal(), c.VGap, 1e-12);
    }
  }
  // The gap decides with the precision given.
  ShapeAnalysis_Surface anAna(anOpen);
  EXPECT_FALSE(anAna.IsUClosed(1e-9));
  EXPECT_TRUE(anAna.IsUClosed(0.011));
  EXPECT_NEAR(anAna.UCloseVal(), 2 * std::sin(0.005), 1e-12);
}

TEST(ShapeAnalysis_Surface, Singularities)
{
  const double aSemi = M_PI / 6;
  struct Expect
  {
    gp_Pnt P;
    bool UIso;
    double Iso; // the constant parameter of the iso
  };
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double Preci;
    std::vector<Expect> Points;
  };
  const double aApexV = -1.0 / std::sin(aSemi);
  const double aSpindle = std::acos(-1.0 / 2.0);
  const Case aCases[] = {
    {"sphere: two poles, v first then last", new Geom_SphericalSurface(THE_Z, 2.0), 1e-7,
     {{gp_Pnt(0, 0, -2), false, -M_PI / 2}, {gp_Pnt(0, 0, 2), false, M_PI / 2}}},
    {"cone: its apex inside", trimmed(new Geom_ConicalSurface(THE_Z, aSemi, 1.0), 0, 2 * M_PI, -5, 5), 1e-7,
     {{gp_Pnt(0, 0, aApexV * std::cos(aSemi)), false, aApexV}}},
    {"cone: its apex on the bound", trimmed(new Geom_ConicalSurface(THE_Z, aSemi, 1.0), 0, 2 * M_PI, aApexV, 5), 1e-7,
     {{gp_Pnt(0, 0, aApexV * std::cos(aSemi)), false, aApexV}}},
    {"torus with r = 2 R: two axis points", new Geom_ToroidalSurface(THE_Z, 1.0, 2.0), 1e-7,
     {{gp_Pnt(0, 0, 2 * std::sin(aSpindle)), false, aSpindle},
      {gp_Pnt(0, 0, -2 * std::sin(aSpindle)), false, 2 * M_PI - aSpindle}}},
    {"torus with r = R: one", new Geom_ToroidalSurface(THE_Z, 1.0, 1.0), 1e-7, {{gp_Pnt(0, 0, 0), false, M_PI}}},
    {"ring torus: none", new Geom_ToroidalSurface(THE_Z, 3.0, 1.0), 1e-7, {}},
    {"ring torus, a hole smaller than the precision", new Geom_ToroidalSurface(THE_Z, 1.0, 1.0 - 1e-9), 1e-7,
     {{gp_Pnt(0, 0, 0), false, M_PI}}},
    {"collapsed B-spline edge", collapsedPatch(), 1e-7, {{gp_Pnt(0, 0, 0), true, 0.0}}},
    {"nearly collapsed edge, too open", collapsedPatch(1e-5), 1e-7, {}},
    {"nearly collapsed edge, within the precision", collapsedPatch(1e-9), 1e-7, {{gp_Pnt(0, 0, 0), true, 0.0}}},
    {"plane: none", new Geom_Plane(THE_Z), 1e-7, {}},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    ShapeAnalysis_Surface anAna(c.Surface);
    ASSERT_EQ(anAna.NbSingularities(c.Preci), int(c.Points.size()));
    EXPECT_EQ(anAna.HasSingularities(c.Preci), !c.Points.empty());
    double u1, u2, v1, v2;
    c.Surface->Bounds(u1, u2, v1, v2);
    for (size_t i = 0; i < c.Points.size(); ++i)
    {
      double aPreci = -1, f = 0, l = 0;
      gp_Pnt P;
      gp_Pnt2d a, b;
      Standard_Boolean anU = Standard_False;
      ASSERT_TRUE(anAna.Singularity(int(i) + 1, aPreci, P, a, b, f, l, anU));
      const Expect& e = c.Points[i];
      EXPECT_LE(aPreci, c.Preci);
      EXPECT_GE(aPreci, 0.0);
      EXPECT_LE(P.Distance(e.P), aPreci + 1e-12);
      EXPECT_EQ(bool(anU), e.UIso);
      if (e.UIso)
      {
        EXPECT_NEAR(a.X(), e.Iso, 1e-12);
        EXPECT_EQ(a.X(), b.X());
        EXPECT_EQ(f, v1);
        EXPECT_EQ(l, v2);
        EXPECT_EQ(a.Y(), v1);
        EXPECT_EQ(b.Y(), v2);
      }
      else
      {
        EXPECT_NEAR(a.Y(), e.Iso, 1e-12);
        EXPECT_EQ(a.Y(), b.Y());
        EXPECT_EQ(f, u1);
        EXPECT_EQ(l, u2);
      }
      // Every point of the iso lies within its extent of the point.
      for (int k = 0; k <= 10; ++k)
      {
        const double t = f + (l - f) * k / 10;
        const gp_Pnt Q = e.UIso ? c.Surface->Value(a.X(), t) : c.Surface->Value(t, a.Y());
        EXPECT_LE(Q.Distance(P), aPreci + 1e-12);
      }
    }
    double x = 5;
    gp_Pnt P;
    gp_Pnt2d a, b;
    double f = 7, l = 8;
    Standard_Boolean anU = Standard_True;
    EXPECT_FALSE(anAna.Singularity(int(c.Points.size()) + 1, x, P, a, b, f, l, anU));
    EXPECT_EQ(x, 5.0);
    EXPECT_FALSE(anAna.Singularity(0, x, P, a, b, f, l, anU));
  }
  // A wider precision takes in the nearly collapsed edge.
  ShapeAnalysis_Surface anAna(collapsedPatch(1e-5));
  EXPECT_EQ(anAna.NbSingularities(1e-3), 1);
}

TEST(ShapeAnalysis_Surface, BadInput)
{
  ShapeAnalysis_Surface anAna(new Geom_SphericalSurface(THE_Z, 1.0));
  gp_Pnt2d aUV = anAna.ValueOfUV(gp_Pnt(THE_NAN, 0, 0), 1e-7);
  EXPECT_EQ(aUV.X(), 0.0);
  EXPECT_EQ(aUV.Y(), 0.0);
  EXPECT_EQ(anAna.Gap(), RealLast());
  aUV = anAna.NextValueOfUV(gp_Pnt2d(1, 1), gp_Pnt(0, HUGE_VAL, 0), 1e-7);
  EXPECT_EQ(anAna.Gap(), RealLast());
  // A NaN previous point: the global answer.
  aUV = anAna.NextValueOfUV(gp_Pnt2d(THE_NAN, 0), gp_Pnt(0, 0, 3), 1e-7);
  EXPECT_NEAR(anAna.Gap(), 2.0, 1e-12);
  // Without a surface: no answer, nothing closed, nothing singular.
  ShapeAnalysis_Surface aNull(nullptr);
  aUV = aNull.ValueOfUV(gp_Pnt(1, 2, 3), 1e-7);
  EXPECT_EQ(aNull.Gap(), RealLast());
  EXPECT_FALSE(aNull.IsUClosed());
  EXPECT_EQ(aNull.NbSingularities(1.0), 0);
  EXPECT_TRUE(aNull.Adaptor3d().IsNull());
  // Init drops what was cached for the previous surface.
  anAna.Init(new Geom_Plane(THE_Z));
  EXPECT_EQ(anAna.UCloseVal(), -1.0);
  EXPECT_EQ(anAna.NbSingularities(1.0), 0);
  aUV = anAna.ValueOfUV(gp_Pnt(1, 2, 3), 1e-7);
  EXPECT_NEAR(aUV.X(), 1.0, 1e-15);
  EXPECT_NEAR(aUV.Y(), 2.0, 1e-15);
  EXPECT_NEAR(anAna.Gap(), 3.0, 1e-15);
  // A surface that raises where it is read (an offset of a patch collapsed to
  // a point has no normal anywhere): no answer, and nothing escapes.
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles.Init(gp_Pnt(1, 2, 3));
  ShapeAnalysis_Surface aNoNormal(new Geom_OffsetSurface(new Geom_BezierSurface(aPoles), 0.5));
  for (const gp_Pnt2d& aPrev : {gp_Pnt2d(0.5, 0.5), gp_Pnt2d(THE_NAN, 0)})
  {
    EXPECT_NO_THROW(aUV = aNoNormal.NextValueOfUV(aPrev, gp_Pnt(0, 0, 0), 1e-7));
    EXPECT_TRUE(std::isfinite(aUV.X()) && std::isfinite(aUV.Y()));
    EXPECT_EQ(aNoNormal.Gap(), RealLast());
  }
  EXPECT_NO_THROW(aNoNormal.ValueOfUV(gp_Pnt(0, 0, 0), 1e-7));
  EXPECT_NO_THROW(aNoNormal.IsUClosed());
  EXPECT_NO_THROW(aNoNormal.NbSingularities(1e-7));
  // A cone placed at NaN has no apex to offer.
  ShapeAnalysis_Surface aNaNCone(
    new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, THE_NAN, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 0.5, 1.0));
  EXPECT_EQ(aNaNCone.NbSingularities(1.0), 0);
}
