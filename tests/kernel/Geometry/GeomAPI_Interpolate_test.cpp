// Interpolation through points, open and periodic: through every point at
// its parameter within 1e-9, the knots and curve SciPy makes from the same
// parameters, a closed list's repeated last point dropped.
#include "GeomAPI_FittingTestTools.hxx"

#include <GeomAPI_Interpolate.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace GeomAPI_FittingTestTools;

namespace
{
  quorvane::handle<TColgp_HArray1OfPnt> points(int theNb, const std::function<gp_Pnt(int)>& theF)
  {
    quorvane::handle<TColgp_HArray1OfPnt> a = new TColgp_HArray1OfPnt(1, theNb);
    for (int i = 1; i <= theNb; ++i)
      a->SetValue(i, theF(i - 1));
    return a;
  }

  quorvane::handle<TColStd_HArray1OfReal> reals(std::initializer_list<double> theV)
  {
    quorvane::handle<TColStd_HArray1OfReal> a = new TColStd_HArray1OfReal(1, int(theV.size()));
    int i = 1;
    for (double v : theV)
      a->SetValue(i++, v);
    return a;
  }

  //! A wobbly closed loop, unevenly sampled.
  gp_Pnt loopPoint(int i, int n)
  {
    const double a = 2 * M_PI * (i + 0.3 * std::sin(i)) / n;
    return gp_Pnt(3 * std::cos(a), 2 * std::sin(a), 0.5 * std::sin(3 * a));
  }

  std::vector<gp_XYZ> xyz(const TColgp_HArray1OfPnt& theP, int theNb)
  {
    std::vector<gp_XYZ> a;
    for (int i = 0; i < theNb; ++i)
      a.push_back(theP.Value(theP.Lower() + i).XYZ());
    return a;
  }

  //! Parameters: given, or cumulated chords (periodic: closed).
  std::vector<double> parameters(const TColgp_HArray1OfPnt& theP, int theNb, bool thePeriodic,
                                 const quorvane::handle<TColStd_HArray1OfReal>& theGiven)
  {
    std::vector<double> t;
    if (!theGiven.IsNull())
    {
      for (int i = theGiven->Lower(); i <= theGiven->Upper(); ++i)
        t.push_back(theGiven->Value(i));
      return t;
    }
    t.push_back(0.0);
    for (int i = 1; i < theNb + (thePeriodic ? 1 : 0); ++i)
      t.push_back(t.back() + theP.Value(theP.Lower() + i % theNb).Distance(theP.Value(theP.Lower() + i - 1)));
    return t;
  }
}

namespace
{
  //! Points to interpolate (with their parameters, or none) and the degree
  //! of the curve through them.
  struct OpenCase
  {
    const char* Name;
    std::function<quorvane::handle<TColgp_HArray1OfPnt>()> Points;
    std::function<quorvane::handle<TColStd_HArray1OfReal>()> Params;
    int Degree;
  };

  const OpenCase THE_OPEN_CASES[] = {
      {"12_points_of_a_loop", [] { return points(12, [](int i) { return loopPoint(i, 14); }); }, nullptr, 3},
      {"uneven_spacing", [] { return points(7, [](int i) { return gp_Pnt(std::pow(1.7, i), std::sin(i), i % 2); }); },
       nullptr, 3},
      {"4_points", [] { return points(4, [](int i) { return gp_Pnt(i, i * i, 1); }); }, nullptr, 3},
      {"3_points_degree_2", [] { return points(3, [](int i) { return gp_Pnt(i, i * i, 1); }); }, nullptr, 2},
      {"2_points_the_segment", [] { return points(2, [](int i) { return gp_Pnt(i, 2, 3 * i); }); }, nullptr, 1},
      {"given_parameters", [] { return points(6, [](int i) { return loopPoint(i, 8); }); },
       [] { return reals({0, 0.5, 2, 2.1, 4, 7}); }, 3},
  };

  //! One case each: every case starts SciPy.
  class GeomAPIInterpolateOpen : public ::testing::TestWithParam<OpenCase>
  {
  };
}

