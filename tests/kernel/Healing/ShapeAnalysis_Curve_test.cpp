// Analysis of curves: the projection of vertices (nearest point, ends taken
// exactly, periodic parameters), the validation of edge ranges and the
// planarity test, each as a table of cases.
#include "../Geometry/Extrema_Reference.hxx"
#include "../Geometry/Geom_BSplineTestTools.hxx"

#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
  const gp_Ax2 THE_XY(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));

  quorvane::handle<Geom_Curve> circle(double r = 1.0)
  {
    return new Geom_Circle(THE_XY, r);
  }

  quorvane::handle<Geom_Curve> segment(double a = 0.0, double b = 1.0)
  {
    return new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), a, b);
  }

  //! A closed cubic B-spline (not periodic): a rounded square from (1, 0) around and back.
  quorvane::handle<Geom_BSplineCurve> closedSpline()
  {
    TColgp_Array1OfPnt aPoles(1, 7);
    const double xy[7][2] = {{1, 0}, {1, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 0}};
    for (int i = 0; i < 7; ++i)
      aPoles(i + 1).SetCoord(xy[i][0], xy[i][1], 0);
    TColStd_Array1OfReal aK(1, 3);
    TColStd_Array1OfInteger aM(1, 3);
    aK(1) = 0;
    aK(2) = 1;
    aK(3) = 2;
    aM(1) = aM(3) = 4;
    aM(2) = 3;
    return new Geom_BSplineCurve(aPoles, aK, aM, 3);
  }
}

TEST(ShapeAnalysis_Curve, ProjectGivesTheNearestPoint)
{
  std::mt19937 aRng(31);
  const quorvane::handle<Geom_Curve> aCurves[] = {
    segment(-2.0, 3.0), circle(2.0), new Geom_Ellipse(THE_XY, 3.0, 1.0),
    Geom_BSplineTestTools::RandomCurve(aRng, 3, 12, false, false), Geom_BSplineTestTools::RandomCurve(aRng, 5, 6, true, true),
    new Geom_TrimmedCurve(new Geom_Parabola(THE_XY, 0.5), -3.0, 2.0)};
  std::uniform_real_distribution<double> aX(-6.0, 6.0);
  for (const auto& C : aCurves)
  {
    GeomAdaptor_Curve A(C);
    for (int k = 0; k < 10; ++k)
    {
      const gp_Pnt P(aX(aRng), aX(aRng), aX(aRng));
      gp_Pnt aProj;
      double t = -1;
      const double d = ShapeAnalysis_Curve::Project(C, P, 1e-7, aProj, t, Standard_False);
      const Extrema_Reference::CurveAnswer aRef =
        Extrema_Reference::NearestOnCurve(A, P, C->FirstParameter(), C->LastParameter());
      EXPECT_NEAR(d, aRef.Distance, 1e-9) << C->DynamicType()->Name();
      EXPECT_NEAR(d, P.Distance(aProj), 1e-12);
      EXPECT_LE(C->Value(t).Distance(aProj), 1e-12);
      EXPECT_GE(t, C->FirstParameter());
      EXPECT_LE(t, C->IsPeriodic() ? C->FirstParameter() + C->Period() : C->LastParameter());
      if (C->IsPeriodic())
      {
        EXPECT_LT(t, C->FirstParameter() + C->Period());
      }
      // The adaptor form and the range form give the same answer.
      double t2 = -1, t3 = -1;
      gp_Pnt aProj2, aProj3;
      EXPECT_EQ(ShapeAnalysis_Curve::Project(A, P, 1e-7, aProj2, t2, Standard_False), d);
      EXPECT_EQ(ShapeAnalysis_Curve::Project(C, P, 1e-7, aProj3, t3, C->FirstParameter(), C->LastParameter(),
                                             Standard_False),
                d);
      EXPECT_EQ(t2, t);
      EXPECT_EQ(t3, t);
    }
  }
}

