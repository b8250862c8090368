// The per-object PMI settings: initial values, text direction kept in the
// plane's own axes, flags cleared by a user's text position, and the glyph
// builder initialised again only on real font changes.
#include <Standard_ProgramError.hxx>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_PrsBaseParameters.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  std::string programError(const std::function<void()>& theFunc)
  {
    try
    {
      theFunc();
    }
    catch (const Standard_ProgramError& theError)
    {
      return theError.GetMessageString();
    }
    return std::string();
  }

  void expectDir(const gp_XYZ& theExpected, const gp_Dir& theActual)
  {
    EXPECT_NEAR(theExpected.X(), theActual.X(), 1e-12);
    EXPECT_NEAR(theExpected.Y(), theActual.Y(), 1e-12);
    EXPECT_NEAR(theExpected.Z(), theActual.Z(), 1e-12);
  }
}

TEST(Tavrix_PrsBaseParameters, NewRecordHoldsTheInitialSettings)
{
  for (bool isTwo : {false, true})
  {
    Tavrix_PrsBaseParameters aParams(isTwo);
    EXPECT_EQ(isTwo, aParams.myIsTwoAttachment);
    EXPECT_TRUE(aParams.Plane().Location().IsEqual(gp::Origin(), 0.0));
    expectDir(gp::DZ().XYZ(), aParams.Plane().Direction());
    expectDir(gp::DX().XYZ(), aParams.Plane().XDirection());
    EXPECT_EQ(5.0f, aParams.myPadding);
    EXPECT_EQ(1, aParams.myVerticalTextPlacement);
    EXPECT_EQ(1, aParams.myHorizontalTextPlacement);
    EXPECT_EQ(1, aParams.myVerticalTextAlignment);
    EXPECT_EQ(0, aParams.myHorizontalTextAlignment);
    EXPECT_EQ(2, aParams.myArrowOrientation);
    EXPECT_EQ(15.0, aParams.myDefaultExtensionLength);
    EXPECT_EQ(1e-7, aParams.myMinimalFlyout);
    EXPECT_EQ(1.0, aParams.myArrowLength);
    EXPECT_DOUBLE_EQ(10.0 * M_PI / 180.0, aParams.myArrowAngle);
    EXPECT_EQ(72u, aParams.myComputedResolution);
    EXPECT_TRUE(aParams.myIsLabelFitted);
    EXPECT_TRUE(aParams.myToDrawTextUnderline);
    EXPECT_TRUE(aParams.myIsChanged);
    EXPECT_FALSE(aParams.IsZoomable());
    EXPECT_TRUE(aParams.IsTransformPersistent());
    EXPECT_TRUE(aParams.myDrawer.IsNull());
    EXPECT_TRUE(aParams.myTextBuilder.IsNull());
    EXPECT_TRUE(aParams.myFontName.IsEmpty());
    EXPECT_FALSE(aParams.myHasParent);
  }
}

TEST(Tavrix_PrsBaseParameters, TextAngleIsBoundedAndTurnsAboutTheNormal)
{
  struct Row
  {
    double Degrees;
    bool IsAligned;
    gp_XYZ Direction;
  };
  const Row aRows[] = {
    {90.0, true, gp_XYZ(0.0, 1.0, 0.0)},       {180.0, true, gp_XYZ(-1.0, 0.0, 0.0)},
    {-180.0, true, gp_XYZ(-1.0, 0.0, 0.0)},    {-90.0, true, gp_XYZ(0.0, -1.0, 0.0)},
    {5e-8, false, gp_XYZ(1.0, 0.0, 0.0)},      {-9.9e-8, false, gp_XYZ(1.0, 0.0, 0.0)},
    {45.0, true, gp_XYZ(M_SQRT1_2, M_SQRT1_2, 0.0)},
  };
  for (const Row& aRow : aRows)
  {
    Tavrix_PrsBaseParameters aParams(false);
    aParams.SetTextAngle(30.0);
    aParams.myIsChanged = false;
    aParams.SetTextAngle(aRow.Degrees);
    SCOPED_TRACE(aRow.Degrees);
    EXPECT_EQ(aRow.IsAligned, aParams.myIsTextAligned);
    expectDir(aRow.Direction, aParams.myTextAlignment);
    EXPECT_TRUE(aParams.myIsChanged);
  }

  for (double aDegrees : {180.0001, -180.0001, 720.0})
  {
    Tavrix_PrsBaseParameters aParams(false);
    aParams.SetTextAngle(30.0);
    const gp_Dir aBefore = aParams.myTextAlignment;
    aParams.myIsChanged = false;
    EXPECT_EQ("Tavrix_PrsBaseParameters::SetTextAngle: input angle should be in bounds [-180, 180] degrees",
              programError([&] { aParams.SetTextAngle(aDegrees); })) << aDegrees;
    EXPECT_TRUE(aParams.myTextAlignment.IsEqual(aBefore, 0.0));
    EXPECT_FALSE(aParams.myIsChanged);
  }
}

TEST(Tavrix_PrsBaseParameters, TextAlignedMustLieInThePlane)
{
  Tavrix_PrsBaseParameters aParams(false);
  EXPECT_EQ("", programError([&] { aParams.SetTextAligned(gp::DY()); }));
  expectDir(gp::DY().XYZ(), aParams.myTextAlignment);
  EXPECT_EQ("Tavrix_PrsBase: text alignment direction should be normal to dimension plane normal.\n",
            programError([&] { aParams.SetTextAligned(gp::DZ()); }));
  // Stored before the check.
  EXPECT_TRUE(aParams.myIsTextAligned);
  expectDir(gp::DZ().XYZ(), aParams.myTextAlignment);
  EXPECT_NE("", programError([&] { aParams.SetTextAligned(gp_Dir(1.0, 0.0, 1e-6)); }));
}

