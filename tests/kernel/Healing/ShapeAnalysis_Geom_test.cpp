// Placements from 3 x 4 matrices: rotations, mirrors and uniform scales
// accepted (the translation times the unit), skewed, degenerate, wrongly
// sized and non-finite matrices refused with the transformation untouched.

#include <ShapeAnalysis_Geom.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
  quorvane::handle<TColStd_HArray2OfReal> matrix(const std::vector<double>& theRowMajor, const int theCols = 4)
  {
    quorvane::handle<TColStd_HArray2OfReal> aM = new TColStd_HArray2OfReal(1, 3, 1, theCols);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < theCols; ++j)
        aM->SetValue(i + 1, j + 1, theRowMajor[i * theCols + j]);
    return aM;
  }
}

TEST(ShapeAnalysis_Geom, PositionTrsfAcceptsRigidMotionsMirrorsAndScales)
{
  const gp_Pnt aProbe(1.0, 2.0, 3.0);
  struct Case
  {
    const char* Name;
    std::vector<double> M;
    double Unit;
    gp_Pnt Expected; //!< the image of the probe
  } aCases[] = {
    // A quarter turn about z: x -> y, y -> -x; translation (1, 0, 0) x 2.
    {"QuarterTurn", {0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0}, 2.0, gp_Pnt(-2.0 + 2.0, 1.0, 3.0)},
    {"MirrorInX", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5}, 1.0, gp_Pnt(-1.0, 2.0, 8.0)},
    {"Scaled", {3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 3, 0}, 1.0, gp_Pnt(3.0, 6.0, 9.0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Trsf aTrsf;
    ASSERT_TRUE(ShapeAnalysis_Geom::PositionTrsf(matrix(aCase.M), aTrsf, aCase.Unit, 1.0e-7));
    EXPECT_LE(aProbe.Transformed(aTrsf).Distance(aCase.Expected), 1.0e-12);
  }
  gp_Trsf aRotation;
  ASSERT_TRUE(ShapeAnalysis_Geom::PositionTrsf(matrix({0, -1, 0, 1, 0, 0, 0, 0, 1}, 3), aRotation, 1.0, 1e-7));
  EXPECT_LE(aProbe.Transformed(aRotation).Distance(gp_Pnt(-2.0, 1.0, 3.0)), 1.0e-12);
}

TEST(ShapeAnalysis_Geom, PositionTrsfRefusesWhatIsNoPlacement)
{
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(7, 8, 9));
  const struct
  {
    const char* Name;
    quorvane::handle<TColStd_HArray2OfReal> M;
  } aCases[] = {
    {"Skewed", matrix({1, 0.5, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0})},
    {"Stretched", matrix({1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0})},
    {"Zero", matrix({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"NaN", matrix({1, 0, 0, NAN, 0, 1, 0, 0, 0, 0, 1, 0})},
    {"TwoRows", new TColStd_HArray2OfReal(1, 2, 1, 4, 0.0)},
    {"Null", nullptr},
  };
  for (const auto& aCase : aCases)
  {
    gp_Trsf aTrsf = aShift;
    EXPECT_FALSE(ShapeAnalysis_Geom::PositionTrsf(aCase.M, aTrsf, 1.0, 1.0e-7)) << aCase.Name;
    EXPECT_EQ(aTrsf.TranslationPart().Z(), 9.0) << aCase.Name;
  }
}
