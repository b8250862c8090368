#include "DocumentTestTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace DocumentTest;

namespace
{
  NCollection_Sequence<gp_Pnt> grid(const std::function<gp_Pnt(int)>& thePoint, const int theCount)
  {
    NCollection_Sequence<gp_Pnt> aPoints;
    for (int i = 0; i < theCount; ++i)
      aPoints.Append(thePoint(i));
    return aPoints;
  }

  struct OriginCase
  {
    const char* Name;
    NCollection_Sequence<gp_Pnt> Points;
    gp_Pnt Reference;
    gp_XYZ Expected;
    double Tolerance;
  };
}

TEST(MeshData_EstimateOrigin, RoundsBoxCentreOnlyWhenItPays)
{
  const OriginCase aCases[] = {
    { "points exact in single precision stay at the origin",
      grid([](int i) { return gp_Pnt(1024.5 + i, 2.25 * i, -8.0); }, 10), gp_Pnt(0, 0, 0), gp_XYZ(0, 0, 0), 0.0 },
    { "far x cloud gets the coarsest decimal centre inside the box",
      grid([](int i) { return gp_Pnt(999998.123 + i, 0.1 * i, 0.3 * i); }, 5), gp_Pnt(0, 0, 0),
      gp_XYZ(1000000.0, 0.0, 1.0), 1e-9 },
    { "an axis sharing one non-integer coordinate keeps it exactly",
      grid([](int i) { return gp_Pnt(999998.123 + i, 0.1 * i, 5.3); }, 5), gp_Pnt(0, 0, 0),
      gp_XYZ(1000000.0, 0.0, 5.3), 1e-9 },
    { "offsets exact in single precision leave nothing to gain",
      grid([](int i) { return gp_Pnt(999998.125 + i, 0.25 * i, 0.0); }, 5), gp_Pnt(0, 0, 0), gp_XYZ(0, 0, 0), 0.0 },
    { "no point", NCollection_Sequence<gp_Pnt>(), gp_Pnt(0, 0, 0), gp_XYZ(0, 0, 0), 0.0 },
  };
  for (const OriginCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_TRUE(SameXYZ(aCase.Expected, MeshData_Data::EstimateOrigin(aCase.Points, aCase.Reference), aCase.Tolerance));
  }
}

// The centre of a box that contains 0 rounds to 0 at some scale, and every
// coarser scale gives 0 again: the rounding must stop there.
TEST(MeshData_EstimateOrigin, BoxContainingZeroEndsAtZero)
{
  const OriginCase aCases[] = {
    { "centre at least 1 on an axis spanning 0",
      grid([](int i) { return gp_Pnt(999998.123 + i, i % 2 == 0 ? -2.7 : 7.9, 1.0); }, 5), gp_Pnt(0, 0, 0),
      gp_XYZ(1000000.0, 0.0, 1.0), 1e-9 },
    { "negative centre on an axis spanning 0",
      grid([](int i) { return gp_Pnt(999998.123 + i, i % 2 == 0 ? -70.1 : 3.3, 1.0); }, 5), gp_Pnt(0, 0, 0),
      gp_XYZ(1000000.0, 0.0, 1.0), 1e-9 },
    { "centre below 1 on an axis spanning 0",
      grid([](int i) { return gp_Pnt(999998.123 + i, i % 2 == 0 ? -0.4 : 1.0, 1.0); }, 5), gp_Pnt(0, 0, 0),
      gp_XYZ(1000000.0, 0.0, 1.0), 1e-9 },
    { "a cloud spanning 0 on every axis is not moved",
      grid([](int i) { return gp_Pnt(i % 2 == 0 ? -3.0e6 : 5.0e6 + 0.123, i % 2 == 0 ? -4.5 : 9.25, i % 2 == 0 ? -1.0 : 3.5); }, 6),
      gp_Pnt(0, 0, 0), gp_XYZ(0.0, 0.0, 0.0), 0.0 },
  };
  for (const OriginCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const gp_XYZ anOrigin = MeshData_Data::EstimateOrigin(aCase.Points, aCase.Reference);
    EXPECT_TRUE(std::isfinite(anOrigin.X()) && std::isfinite(anOrigin.Y()) && std::isfinite(anOrigin.Z()));
    EXPECT_TRUE(SameXYZ(aCase.Expected, anOrigin, aCase.Tolerance));
  }
}

TEST(MeshData_EstimateOrigin, NonFinitePointsGiveFiniteOrigin)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const OriginCase aCases[] = {
    { "NaN coordinate", grid([&](int i) { return gp_Pnt(i == 2 ? aNaN : 999998.123 + i, 0.1, 0.2); }, 5),
      gp_Pnt(0, 0, 0), gp_XYZ(0, 0, 0), 0.0 },
    { "infinite coordinate", grid([&](int i) { return gp_Pnt(i == 2 ? anInf : 999998.123 + i, 0.1, 0.2); }, 5),
      gp_Pnt(0, 0, 0), gp_XYZ(0, 0, 0), 0.0 },
  };
  for (const OriginCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const gp_XYZ anOrigin = MeshData_Data::EstimateOrigin(aCase.Points, aCase.Reference);
    EXPECT_FALSE(std::isnan(anOrigin.X()) || std::isnan(anOrigin.Y()) || std::isnan(anOrigin.Z()));
  }
}

// Storing the points as float offsets from the estimate must not lose more
// than storing them unmoved.
TEST(MeshData_EstimateOrigin, EstimateReducesFloatError)
{
  const NCollection_Sequence<gp_Pnt> aPoints =
    grid([](int i) { return gp_Pnt(512345.678 + 0.37 * i, -70000.25 + 0.11 * i, 3.0 + 0.013 * i); }, 200);
  const gp_XYZ anOrigin = MeshData_Data::EstimateOrigin(aPoints, gp_Pnt(0, 0, 0));
  double anErrMoved = 0.0, anErrUnmoved = 0.0;
  for (const gp_Pnt& aPnt : aPoints)
    for (int anAxis = 1; anAxis <= 3; ++anAxis)
    {
      const double aMoved = aPnt.Coord(anAxis) - anOrigin.Coord(anAxis);
      anErrMoved = std::max(anErrMoved, std::abs(double(float(aMoved)) + anOrigin.Coord(anAxis) - aPnt.Coord(anAxis)));
      anErrUnmoved = std::max(anErrUnmoved, std::abs(double(float(aPnt.Coord(anAxis))) - aPnt.Coord(anAxis)));
    }
  EXPECT_GT(anOrigin.Modulus(), 0.0);
  EXPECT_LT(anErrMoved * 10.0, anErrUnmoved);
}
