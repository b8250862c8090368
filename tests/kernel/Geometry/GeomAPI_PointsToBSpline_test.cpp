// Fitting B-spline curves to points: every point within the tolerance at its
// parameter, the degree and continuity lowered to what the points allow, the
// least squares agreeing with SciPy's on the same knots and parameters.
#include "GeomAPI_FittingTestTools.hxx"

#include <GeomAPI_PointsToBSpline.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace GeomAPI_FittingTestTools;

namespace
{
  TColgp_Array1OfPnt points(int theNb, const std::function<gp_Pnt(int)>& theF)
  {
    TColgp_Array1OfPnt a(1, theNb);
    for (int i = 1; i <= theNb; ++i)
      a(i) = theF(i - 1);
    return a;
  }

  //! Cumulated chord lengths of the distinct consecutive points.
  std::vector<double> chords(const TColgp_Array1OfPnt& theP)
  {
    std::vector<double> t = {0.0};
    for (int i = theP.Lower() + 1; i <= theP.Upper(); ++i)
    {
      const double d = theP(i).Distance(theP(i - 1));
      if (d > 1e-7)
        t.push_back(t.back() + d);
    }
    return t;
  }

  gp_Pnt helixPoint(double t)
  {
    return gp_Pnt(3 * std::cos(t), 3 * std::sin(t), 0.5 * t);
  }
}