TEST_P(GeomAPIInterpolateOpen, CurvesPassThroughThePointsAsSciPyMakesThem)
{
  const OpenCase& aCase = GetParam();
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = aCase.Points();
  const quorvane::handle<TColStd_HArray1OfReal> aParams = aCase.Params ? aCase.Params() : nullptr;
  GeomAPI_Interpolate anI =
      aParams.IsNull() ? GeomAPI_Interpolate(aPoints, false, 1e-7) : GeomAPI_Interpolate(aPoints, aParams, false, 1e-7);
  EXPECT_FALSE(anI.IsDone()) << "the constructor only stores";
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Geom_BSplineCurve& aC = *anI.Curve();
  const int n = aPoints->Length();
  const std::vector<double> t = parameters(*aPoints, n, false, aParams);
  EXPECT_EQ(aC.Degree(), aCase.Degree);
  EXPECT_FALSE(aC.IsPeriodic());
  EXPECT_EQ(aC.NbPoles(), n);
  for (int i = 0; i < n; ++i)
    EXPECT_LE(aC.Value(t[size_t(i)]).Distance(aPoints->Value(i + 1)), 1e-9) << i;
  const SciPyAnswer anAnswer = RunSciPy("interp", aCase.Degree, t, xyz(*aPoints, n), {}, {});
  if (!anAnswer.Ran)
    GTEST_SKIP() << "SciPy is missing";
  const std::vector<double> aFlat = FlatKnots(aC);
  ASSERT_EQ(aFlat.size(), anAnswer.Knots.size());
  for (size_t i = 0; i < aFlat.size(); ++i)
    EXPECT_NEAR(aFlat[i], anAnswer.Knots[i], 1e-12 * (1 + std::fabs(aFlat[i])));
  ASSERT_EQ(anAnswer.Coeffs.size(), size_t(aC.NbPoles()));
  for (int i = 1; i <= aC.NbPoles(); ++i)
    EXPECT_LE((aC.Pole(i).XYZ() - anAnswer.Coeffs[size_t(i - 1)]).Modulus(), 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(GeomAPIInterpolate, GeomAPIInterpolateOpen, ::testing::ValuesIn(THE_OPEN_CASES),
                         [](const ::testing::TestParamInfo<OpenCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(GeomAPIInterpolate, PeriodicCurvesCloseThroughThePointsAsSciPyMakesThem)
{
  const int n = 9;
  const auto anOpen = points(n, [](int i) { return loopPoint(i, 9); });
  const auto aRepeated = points(n + 1, [](int i) { return loopPoint(i % 9, 9); });
  auto aNearlyRepeated = points(n + 1, [](int i) { return loopPoint(i % 9, 9); });
  aNearlyRepeated->ChangeValue(n + 1).SetX(aNearlyRepeated->Value(n + 1).X() + 5e-8);
  struct Case
  {
    const char* Name;
    quorvane::handle<TColgp_HArray1OfPnt> Points;
    quorvane::handle<TColStd_HArray1OfReal> Params;
    int NbPoints, Degree;
  };
  const Case aCases[] = {
      {"9 points", anOpen, nullptr, n, 3},
      {"first point repeated last: dropped", aRepeated, nullptr, n, 3},
      {"repeated within the tolerance", aNearlyRepeated, nullptr, n, 3},
      {"given parameters, one more for the return", points(5, [](int i) { return loopPoint(i, 5); }),
       reals({1, 2, 2.5, 4, 5, 6.5}), 5, 3},
      {"given parameters, repeated last point", points(6, [](int i) { return loopPoint(i % 5, 5); }),
       reals({1, 2, 2.5, 4, 5, 6.5}), 5, 3},
      {"4 points", points(4, [](int i) { return loopPoint(i, 4); }), nullptr, 4, 3},
      {"3 points: degree 2", points(3, [](int i) { return loopPoint(i, 3); }), nullptr, 3, 2},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAPI_Interpolate anI =
        c.Params.IsNull() ? GeomAPI_Interpolate(c.Points, true, 1e-7) : GeomAPI_Interpolate(c.Points, c.Params, true, 1e-7);
    anI.Perform();
    ASSERT_TRUE(anI.IsDone());
    const Geom_BSplineCurve& aC = *anI.Curve();
    const std::vector<double> t = parameters(*c.Points, c.NbPoints, true, c.Params);
    EXPECT_TRUE(aC.IsPeriodic());
    EXPECT_EQ(aC.Degree(), c.Degree);
    EXPECT_EQ(aC.NbPoles(), c.NbPoints);
    EXPECT_DOUBLE_EQ(aC.FirstParameter(), t.front());
    EXPECT_DOUBLE_EQ(aC.LastParameter(), t.back());
    for (int i = 0; i <= c.NbPoints; ++i)
      EXPECT_LE(aC.Value(t[size_t(i)]).Distance(c.Points->Value(1 + i % c.NbPoints)), 1e-9) << i;
    // SciPy puts the knots of even degrees between the points: not the same knots.
    if (c.Degree % 2 == 0)
      continue;
    std::vector<gp_XYZ> aY = xyz(*c.Points, c.NbPoints);
    aY.push_back(aY.front());
    std::vector<double> anAt;
    for (int i = 0; i <= 200; ++i)
      anAt.push_back(t.front() + (t.back() - t.front()) * i / 200.0);
    const SciPyAnswer anAnswer = RunSciPy("interp_periodic", c.Degree, t, aY, {}, anAt);
    if (!anAnswer.Ran)
      GTEST_SKIP() << "SciPy is missing";
    ASSERT_EQ(anAnswer.Values.size(), anAt.size());
    for (size_t i = 0; i < anAt.size(); ++i)
      EXPECT_LE((aC.Value(anAt[i]).XYZ() - anAnswer.Values[i]).Modulus(), 1e-9) << anAt[i];
  }
}

TEST(GeomAPIInterpolate, PeriodicResultTakesKnotsAtItsEnds)
{
  // What a closed chart does next: knots just inside both ends, the shape kept.
  GeomAPI_Interpolate anI(points(11, [](int i) { return loopPoint(i % 10, 10); }), true, 1e-7);
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const quorvane::handle<Geom_BSplineCurve> aC = anI.Curve();
  const quorvane::handle<Geom_BSplineCurve> aBefore = quorvane::handle<Geom_BSplineCurve>::DownCast(aC->Copy());
  const double g = 1e-5;
  aC->InsertKnot(aC->FirstParameter() + g, 1, 0.0, true);
  aC->InsertKnot(aC->LastParameter() - g, 1, 0.0, true);
  EXPECT_EQ(aC->NbPoles(), 12);
  for (int i = 0; i <= 100; ++i)
  {
    const double u = aBefore->FirstParameter() + (aBefore->LastParameter() - aBefore->FirstParameter()) * i / 100.0;
    EXPECT_LE(aC->Value(u).Distance(aBefore->Value(u)), 1e-12);
  }
}

TEST(GeomAPIInterpolate, BadInputIsNotDone)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const auto aFive = points(5, [](int i) { return gp_Pnt(i, i * i, 0); });
  struct Case
  {
    const char* Name;
    quorvane::handle<TColgp_HArray1OfPnt> Points;
    quorvane::handle<TColStd_HArray1OfReal> Params;
    bool Periodic;
    double Tol;
  };
  const Case aCases[] = {
      {"no points", nullptr, nullptr, false, 1e-7},
      {"one point", points(1, [](int) { return gp_Pnt(); }), nullptr, false, 1e-7},
      {"periodic, two points", points(2, [](int i) { return gp_Pnt(i, 0, 0); }), nullptr, true, 1e-7},
      {"periodic, three points, last on first", points(3, [](int i) { return gp_Pnt(i % 2, 0, 0); }), nullptr,
       true, 1e-7},
      {"consecutive points within the tolerance", points(4, [](int i) { return gp_Pnt(i / 2 + 1e-9 * i, 0, 0); }),
       nullptr, false, 1e-7},
      {"open list closing on itself, periodic: a repeat inside",
       points(5, [](int i) { return gp_Pnt(i == 2 ? 1 : i, 0, 0); }), nullptr, true, 1e-7},
      {"NaN point", points(4, [&](int i) { return gp_Pnt(i, i == 2 ? aNaN : 0.0, 0); }), nullptr, false, 1e-7},
      {"NaN tolerance", aFive, nullptr, false, aNaN},
      {"parameters: one short", aFive, reals({0, 1, 2, 3}), false, 1e-7},
      {"parameters: periodic needs one more", aFive, reals({0, 1, 2, 3, 4}), true, 1e-7},
      {"parameters: not increasing", aFive, reals({0, 1, 1, 3, 4}), false, 1e-7},
      {"parameters: NaN", aFive, reals({0, 1, aNaN, 3, 4}), false, 1e-7},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAPI_Interpolate anI =
        c.Params.IsNull() ? GeomAPI_Interpolate(c.Points, c.Periodic, c.Tol)
                          : GeomAPI_Interpolate(c.Points, c.Params, c.Periodic, c.Tol);
    anI.Perform();
    EXPECT_FALSE(anI.IsDone());
  }
  GeomAPI_Interpolate anI(nullptr, false, 1e-7);
  try
  {
    anI.Curve();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "GeomAPI_Interpolate::Curve() - not done");
  }
}
