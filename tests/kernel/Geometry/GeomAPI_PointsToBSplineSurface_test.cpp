// Fitting B-spline surfaces to grids: every point within the tolerance at its
// averaged chord-length parameters, corners at the parameter corners, a 2 x 2
// grid the bilinear patch.
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace
{
  TColgp_Array2OfPnt grid(int theNu, int theNv, const std::function<gp_Pnt(int, int)>& theF)
  {
    TColgp_Array2OfPnt a(1, theNu, 1, theNv);
    for (int i = 1; i <= theNu; ++i)
      for (int j = 1; j <= theNv; ++j)
        a(i, j) = theF(i - 1, j - 1);
    return a;
  }

  //! Chord lengths along one direction, normalised per line and averaged over the lines.
  std::vector<double> averaged(const TColgp_Array2OfPnt& theP, bool theAlongRows)
  {
    const int n = theAlongRows ? theP.NbColumns() : theP.NbRows();
    const int aLines = theAlongRows ? theP.NbRows() : theP.NbColumns();
    std::vector<double> t(size_t(n), 0.0);
    for (int l = 1; l <= aLines; ++l)
    {
      std::vector<double> s(size_t(n), 0.0);
      for (int k = 2; k <= n; ++k)
        s[size_t(k - 1)] = s[size_t(k - 2)]
                         + (theAlongRows ? theP(l, k).Distance(theP(l, k - 1)) : theP(k, l).Distance(theP(k - 1, l)));
      for (int k = 0; k < n; ++k)
        t[size_t(k)] += s[size_t(k)] / s.back() / aLines;
    }
    return t;
  }
}

TEST(GeomAPIPointsToBSplineSurface, GridPointsLieWithinTheToleranceAtTheirParameters)
{
  struct Case
  {
    const char* Name;
    TColgp_Array2OfPnt Points;
    double Tol;
    int MaxUDegree, MaxVDegree;
  };
  auto aWave = [](int i, int j) {
    const double x = 0.3 * i + 0.02 * i * i, y = 0.25 * j;
    return gp_Pnt(x, y + 0.1 * x, std::sin(x) * std::cos(y));
  };
  const Case aCases[] = {
      {"wave 20 x 15", grid(20, 15, aWave), 1e-3, 8, 8},
      {"wave 20 x 15, tight", grid(20, 15, aWave), 1e-6, 8, 8},
      {"3 x 6: degree 2 along u", grid(3, 6, aWave), 1e-4, 2, 5},
      {"2 x 10: ruled along u", grid(2, 10, aWave), 1e-4, 1, 8},
      {"noise below the tolerance: interpolation",
       grid(9, 7, [](int i, int j) { return gp_Pnt(i, j, ((i * 7 + j * 13) % 5) * 0.01); }), 1e-9, 8, 6},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    GeomAPI_PointsToBSplineSurface aFit(c.Points, 3, 8, GeomAbs_C2, c.Tol);
    ASSERT_TRUE(aFit.IsDone());
    const Geom_BSplineSurface& S = *aFit.Surface();
    EXPECT_LE(S.UDegree(), c.MaxUDegree);
    EXPECT_LE(S.VDegree(), c.MaxVDegree);
    EXPECT_LE(S.NbUPoles(), c.Points.NbRows());
    EXPECT_LE(S.NbVPoles(), c.Points.NbColumns());
    const std::vector<double> u = averaged(c.Points, false), v = averaged(c.Points, true);
    double e = 0.0;
    for (int i = 1; i <= c.Points.NbRows(); ++i)
      for (int j = 1; j <= c.Points.NbColumns(); ++j)
        e = std::max(e, S.Value(u[size_t(i - 1)], v[size_t(j - 1)]).Distance(c.Points(i, j)));
    EXPECT_LE(e, c.Tol * (1 + 1e-9) + 1e-12);
    // Corners exactly at the parameter corners.
    EXPECT_EQ(S.Value(0, 0).Distance(c.Points(1, 1)), 0.0);
    EXPECT_LE(S.Value(1, 1).Distance(c.Points(c.Points.NbRows(), c.Points.NbColumns())), 1e-12);
  }
}