TEST(GeomAPIPointsToBSpline, PointsLieWithinTheToleranceAtTheirParameters)
{
  std::mt19937 aRng(3);
  std::normal_distribution<double> aNoise(0.0, 1e-3);
  struct Case
  {
    const char* Name;
    TColgp_Array1OfPnt Points;
    int DegMin, DegMax;
    GeomAbs_Shape Cont;
    double Tol;
    int WantDegree; //!< 0: any
  };
  const Case aCases[] = {
      {"helix, 200 points", points(200, [](int i) { return helixPoint(0.05 * i); }), 3, 8, GeomAbs_C2, 1e-3, 0},
      {"helix, tight", points(300, [](int i) { return helixPoint(0.03 * i); }), 3, 8, GeomAbs_C2, 1e-7, 0},
      {"parabola: degree 2 is enough", points(20, [](int i) { return gp_Pnt(i, 0.1 * i * i, -i); }), 2, 8,
       GeomAbs_C2, 1e-9, 2},
      {"two points: the segment", points(2, [](int i) { return gp_Pnt(i, 2 * i, 3); }), 3, 8, GeomAbs_C2, 1e-3, 1},
      {"three points, C2 asked", points(3, [](int i) { return gp_Pnt(i, i * i, 0); }), 3, 8, GeomAbs_C2, 1e-9, 2},
      {"repeated points count once",
       points(9, [](int i) { return gp_Pnt(i / 2, std::sin(i / 2), 0); }), 3, 8, GeomAbs_C2, 1e-9, 0},
      {"noise below a tight tolerance: interpolation",
       points(60, [&](int i) { return gp_Pnt(i + aNoise(aRng), aNoise(aRng), aNoise(aRng)); }), 3, 3, GeomAbs_C2,
       1e-9, 3},
      {"C0 asked, degree 1", points(50, [](int i) { return helixPoint(0.1 * i); }), 1, 1, GeomAbs_C0, 1e-2, 1},
      {"closed chart, first point repeated last",
       points(41, [](int i) { return gp_Pnt(2 * std::cos(i * M_PI / 20), 2 * std::sin(i * M_PI / 20), 0); }), 3,
       8, GeomAbs_C2, 1e-3, 0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAPI_PointsToBSpline aFit(c.Points, c.DegMin, c.DegMax, c.Cont, c.Tol);
    ASSERT_TRUE(aFit.IsDone());
    const quorvane::handle<Geom_BSplineCurve> aC = aFit.Curve();
    const std::vector<double> t = chords(c.Points);
    EXPECT_FALSE(aC->IsPeriodic());
    EXPECT_DOUBLE_EQ(aC->FirstParameter(), 0.0);
    EXPECT_NEAR(aC->LastParameter(), t.back(), 1e-12 * t.back());
    EXPECT_LE(aC->NbPoles(), int(t.size()));
    EXPECT_LE(aC->Degree(), std::min(c.DegMax, int(t.size()) - 1));
    if (c.WantDegree > 0)
      EXPECT_EQ(aC->Degree(), c.WantDegree);
    // Continuity at inner knots: as asked, lowered to degree - 1.
    const int anOrder = c.Cont == GeomAbs_C0 ? 0 : (c.Cont == GeomAbs_C1 ? 1 : 2);
    for (int i = 2; i < aC->NbKnots(); ++i)
      EXPECT_LE(aC->Multiplicity(i), aC->Degree() - std::min(anOrder, aC->Degree() - 1));
    EXPECT_EQ(aC->StartPoint().Distance(c.Points.First()), 0.0);
    EXPECT_EQ(aC->EndPoint().Distance(c.Points.Last()), 0.0);
    int j = 0;
    for (int i = c.Points.Lower(); i <= c.Points.Upper(); ++i)
    {
      if (i > c.Points.Lower() && c.Points(i).Distance(c.Points(i - 1)) <= 1e-7)
        continue;
      EXPECT_LE(aC->Value(t[size_t(j++)]).Distance(c.Points(i)), c.Tol * (1 + 1e-9) + 1e-12) << i;
    }
  }
}

TEST(GeomAPIPointsToBSpline, LeastSquaresAgreeWithSciPyOnTheSameKnots)
{
  std::mt19937 aRng(5);
  std::uniform_real_distribution<double> aJitter(-0.2, 0.2);
  // A wavy curve with irregular spacing: the fit needs inner knots.
  std::vector<double> aParams;
  double u = 0.0;
  for (int i = 0; i < 150; ++i)
    aParams.push_back(u), u += 0.05 * (1.0 + aJitter(aRng));
  const TColgp_Array1OfPnt aPoints =
      points(150, [&](int i) { const double s = aParams[size_t(i)]; return gp_Pnt(s, std::sin(3 * s), std::cos(5 * s) * s); });
  TColStd_Array1OfReal aT(1, 150);
  for (int i = 1; i <= 150; ++i)
    aT(i) = aParams[size_t(i - 1)];
  for (const double aTol : {1e-2, 1e-4})
  {
    SCOPED_TRACE(aTol);
    GeomAPI_PointsToBSpline aFit(aPoints, aT, 3, 3, GeomAbs_C2, aTol);
    ASSERT_TRUE(aFit.IsDone());
    const Geom_BSplineCurve& aC = *aFit.Curve();
    ASSERT_GT(aC.NbKnots(), 2) << "inner knots are needed at this tolerance";
    std::vector<gp_XYZ> aY;
    for (int i = 1; i <= 150; ++i)
      aY.push_back(aPoints(i).XYZ());
    const SciPyAnswer anAnswer = RunSciPy("lsq_ends", 3, aParams, aY, FlatKnots(aC), {});
    if (!anAnswer.Ran)
      GTEST_SKIP() << "SciPy is missing";
    ASSERT_EQ(int(anAnswer.Coeffs.size()), aC.NbPoles());
    for (int i = 1; i <= aC.NbPoles(); ++i)
      EXPECT_LE((aC.Pole(i).XYZ() - anAnswer.Coeffs[size_t(i - 1)]).Modulus(), 1e-9) << i;
  }
}

TEST(GeomAPIPointsToBSpline, BadInputIsNotDone)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const TColgp_Array1OfPnt aFour = points(4, [](int i) { return gp_Pnt(i, 0, 0); });
  struct Case
  {
    const char* Name;
    TColgp_Array1OfPnt Points;
    int DegMin, DegMax;
    double Tol;
  };
  const Case aCases[] = {
      {"one point", points(1, [](int) { return gp_Pnt(1, 2, 3); }), 3, 8, 1e-3},
      {"all points coincide", points(5, [](int) { return gp_Pnt(1, 2, 3); }), 3, 8, 1e-3},
      {"NaN point", points(5, [&](int i) { return gp_Pnt(i, i == 3 ? aNaN : 0.0, 0); }), 3, 8, 1e-3},
      {"infinite point",
       points(5, [](int i) { return gp_Pnt(i, 0, i == 4 ? std::numeric_limits<double>::infinity() : 0.0); }), 3, 8,
       1e-3},
      {"chords beyond the largest double",
       points(4, [](int i) { return gp_Pnt(i % 2 == 0 ? 1.5e308 : -1.5e308, 0, 0); }), 3, 8, 1e-3},
      {"degrees reversed", aFour, 5, 3, 1e-3},
      {"no degree", aFour, 0, 0, 1e-3},
      {"NaN tolerance", aFour, 3, 8, aNaN},
      {"infinite tolerance", aFour, 3, 8, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAPI_PointsToBSpline aFit(c.Points, c.DegMin, c.DegMax, GeomAbs_C2, c.Tol);
    EXPECT_FALSE(aFit.IsDone());
  }
  // Parameters: one per point, strictly increasing.
  TColStd_Array1OfReal aThree(1, 3), aFlat(1, 4);
  aThree(1) = 0, aThree(2) = 1, aThree(3) = 2;
  aFlat(1) = 0, aFlat(2) = 1, aFlat(3) = 1, aFlat(4) = 2;
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aFour, aThree).IsDone());
  EXPECT_FALSE(GeomAPI_PointsToBSpline(aFour, aFlat).IsDone());
  GeomAPI_PointsToBSpline aNone;
  try
  {
    aNone.Curve();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "GeomAPI_PointsToBSpline::Curve() - not done");
  }
}

