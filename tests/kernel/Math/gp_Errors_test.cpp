// Every degenerate construction of the elementary geometry raises the
// kernel's exception with its exact text; callers quote these texts.
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XYZ.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
  struct ErrorCase
  {
    const char* Name;
    std::function<void()> Action;
    const char* TypeName;
    const char* Message;
  };

  const gp_Dir THE_Z(0.0, 0.0, 1.0);
  const gp_Dir THE_X(1.0, 0.0, 0.0);

  // Smallest normal double: a vector of exactly this length has no direction.
  const Standard_Real THE_TINY = 2.2250738585072014e-308;

  const ErrorCase THE_CASES[] = {
    { "DirFromNullXYZ", [] { gp_Dir aD(0.0, 0.0, 0.0); }, "Standard_ConstructionError",
      "gp_Dir() - input vector has zero norm" },
    { "DirFromNullVec", [] { gp_Dir aD(gp_Vec(0.0, 0.0, 0.0)); }, "Standard_ConstructionError",
      "gp_Dir() - input vector has zero norm" },
    { "DirFromResolutionLength", [] { gp_Dir aD(THE_TINY, 0.0, 0.0); }, "Standard_ConstructionError",
      "gp_Dir() - input vector has zero norm" },
    { "DirCrossParallel", [] { gp_Dir aD = THE_Z; aD.Cross(THE_Z); }, "Standard_ConstructionError",
      "gp_Dir::Cross() - result vector has zero norm" },
    { "DirCrossedOpposite", [] { THE_Z.Crossed(THE_Z.Reversed()); }, "Standard_ConstructionError",
      "gp_Dir::Crossed() - result vector has zero norm" },
    { "DirCrossCrossParallel", [] { gp_Dir aD = THE_Z; aD.CrossCross(THE_X, THE_X); }, "Standard_ConstructionError",
      "gp_Dir::CrossCross() - result vector has zero norm" },
    { "DirCrossCrossedParallel", [] { THE_Z.CrossCrossed(THE_X, THE_X); }, "Standard_ConstructionError",
      "gp_Dir::CrossCrossed() - result vector has zero norm" },
    { "DirSetCoord", [] { gp_Dir aD; aD.SetCoord(0.0, 0.0, 0.0); }, "Standard_ConstructionError",
      "gp_Dir::SetCoord() - input vector has zero norm" },
    { "DirSetCoordIndex", [] { gp_Dir aD; aD.SetCoord(1, 0.0); }, "Standard_ConstructionError",
      "gp_Dir::SetCoord() - input vector has zero norm" },
    { "DirSetX", [] { gp_Dir aD(1.0, 0.0, 0.0); aD.SetX(0.0); }, "Standard_ConstructionError",
      "gp_Dir::SetX() - input vector has zero norm" },
    { "DirSetY", [] { gp_Dir aD(0.0, 1.0, 0.0); aD.SetY(0.0); }, "Standard_ConstructionError",
      "gp_Dir::SetY() - input vector has zero norm" },
    { "DirSetZ", [] { gp_Dir aD(0.0, 0.0, 1.0); aD.SetZ(0.0); }, "Standard_ConstructionError",
      "gp_Dir::SetZ() - input vector has zero norm" },
    { "VecNormalize", [] { gp_Vec aV; aV.Normalize(); }, "Standard_ConstructionError",
      "gp_Vec::Normalize() - vector has zero norm" },
    { "VecNormalized", [] { gp_Vec(0.0, 0.0, 0.0).Normalized(); }, "Standard_ConstructionError",
      "gp_Vec::Normalized() - vector has zero norm" },
    { "XYZNormalized", [] { gp_XYZ(0.0, THE_TINY, 0.0).Normalized(); }, "Standard_ConstructionError",
      "gp_XYZ::Normalized() - vector has zero norm" },
    { "VecAngleNull", [] { gp_Vec(1.0, 0.0, 0.0).Angle(gp_Vec()); }, "gp_VectorWithNullMagnitude",
      "gp_Vec::Angle() - vector has zero norm" },
    { "Vec2dAngleNull", [] { gp_Vec2d().Angle(gp_Vec2d(1.0, 0.0)); }, "gp_VectorWithNullMagnitude",
      "gp_Vec2d::Angle() - vector has zero norm" },
    { "Dir2dNull", [] { gp_Dir2d aD(0.0, 0.0); }, "Standard_ConstructionError",
      "gp_Dir2d() - input vector has zero norm" },
    { "Ax2XParallelToMain", [] { gp_Ax2 anAx(gp_Pnt(), THE_Z, THE_Z.Reversed()); }, "Standard_ConstructionError",
      "gp_Dir::CrossCross() - result vector has zero norm" },
    { "Ax2SetXDirectionParallel", [] { gp_Ax2 anAx; anAx.SetXDirection(THE_Z); }, "Standard_ConstructionError",
      "gp_Dir::CrossCross() - result vector has zero norm" },
    { "Ax3XParallelToMain", [] { gp_Ax3 anAx(gp_Pnt(), THE_X, THE_X); }, "Standard_ConstructionError",
      "gp_Dir::CrossCross() - result vector has zero norm" },
    { "GTrsfShearToTrsf",
      [] {
        gp_GTrsf aG;
        aG.SetValue(1, 2, 0.5);
        aG.SetForm();
        aG.Trsf();
      },
      "Standard_ConstructionError", "gp_GTrsf::Trsf() - non-orthogonal GTrsf" },
    { "XYZCoordOutOfRange", [] { gp_XYZ().Coord(4); }, "Standard_OutOfRange", nullptr },
    { "MatInvertSingular", [] { gp_Mat().Invert(); }, "Standard_ConstructionError", nullptr },
    { "TrsfSetValuesSingular",
      [] {
        gp_Trsf aT;
        aT.SetValues(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
      },
      "Standard_ConstructionError", nullptr },
    { "TrsfScaleNull", [] { gp_Trsf aT; aT.SetScaleFactor(0.0); }, "Standard_ConstructionError", nullptr },
  };

  class gp_ErrorTest : public testing::TestWithParam<ErrorCase> {};
}

