// The rotation-minimising frame's table follows the path's spans, and the
// frame is smooth across its nodes: its first derivative does not jump at
// any node, its second derivative not at a node inside a span (only at the
// knots of a cubic path, where the exact frame's does too); between nodes
// it turns without twisting about the tangent. Tubes and pipes along a
// helix of 1,000 cubic spans are made within 1e-7.
#include <GeomFill_Pipe.hxx>
#include <GeomFill_RotationMinimisingFrame.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! The cubic B-spline of theSpans uniform spans with its poles on the
  //! helix of theRadius (four spans a turn, rising 1 a span).
  quorvane::handle<Geom_BSplineCurve> helix(const int theSpans, const double theRadius)
  {
    const int aNbPoles = theSpans + 3;
    TColgp_Array1OfPnt aPoles(1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i)
    {
      const double t = (i - 2) * M_PI / 2.0;
      aPoles.SetValue(i, gp_Pnt(theRadius * std::cos(t), theRadius * std::sin(t), (i - 2)));
    }
    TColStd_Array1OfReal aKnots(1, theSpans + 1);
    TColStd_Array1OfInteger aMults(1, theSpans + 1);
    for (int i = 1; i <= theSpans + 1; ++i)
    {
      aKnots.SetValue(i, i - 1);
      aMults.SetValue(i, i == 1 || i == theSpans + 1 ? 4 : 1);
    }
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  gp_XYZ frameX(const GeomFill_RotationMinimisingFrame& theFrame, const double t)
  {
    gp_XYZ T, X;
    EXPECT_TRUE(theFrame.Value(t, T, X));
    return X;
  }

  //! One-sided first and second derivatives of X at t, towards theSide,
  //! from steps of h (second-order differences).
  void oneSided(const GeomFill_RotationMinimisingFrame& theFrame, const double t, const double theSide, const double h,
                gp_XYZ& theD1, gp_XYZ& theD2)
  {
    const double s = theSide * h;
    const gp_XYZ f0 = frameX(theFrame, t), f1 = frameX(theFrame, t + s), f2 = frameX(theFrame, t + 2 * s),
                 f3 = frameX(theFrame, t + 3 * s);
    theD1 = (f1 * 4.0 - f0 * 3.0 - f2) / (2.0 * s);
    theD2 = (f0 * 2.0 - f1 * 5.0 + f2 * 4.0 - f3) / (s * s);
  }
}

TEST(GeomFillRotationMinimisingFrame, TableFollowsThePathsSpans)
{
  // Eight steps a span, at least 512 over the path; every knot is a node.
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Path;
    int Steps;
  } THE_ROWS[] = {
      {"circle: 512 steps", new Geom_Circle(gp_Ax2(gp_Pnt(), gp_Dir(0, 0, 1)), 3.0), 512},
      {"20 cubic spans: 26 a span", helix(20, 5.0), 520},
      {"1,000 cubic spans: 8 a span", helix(1000, 5.0), 8000},
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Adaptor3d_HCurve> aPath = new GeomAdaptor_HCurve(aRow.Path);
    GeomFill_RotationMinimisingFrame aFrame;
    ASSERT_TRUE(aFrame.Build(aPath, gp_XYZ(0, 0, 1)));
    ASSERT_EQ(aFrame.NbSteps(), aRow.Steps);
    EXPECT_EQ(aFrame.Parameter(0), aRow.Path->FirstParameter());
    EXPECT_EQ(aFrame.Parameter(aRow.Steps), aRow.Path->LastParameter());
    const quorvane::handle<Geom_BSplineCurve> aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aRow.Path);
    if (!aSpline.IsNull())
    {
      const int aPerSpan = aRow.Steps / (aSpline->NbKnots() - 1);
      for (int k = 1; k <= aSpline->NbKnots(); ++k)
        EXPECT_EQ(aFrame.Parameter((k - 1) * aPerSpan), aSpline->Knot(k)) << "knot " << k;
    }
  }
}