TEST(GeomAPIPointsToBSpline, RandomWalksAreFittedWithinTheTolerance)
{
  // Walks with steps of any size, repeats, degree ranges, continuities and
  // tolerances: every fit is done and holds its tolerance at its points.
  std::mt19937 aRng(17);
  std::uniform_real_distribution<double> aU(0.0, 1.0);
  for (int aCase = 0; aCase < 300; ++aCase)
  {
    SCOPED_TRACE(aCase);
    const int n = 2 + int(aU(aRng) * 80);
    gp_Pnt p(0, 0, 0);
    const TColgp_Array1OfPnt aPoints = points(n, [&](int) {
      const double aStep = aU(aRng) < 0.1 ? 0.0 : std::pow(10.0, -3.0 + 4.0 * aU(aRng));
      p.Translate(gp_Vec(aU(aRng) - 0.5, aU(aRng) - 0.5, aU(aRng) - 0.5) * aStep);
      return p;
    });
    const int aDegMin = 1 + int(aU(aRng) * 5), aDegMax = aDegMin + int(aU(aRng) * 5);
    const GeomAbs_Shape aCont = GeomAbs_Shape(int(aU(aRng) * 7) % 7);
    const double aTol = std::pow(10.0, -9.0 + 9.0 * aU(aRng));
    GeomAPI_PointsToBSpline aFit(aPoints, aDegMin, aDegMax, aCont, aTol);
    const std::vector<double> t = chords(aPoints);
    if (t.size() < 2)
    {
      EXPECT_FALSE(aFit.IsDone());
      continue;
    }
    ASSERT_TRUE(aFit.IsDone());
    const Geom_BSplineCurve& aC = *aFit.Curve();
    int j = 0;
    double e = 0.0;
    for (int i = 1; i <= n; ++i)
    {
      if (i > 1 && aPoints(i).Distance(aPoints(i - 1)) <= 1e-7)
        continue;
      e = std::max(e, aC.Value(t[size_t(j++)]).Distance(aPoints(i)));
    }
    EXPECT_LE(e, aTol * (1 + 1e-6) + 1e-10);
  }
}