TEST_P(gp_ErrorTest, RaisesKernelExceptionWithText)
{
  const ErrorCase& aCase = GetParam();
  try
  {
    aCase.Action();
    FAIL() << "no exception";
  }
  catch (const Standard_Failure& theFailure)
  {
    EXPECT_STREQ(aCase.TypeName, theFailure.DynamicType()->Name());
    if (aCase.Message != nullptr)
      EXPECT_STREQ(aCase.Message, theFailure.GetMessageString());
    else
      EXPECT_STRNE("", theFailure.GetMessageString());
  }
}

INSTANTIATE_TEST_SUITE_P(Degenerate, gp_ErrorTest, testing::ValuesIn(THE_CASES),
                         [](const testing::TestParamInfo<ErrorCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(gp_ErrorTest, LengthsAboveResolutionAreAccepted)
{
  // The check is "at most gp::Resolution()", on the true length: vectors whose
  // squared coordinates underflow (or overflow) still have a direction.
  EXPECT_EQ(2.2250738585072014e-308, gp::Resolution());
  const Standard_Real aLengths[] = { 2.0 * THE_TINY, 1e-200, 1e-160, 1e200, 1e300 };
  for (const Standard_Real aLen : aLengths)
  {
    const gp_Dir aD(aLen, aLen, 0.0);
    EXPECT_NEAR(M_SQRT1_2, aD.X(), 1e-15) << aLen;
    EXPECT_NEAR(M_SQRT1_2, aD.Y(), 1e-15) << aLen;
    EXPECT_NEAR(aLen * M_SQRT2, gp_XYZ(aLen, aLen, 0.0).Modulus(), aLen * 1e-15) << aLen;
  }
}

TEST(gp_ErrorTest, NullMagnitudeIsAConstructionFamilyFailure)
{
  // gp_VectorWithNullMagnitude is a domain error, so handlers of either catch it.
  try
  {
    gp_Vec().Angle(gp_Vec(1.0, 0.0, 0.0));
  }
  catch (const Standard_DomainError&)
  {
    SUCCEED();
    return;
  }
  FAIL();
}