TEST(GeomFillRotationMinimisingFrame, SmoothAcrossItsNodesAndWithoutTwistBetweenThem)
{
  // A helix of 40 cubic spans (13 steps a span): at every node the frame's
  // derivatives from the left and from the right, by one-sided differences
  // over 1e-4 of a step (1e-2 for the second). The first derivative agrees
  // to the differences' own error, the second too inside a span, while at
  // a knot it jumps as the exact frame's does (the path's third derivative
  // jumps there). Between nodes the twist rate X'.(T x X) stays within
  // 2e-5 of X's turning (the interpolant's error; the path's clamped end
  // spans, least like the helix, give the most).
  const quorvane::handle<Geom_BSplineCurve> aSpline = helix(40, 5.0);
  GeomFill_RotationMinimisingFrame aFrame;
  ASSERT_TRUE(aFrame.Build(new GeomAdaptor_HCurve(aSpline), gp_XYZ(0, 0, 1)));
  ASSERT_EQ(aFrame.NbSteps(), 520);
  const int aPerSpan = 13;
  const double aStep = 1.0 / aPerSpan, h = 1.0e-4 * aStep;
  // Jumps against the largest derivative along the path.
  double aJumpD1 = 0.0, aJumpD2Inside = 0.0, aJumpD2AtKnots = 0.0, aLargestD1 = 0.0, aLargestD2 = 0.0;
  double aWorstTwist = 0.0;
  for (int i = 1; i < aFrame.NbSteps(); ++i)
  {
    const double t = aFrame.Parameter(i);
    // The second derivative over longer steps, clear of the values'
    // rounding (the differences' leading errors are alike on both sides).
    gp_XYZ aL1, aL2, aR1, aR2, anUnused;
    oneSided(aFrame, t, -1.0, h, aL1, anUnused);
    oneSided(aFrame, t, +1.0, h, aR1, anUnused);
    oneSided(aFrame, t, -1.0, 100.0 * h, anUnused, aL2);
    oneSided(aFrame, t, +1.0, 100.0 * h, anUnused, aR2);
    aLargestD1 = std::max(aLargestD1, aR1.Modulus());
    aLargestD2 = std::max(aLargestD2, aR2.Modulus());
    aJumpD1 = std::max(aJumpD1, (aL1 - aR1).Modulus());
    double& aJumpD2 = i % aPerSpan != 0 ? aJumpD2Inside : aJumpD2AtKnots;
    aJumpD2 = std::max(aJumpD2, (aL2 - aR2).Modulus());
    // Between nodes: the twist against the turning, at a third of a step.
    const double m = t + aStep / 3.0;
    gp_XYZ T, X, aD1, aD2;
    ASSERT_TRUE(aFrame.Value(m, T, X));
    oneSided(aFrame, m, +1.0, h, aD1, aD2);
    aWorstTwist = std::max(aWorstTwist, std::abs(aD1.Dot(T.Crossed(X))) / aD1.Modulus());
  }
  EXPECT_LE(aJumpD1, 1.0e-8 * aLargestD1);
  EXPECT_LE(aJumpD2Inside, 1.0e-5 * aLargestD2);
  // The knots' jumps are real, and would show a smoothing that is not.
  EXPECT_GT(aJumpD2AtKnots, 0.1 * aLargestD2);
  EXPECT_LE(aWorstTwist, 2.0e-5);
}

namespace
{
  // Within 1e-7 each point of the pipe about a helix of 1,000 cubic spans
  // is 1 from the path point of its V, in the plane normal to the path
  // there: the tube of radius 1, or the circle of radius 1 carried with the
  // corrected Frenet frame.
  void expectPipeAlongAThousandSpans(const bool isTube)
  {
    const quorvane::handle<Geom_BSplineCurve> aPath = helix(1000, 5.0);
    gp_Pnt aP0;
    gp_Vec aD0;
    aPath->D1(0.0, aP0, aD0);
    const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(aP0, gp_Dir(aD0)), 1.0);
    GeomFill_Pipe aPipe = isTube ? GeomFill_Pipe(aPath, 1.0) : GeomFill_Pipe(aPath, aCircle, GeomFill_IsCorrectedFrenet);
    aPipe.Perform(1.0e-7, false, GeomAbs_C1, 14, 10000);
    ASSERT_TRUE(aPipe.IsDone());
    EXPECT_LE(aPipe.ErrorOnSurf(), 1.0e-7);
    const quorvane::handle<Geom_Surface>& aSurface = aPipe.Surface();
    double aWorst = 0.0;
    for (int j = 0; j <= 4000; ++j)
    {
      // Off the knots and the nodes: 0.37 of a span past each quarter.
      const double v = std::min(1000.0, 0.25 * j + 0.37 * 0.25);
      gp_Pnt c;
      gp_Vec d;
      aPath->D1(v, c, d);
      for (int i = 0; i < 8; ++i)
      {
        const gp_Vec cp(c, aSurface->Value(2.0 * M_PI * (i + 0.3) / 8.0, v));
        aWorst = std::max(aWorst, std::abs(cp.Magnitude() - 1.0) + std::abs(cp.Dot(d.Normalized())));
      }
    }
    EXPECT_LE(aWorst, 2.0e-7);
  }
} // namespace

TEST(GeomFillRotationMinimisingFrame, TubeAlongAThousandSpansIsMadeWithin1e7)
{
  expectPipeAlongAThousandSpans(true);
}

TEST(GeomFillRotationMinimisingFrame, CircleCarriedAlongAThousandSpansIsMadeWithin1e7)
{
  expectPipeAlongAThousandSpans(false);
}