TEST(Tavrix_PrsBaseParameters, PlaneChangeKeepsTheTextDirectionInThePlaneAxes)
{
  // Turned 90 degrees about X: the plane's Y axis becomes world Z.
  const gp_Ax2 aTurned(gp_Pnt(5.0, 6.0, 7.0), gp_Dir(0.0, -1.0, 0.0), gp::DX());
  Tavrix_PrsBaseParameters anAligned(false);
  anAligned.SetTextAngle(90.0);
  anAligned.myIsChanged = false;
  anAligned.SetPlane(aTurned);
  expectDir(aTurned.YDirection().XYZ(), anAligned.myTextAlignment);
  EXPECT_TRUE(anAligned.myIsChanged);
  // The plane itself is the label's to store.
  expectDir(gp::DZ().XYZ(), anAligned.Plane().Direction());

  Tavrix_PrsBaseParameters aFree(false);
  aFree.myIsChanged = false;
  aFree.SetPlane(aTurned);
  expectDir(gp::DX().XYZ(), aFree.myTextAlignment);
  EXPECT_TRUE(aFree.myIsChanged);
}

TEST(Tavrix_PrsBaseParameters, UserTextPositionClearsTheFixedLayout)
{
  for (const gp_Pnt& aPoint : {gp_Pnt(), gp_Pnt(1e300, -3.0, 0.0)})
  {
    Tavrix_PrsBaseParameters aParams(true);
    aParams.myFlyout = 12.0;
    aParams.myTextOffset = 3.0;
    aParams.myIsFlyoutFixed = true;
    aParams.myIsTextOffsetFixed = true;
    aParams.myIsChanged = false;
    aParams.SetTextPosition(aPoint, true);
    EXPECT_TRUE(aParams.myIsChanged);
    EXPECT_TRUE(aParams.myIsTextPositionSet);
    EXPECT_FALSE(aParams.myIsFlyoutFixed);
    EXPECT_FALSE(aParams.myIsTextOffsetFixed);
    EXPECT_EQ(0.0, aParams.myFlyout);
    EXPECT_EQ(0.0, aParams.myTextOffset);
    EXPECT_TRUE(aParams.TextPosition().IsEqual(gp::Origin(), 0.0));
  }
}

TEST(Tavrix_PrsBaseParameters, GlyphBuilderFollowsRealFontChangesOnly)
{
  Tavrix_PrsBaseParameters aParams(false);
  aParams.myFontName = "DejaVu Sans";
  aParams.myFontHeight = 10.0;
  aParams.myComputedResolution = 72;
  quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder =
    new Tavrix_BRepTextManagerGen("DejaVu Sans", Font_FontAspect_Regular, 10.0, 72);
  aParams.myTextBuilder = aBuilder;

  // Sizing the builder's font behind the record's back shows whether the record initialised it again.
  struct Row
  {
    const char* Name;
    std::function<void()> Change;
    double Size;
  };
  const Row aRows[] = {
    {"same font", [&] { aParams.SetFont("DejaVu Sans"); }, 3.0},
    {"height + 5e-8", [&] { aParams.SetFontHeight(10.0 + 5e-8); }, 3.0},
    {"height - 5e-8", [&] { aParams.SetFontHeight(10.0 - 5e-8); }, 3.0},
    {"new height", [&] { aParams.SetFontHeight(12.0); }, 12.0},
    {"new font", [&] { aParams.SetFont("DejaVu Serif"); }, 12.0},
  };
  for (const Row& aRow : aRows)
  {
    aBuilder->Init("DejaVu Sans", Font_FontAspect_Regular, 3.0, 72);
    aRow.Change();
    EXPECT_DOUBLE_EQ(aRow.Size, aBuilder->Font().Size()) << aRow.Name;
  }
  EXPECT_EQ(TCollection_AsciiString("DejaVu Serif"), aBuilder->Font().FontName());
  EXPECT_EQ(12.0, aParams.myFontHeight);
}

TEST(Tavrix_PrsBaseParameters, ZoomAndScreenDecideTransformPersistence)
{
  struct Row
  {
    bool IsZoomable;
    bool IsParallelToScreen;
    bool IsPersistent;
  };
  for (const Row& aRow : {Row{false, false, true}, Row{true, false, false}, Row{true, true, true}, Row{false, true, true}})
  {
    Tavrix_PrsBaseParameters aParams(false);
    aParams.SetZoomable(aRow.IsZoomable);
    aParams.myIsParallelToScreen = aRow.IsParallelToScreen;
    EXPECT_EQ(aRow.IsPersistent, aParams.IsTransformPersistent()) << aRow.IsZoomable << aRow.IsParallelToScreen;
  }

  Tavrix_PrsBaseParameters aParams(false);
  const quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aParams.SetParameters(aShared);
  EXPECT_EQ(aShared.get(), aParams.myParameters.get());
  EXPECT_EQ(aShared->Drawer().get(), aParams.myDrawer.get());
  aParams.SetParameters(quorvane::handle<Tavrix_Parameters>());
  EXPECT_EQ(aShared.get(), aParams.myParameters.get());
}