TEST(ShapeAnalysis_Curve, ProjectAdjustsToTheEnds)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    gp_Pnt P;
    bool Adjust;
    double Param;
  };
  const double e = 1e-9; // a projection this close to an end point is the end
  const Case aCases[] = {
    {"near the first end", segment(), gp_Pnt(e, 1, 0), true, 0.0},
    {"near the first end, not adjusted", segment(), gp_Pnt(e, 1, 0), false, e},
    {"beyond the last end", segment(), gp_Pnt(3, 1, 0), true, 1.0},
    {"inside", segment(), gp_Pnt(0.5, 1, 0), true, 0.5},
    // A closed curve: both ends are near; the one nearer in parameter.
    {"closed spline, just after its start", closedSpline(), gp_Pnt(1.5, 5e-8, 0), true, 0.0},
    {"closed spline, just before its end", closedSpline(), gp_Pnt(1.5, -5e-8, 0), true, 2.0},
    {"circle just below its seam", circle(), gp_Pnt(2, -1e-9, 0), true, 2 * M_PI},
    {"circle just below its seam, not adjusted", circle(), gp_Pnt(2, -1e-9, 0), false, 2 * M_PI - 0.5e-9},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    gp_Pnt aProj;
    double t = -1;
    const double d = ShapeAnalysis_Curve::Project(c.Curve, c.P, 1e-7, aProj, t, c.Adjust);
    EXPECT_NEAR(t, c.Param, 1e-12);
    EXPECT_LE(c.Curve->Value(t).Distance(aProj), 1e-15);
    EXPECT_NEAR(d, c.P.Distance(aProj), 1e-15);
  }
}

TEST(ShapeAnalysis_Curve, ProjectRefusesBadInput)
{
  struct Case
  {
    const char* Name;
    std::function<double(gp_Pnt&, double&)> Run;
  };
  const Case aCases[] = {
    {"null curve", [](gp_Pnt& p, double& t) { return ShapeAnalysis_Curve::Project(nullptr, gp_Pnt(), 1e-7, p, t); }},
    {"NaN point",
     [](gp_Pnt& p, double& t) { return ShapeAnalysis_Curve::Project(circle(), gp_Pnt(THE_NAN, 0, 0), 1e-7, p, t); }},
    {"NaN range",
     [](gp_Pnt& p, double& t) {
       return ShapeAnalysis_Curve::Project(circle(), gp_Pnt(1, 1, 1), 1e-7, p, t, 0.0, THE_NAN);
     }},
    {"unbounded offset of a line",
     [](gp_Pnt& p, double& t) {
       return ShapeAnalysis_Curve::Project(new Geom_OffsetCurve(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)), 1.0,
                                                                gp_Dir(0, 0, 1)),
                                           gp_Pnt(1, 1, 1), 1e-7, p, t);
     }},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    gp_Pnt aProj(7, 8, 9);
    double t = 42.0;
    EXPECT_EQ(c.Run(aProj, t), RealLast());
    EXPECT_EQ(t, 42.0);
    EXPECT_EQ(aProj.X(), 7.0);
  }
}

TEST(ShapeAnalysis_Curve, ValidateRange)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double First, Last;
    bool Valid;
    double NewFirst, NewLast;
  };
  const double T = 2 * M_PI;
  const Case aCases[] = {
    {"inside", segment(0, 10), 2.0, 5.0, true, 2.0, 5.0},
    {"an end beyond by less than the precision", segment(0, 10), -5e-8, 10.0 + 5e-8, true, 0.0, 10.0},
    {"an end beyond by more", segment(0, 10), -1e-3, 5.0, false, -1e-3, 5.0},
    {"reversed on an open curve", segment(0, 10), 5.0, 2.0, false, 5.0, 2.0},
    {"equal ends on an open curve", segment(0, 10), 3.0, 3.0, false, 3.0, 3.0},
    {"outside the range", segment(0, 10), 11.0, 12.0, false, 11.0, 12.0},
    {"periodic: into the first period", circle(), 7.0, 8.0, true, 7.0 - T, 8.0 - T},
    {"periodic: across the seam", circle(), 5.0, 1.0, true, 5.0, 1.0 + T},
    {"periodic: equal ends are the whole period", circle(), 1.0, 1.0, true, 1.0, 1.0 + T},
    {"periodic: a whole period", circle(), 0.0, T, true, 0.0, T},
    {"closed: the start given as the end", closedSpline(), 2.0, 0.5, true, 0.0, 0.5},
    {"closed: the end given as the start", closedSpline(), 1.5, 0.0, true, 1.5, 2.0},
    {"closed: reversed in the middle", closedSpline(), 1.5, 0.5, false, 1.5, 0.5},
    {"closed: equal ends at the seam", closedSpline(), 0.0, 0.0, true, 0.0, 2.0},
    {"NaN", segment(0, 10), THE_NAN, 1.0, false, THE_NAN, 1.0},
    {"null curve", nullptr, 0.0, 1.0, false, 0.0, 1.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    double f = c.First, l = c.Last;
    EXPECT_EQ(ShapeAnalysis_Curve::ValidateRange(c.Curve, f, l, 1e-7), c.Valid);
    if (std::isnan(c.NewFirst))
    {
      EXPECT_TRUE(std::isnan(f));
    }
    else
    {
      EXPECT_NEAR(f, c.NewFirst, 1e-12);
    }
    EXPECT_NEAR(l, c.NewLast, 1e-12);
  }
}