TEST(GeomAPIPointsToBSplineSurface, TwoByTwoGridIsTheBilinearPatch)
{
  // Row 1 holds corners 1 and 2, row 2 corners 4 and 3 (not in a plane).
  const gp_Pnt c1(0, 0, 0), c2(4, 0, 1), c3(4, 3, 0), c4(0, 3, 2);
  TColgp_Array2OfPnt aGrid(1, 2, 1, 2);
  aGrid(1, 1) = c1, aGrid(1, 2) = c2, aGrid(2, 1) = c4, aGrid(2, 2) = c3;
  GeomAPI_PointsToBSplineSurface aFit(aGrid, 3, 8, GeomAbs_C2, 0.001);
  ASSERT_TRUE(aFit.IsDone());
  const Geom_BSplineSurface& S = *aFit.Surface();
  EXPECT_EQ(S.UDegree(), 1);
  EXPECT_EQ(S.VDegree(), 1);
  EXPECT_EQ(S.NbUPoles(), 2);
  EXPECT_EQ(S.NbVPoles(), 2);
  EXPECT_EQ(S.Value(0, 0).Distance(c1), 0.0);
  EXPECT_EQ(S.Value(0, 1).Distance(c2), 0.0);
  EXPECT_EQ(S.Value(1, 1).Distance(c3), 0.0);
  EXPECT_EQ(S.Value(1, 0).Distance(c4), 0.0);
  for (double u : {0.25, 0.5, 0.9})
    for (double v : {0.1, 0.5, 0.75})
    {
      const gp_XYZ aBilinear = c1.XYZ() * (1 - u) * (1 - v) + c2.XYZ() * (1 - u) * v + c3.XYZ() * u * v
                             + c4.XYZ() * u * (1 - v);
      EXPECT_LE(S.Value(u, v).Distance(gp_Pnt(aBilinear)), 1e-14);
    }
}

TEST(GeomAPIPointsToBSplineSurface, BadInputIsNotDone)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  auto aPlane = [](int i, int j) { return gp_Pnt(i, j, 0); };
  struct Case
  {
    const char* Name;
    TColgp_Array2OfPnt Points;
    int DegMin, DegMax;
    double Tol;
  };
  const Case aCases[] = {
      {"one row", grid(1, 5, aPlane), 3, 8, 1e-3},
      {"one column", grid(5, 1, aPlane), 3, 8, 1e-3},
      {"NaN point", grid(4, 4, [&](int i, int j) { return gp_Pnt(i, j, i == 2 && j == 1 ? aNaN : 0.0); }), 3, 8, 1e-3},
      {"a row of one point (a pole)", grid(4, 4, [](int i, int j) { return gp_Pnt(i, i == 0 ? 0 : j, 0); }), 3, 8,
       1e-3},
      {"a column of one point", grid(4, 4, [](int i, int j) { return gp_Pnt(j == 3 ? 0 : i, j, 0); }), 3, 8, 1e-3},
      {"two rows that coincide", grid(4, 4, [](int i, int j) { return gp_Pnt(i < 2 ? 0 : i, j, 0); }), 3, 8, 1e-3},
      {"degrees reversed", grid(4, 4, aPlane), 4, 3, 1e-3},
      {"no degree", grid(4, 4, aPlane), 0, 0, 1e-3},
      {"tolerance not finite", grid(4, 4, aPlane), 3, 8, aNaN},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(GeomAPI_PointsToBSplineSurface(c.Points, c.DegMin, c.DegMax, GeomAbs_C2, c.Tol).IsDone());
  }
  try
  {
    GeomAPI_PointsToBSplineSurface().Surface();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "GeomAPI_PointsToBSplineSurface::Surface() - not done");
  }
}

TEST(GeomAPIPointsToBSplineSurface, RandomGridsAreFittedWithinTheTolerance)
{
  std::mt19937 aRng(23);
  std::uniform_real_distribution<double> aU(0.0, 1.0);
  for (int aCase = 0; aCase < 60; ++aCase)
  {
    SCOPED_TRACE(aCase);
    const int aNu = 2 + int(aU(aRng) * 14), aNv = 2 + int(aU(aRng) * 14);
    const double aNoise = std::pow(10.0, -6.0 + 5.0 * aU(aRng)), aFreq = 0.2 + 2.0 * aU(aRng);
    const TColgp_Array2OfPnt aGrid = grid(aNu, aNv, [&](int i, int j) {
      const double x = i + 0.3 * aU(aRng), y = j + 0.3 * aU(aRng);
      return gp_Pnt(x, y, std::sin(aFreq * x) * std::cos(aFreq * y) + aNoise * aU(aRng));
    });
    const int aDegMin = 1 + int(aU(aRng) * 4), aDegMax = aDegMin + int(aU(aRng) * 4);
    const double aTol = std::pow(10.0, -7.0 + 6.0 * aU(aRng));
    GeomAPI_PointsToBSplineSurface aFit(aGrid, aDegMin, aDegMax, GeomAbs_Shape(int(aU(aRng) * 7) % 7), aTol);
    ASSERT_TRUE(aFit.IsDone());
    const Geom_BSplineSurface& S = *aFit.Surface();
    const std::vector<double> u = averaged(aGrid, false), v = averaged(aGrid, true);
    double e = 0.0;
    for (int i = 1; i <= aNu; ++i)
      for (int j = 1; j <= aNv; ++j)
        e = std::max(e, S.Value(u[size_t(i - 1)], v[size_t(j - 1)]).Distance(aGrid(i, j)));
    EXPECT_LE(e, aTol * (1 + 1e-6) + 1e-10);
  }
}
