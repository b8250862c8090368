// Limits of the command line's pictures: memory of their pixels, scenes that
// single precision can draw, and the minimum extent a scene is fitted with.

#include <ZelvoraBatch_Picture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ZelvoraBatch_Picture;

TEST(ZelvoraBatchPicture, RenderScaleIsKeptLoweredOrRefusedByTheMemoryAvailable)
{
  const double aMiB = 1048576.0;
  const struct
  {
    const char* Name;
    int Width, Height;
    double Scale;
    double Available; //!< bytes, negative for unknown
    double Expected;  //!< 0: refused
  } aCases[] = {
    {"unknown memory keeps the scale", 16384, 16384, 2.0, -1.0, 2.0},
    {"enough memory keeps the scale", 640, 480, 2.0, 1024.0 * aMiB, 2.0},
    {"exactly enough keeps the scale", 100, 100, 2.0, 100.0 * 100.0 * (16.0 * 4.0 + 16.0), 2.0},
    {"a byte less lowers it", 100, 100, 2.0, 100.0 * 100.0 * (16.0 * 4.0 + 16.0) - 1.0, 1.9},
    {"room for scale 1 only", 1000, 1000, 3.0, 1000.0 * 1000.0 * 32.0, 1.0},
    {"not even scale 1: refused", 16384, 16384, 2.0, 2048.0 * aMiB, 0.0},
    {"nothing available: refused", 10, 10, 1.0, 0.0, 0.0},
  };
  for (const auto& aCase : aCases)
  {
    const double aScale = FittingScale(aCase.Width, aCase.Height, aCase.Scale, aCase.Available);
    EXPECT_DOUBLE_EQ(aCase.Expected, aScale) << aCase.Name;
    if (aScale > 0.0 && aCase.Available >= 0.0)
      EXPECT_LE(PixelBytes(aCase.Width, aCase.Height, aScale), aCase.Available) << aCase.Name;
  }
  // the pixels grow with the square of the scale
  EXPECT_DOUBLE_EQ(PixelBytes(640, 480, 2.0) - PixelBytes(640, 480, 0.0),
                   4.0 * (PixelBytes(640, 480, 1.0) - PixelBytes(640, 480, 0.0)));
}

TEST(ZelvoraBatchPicture, CoordinatesBeyondWhatSinglePrecisionSquaresAreRefused)
{
  const double anInf = std::numeric_limits<double>::infinity();
  const struct
  {
    const char* Name;
    double Min[3], Max[3];
    bool IsDrawable;
  } aCases[] = {
    {"a part in millimetres", {-10, -5, 0}, {10, 5, 3}, true},
    {"at the limit", {-THE_MAX_COORDINATE, 0, 0}, {THE_MAX_COORDINATE, 0, 0}, true},
    {"3e38, still a float", {0, 0, 0}, {3.0e38, 3.0e38, 0}, false},
    {"just beyond the limit", {0, 0, -1.01e18}, {1, 1, 1}, false},
    {"infinite", {0, 0, 0}, {anInf, 1, 1}, false},
  };
  for (const auto& aCase : aCases)
  {
    Bnd_Box aBox;
    aBox.Update(aCase.Min[0], aCase.Min[1], aCase.Min[2], aCase.Max[0], aCase.Max[1], aCase.Max[2]);
    EXPECT_EQ(aCase.IsDrawable, IsDrawable(aBox)) << aCase.Name;
  }
  EXPECT_TRUE(IsDrawable(Bnd_Box())) << "an empty scene has nothing to refuse";
}

TEST(ZelvoraBatchPicture, DegenerateScenesAreFittedWithTheMinimumExtent)
{
  const struct
  {
    const char* Name;
    double Min[3], Max[3];
    double Side; //!< the smallest side expected after fitting
  } aCases[] = {
    {"one point at the origin", {0, 0, 0}, {0, 0, 0}, THE_MIN_ABSOLUTE_EXTENT},
    {"one point far out", {1000, 0, 0}, {1000, 0, 0}, 1000 * THE_MIN_RELATIVE_EXTENT},
    {"a 1e-9 triangle at the origin", {0, 0, 0}, {1e-9, 1e-9, 0}, THE_MIN_ABSOLUTE_EXTENT},
    {"a part keeps its box", {-10, -10, -10}, {10, 10, 10}, 20.0},
  };
  for (const auto& aCase : aCases)
  {
    Bnd_Box aBox;
    aBox.Update(aCase.Min[0], aCase.Min[1], aCase.Min[2], aCase.Max[0], aCase.Max[1], aCase.Max[2]);
    const Bnd_Box aFitted = FittedBox(aBox);
    ASSERT_FALSE(aFitted.IsVoid()) << aCase.Name;
    double aMin[3], aMax[3];
    aFitted.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      const double aSide = aMax[anAxis] - aMin[anAxis];
      EXPECT_GE(aSide, aCase.Side * (1.0 - 1e-9)) << aCase.Name << " axis " << anAxis;
      // grown about the centre: the original box stays inside
      EXPECT_LE(aMin[anAxis], aCase.Min[anAxis]) << aCase.Name;
      EXPECT_GE(aMax[anAxis], aCase.Max[anAxis]) << aCase.Name;
      EXPECT_NEAR(0.5 * (aMin[anAxis] + aMax[anAxis]), 0.5 * (aCase.Min[anAxis] + aCase.Max[anAxis]),
                  1e-9 * (1.0 + std::abs(aCase.Max[anAxis])))
        << aCase.Name;
    }
  }
  // the tiny triangle is not drowned in an extent far above its own size
  Bnd_Box aTiny;
  aTiny.Update(0, 0, 0, 1e-9, 1e-9, 0);
  double aMin[3], aMax[3];
  FittedBox(aTiny).Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
  EXPECT_LT(aMax[0] - aMin[0], 2e-9);
  EXPECT_TRUE(FittedBox(Bnd_Box()).IsVoid());
}
