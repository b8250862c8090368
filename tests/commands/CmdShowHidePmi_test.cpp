#include "CmdTestItem.h"

#include <CmdShowHidePmi.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

namespace
{
  //! The item with a PMI controller of its own.
  class PmiTestItem : public CmdTest::CmdTestItem
  {
  public:
    quorvane::handle<PmiController> Pmi = new PmiController();
    quorvane::handle<PmiController> ItemPmiController() const override { return Pmi; }
  };

  class CmdShowHidePmiTest : public ::testing::Test
  {
  public:
    void SetUp() override
    {
      myItem.reset(new PmiTestItem());
      ASSERT_NE(myItem->Viewer.get(), nullptr) << "no offscreen OpenGL context";
    }

    int show(const CmdShowHidePmi::DisplayFlags& theFlags)
    {
      quorvane::handle<CmdShowHidePmi> aCmd = new CmdShowHidePmi(myItem.get(), theFlags, false);
      return aCmd->Perform();
    }

    std::unique_ptr<PmiTestItem> myItem;
  };
}

// Semantic dimensions give way to the tessellated ones while those are shown and exist.
TEST_F(CmdShowHidePmiTest, TessellatedPmiReplacesSemanticPmi)
{
  PmiController& aPmi = *myItem->Pmi;
  quorvane::handle<AIS_Shape> aDimension = new AIS_Shape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
  quorvane::handle<AIS_Shape> aTessellated = new AIS_Shape(BRepPrimAPI_MakeBox(2.0, 1.0, 1.0).Shape());
  aPmi.myDimensions.Add("0:1:4:1", aDimension);
  aPmi.myDimensionShapes.Add(aTessellated);
  const quorvane::handle<VelkContext>& aCtx = myItem->Viewer->Context();

  CmdShowHidePmi::DisplayFlags aFlags;
  aFlags.Dimensions = 1;
  EXPECT_EQ(show(aFlags), 0);
  EXPECT_TRUE(aCtx->IsDisplayed(aDimension));
  EXPECT_FALSE(aCtx->IsDisplayed(aTessellated));

  aFlags = CmdShowHidePmi::DisplayFlags();
  aFlags.Tessellated = 1;
  show(aFlags);
  EXPECT_TRUE(aPmi.myShowDimensions);
  EXPECT_FALSE(aCtx->IsDisplayed(aDimension));
  EXPECT_TRUE(aCtx->IsDisplayed(aTessellated));

  // with no tessellated PMI the semantic dimensions stay
  aPmi.myDimensionShapes.Clear();
  aCtx->Erase(aTessellated, false);
  show(CmdShowHidePmi::DisplayFlags());
  EXPECT_TRUE(aCtx->IsDisplayed(aDimension));

  // any value but 1 hides
  aFlags = CmdShowHidePmi::DisplayFlags();
  aFlags.Dimensions = 2;
  show(aFlags);
  EXPECT_FALSE(aPmi.myShowDimensions);
  EXPECT_FALSE(aCtx->IsDisplayed(aDimension));
}

TEST_F(CmdShowHidePmiTest, FlagsLeftAtMinusOneStay)
{
  PmiController& aPmi = *myItem->Pmi;
  CmdShowHidePmi::DisplayFlags aFlags;
  aFlags.Sections = 1;
  aFlags.Tags = 0;
  show(aFlags);
  EXPECT_TRUE(aPmi.myShowSections);
  EXPECT_FALSE(aPmi.myShowTags);
  EXPECT_FALSE(aPmi.myShowDimensions);
  EXPECT_FALSE(aPmi.myShowTolerances);
  EXPECT_FALSE(aPmi.myShowTessellated);
  EXPECT_FALSE(aPmi.myShowNotes);

  // without a controller there is nothing to show
  myItem->Pmi.Nullify();
  EXPECT_EQ(show(aFlags), 1);
}