TEST(ShapeAnalysis_Curve, IsPlanar)
{
  const gp_Ax2 aTilted(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  // A helix-like B-spline is not planar; a planar one tilted with the frame is.
  TColgp_Array1OfPnt aFlat(1, 5), aHelix(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    const gp_Pnt q(std::cos(i), std::sin(i), 0);
    aFlat(i) = gp_Pnt(aTilted.Location().XYZ() + aTilted.XDirection().XYZ() * q.X() + aTilted.YDirection().XYZ() * q.Y());
    aHelix(i).SetCoord(std::cos(i), std::sin(i), 0.3 * i);
  }
  const quorvane::handle<Geom_Curve> aFlatSpline = new Geom_BezierCurve(aFlat);
  const quorvane::handle<Geom_Curve> aHelixSpline = new Geom_BezierCurve(aHelix);
  const gp_XYZ N = aTilted.Direction().XYZ();
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    gp_XYZ Normal; // given; null: to be found
    bool Planar;
    gp_XYZ Found;  // the normal expected out (up to sign)
  };
  const gp_XYZ O(0, 0, 0);
  const Case aCases[] = {
    {"line: planar, no normal", segment(), O, true, O},
    {"line across the given normal", segment(), gp_XYZ(0, 0, 2), true, gp_XYZ(0, 0, 2)},
    {"line along the given normal", segment(), gp_XYZ(1, 0, 0), false, gp_XYZ(1, 0, 0)},
    {"circle: its axis", new Geom_Circle(aTilted, 2.0), O, true, N},
    {"circle in a plane of the given normal", new Geom_Circle(aTilted, 2.0), N * 3.0, true, N * 3.0},
    {"circle against another normal", new Geom_Circle(aTilted, 2.0), gp_XYZ(0, 0, 1), false, gp_XYZ(0, 0, 1)},
    {"ellipse: its axis", new Geom_Ellipse(aTilted, 3.0, 1.0), O, true, N},
    {"planar Bezier: its plane", aFlatSpline, O, true, N},
    {"planar Bezier, its normal given", aFlatSpline, -N, true, -N},
    {"twisted Bezier", aHelixSpline, O, false, O},
    {"offset of a planar curve across its plane", new Geom_OffsetCurve(aFlatSpline, 0.5, gp_Dir(N)), O, true, N},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    gp_XYZ aNormal = c.Normal;
    EXPECT_EQ(ShapeAnalysis_Curve::IsPlanar(c.Curve, aNormal), c.Planar);
    if (c.Found.Modulus() == 0.0)
    {
      EXPECT_EQ(aNormal.Modulus(), 0.0);
    }
    else
    {
      EXPECT_LE(aNormal.Normalized().Crossed(c.Found.Normalized()).Modulus(), 1e-9);
      if (c.Normal.Modulus() > 0.0)
      {
        EXPECT_EQ(aNormal.X(), c.Normal.X()); // a given normal is not changed
      }
    }
  }
  // Points: a plane within the precision, or not.
  TColgp_Array1OfPnt aPts(1, 4);
  aPts(1).SetCoord(0, 0, 0);
  aPts(2).SetCoord(1, 0, 0);
  aPts(3).SetCoord(1, 1, 0);
  aPts(4).SetCoord(0, 1, 5e-8);
  gp_XYZ aNormal(0, 0, 0);
  EXPECT_TRUE(ShapeAnalysis_Curve::IsPlanar(aPts, aNormal));
  EXPECT_NEAR(std::fabs(aNormal.Z()), 1.0, 1e-6);
  aPts(4).SetCoord(0, 1, 1e-3);
  aNormal.SetCoord(0, 0, 0);
  EXPECT_FALSE(ShapeAnalysis_Curve::IsPlanar(aPts, aNormal));
  EXPECT_TRUE(ShapeAnalysis_Curve::IsPlanar(aPts, aNormal, 1e-3));
  // Collinear points: planar, no normal.
  for (int i = 1; i <= 4; ++i)
    aPts(i).SetCoord(i, 2 * i, 3 * i);
  aNormal.SetCoord(0, 0, 0);
  EXPECT_TRUE(ShapeAnalysis_Curve::IsPlanar(aPts, aNormal));
  EXPECT_EQ(aNormal.Modulus(), 0.0);
  aPts(2).SetCoord(THE_NAN, 0, 0);
  EXPECT_FALSE(ShapeAnalysis_Curve::IsPlanar(aPts, aNormal));
  EXPECT_FALSE(ShapeAnalysis_Curve::IsPlanar(quorvane::handle<Geom_Curve>(), aNormal));
}
