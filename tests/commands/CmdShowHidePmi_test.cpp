#include "CmdTestItem.h"

#include <CmdShowHidePmi.h>
#include <Tavrix_Annotation.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "../measure/PmiTestPresentations.h"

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
  quorvane::handle<Tavrix_Dimension> aDimension = PmiTest::Dimension("0:1:4:1");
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

  // with no tessellated PMI the semantic dimensions come back
  aPmi.myDimensionShapes.Clear();
  aCtx->Erase(aTessellated, false);
  show(aFlags);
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

  // without a controller the command says it cannot work here
  myItem->Pmi.Nullify();
  IETest::MessageRecorder aRecorder;
  EXPECT_EQ(show(aFlags), 1);
  EXPECT_EQ(aRecorder.Count("CmdShowHidePmi is not available in this build", Message_Trace), 1);
}

// Kinds left at -1 keep their presentations as they are; the view is still
// asked for a new frame.
TEST_F(CmdShowHidePmiTest, KindsLeftAloneAreNotVisited)
{
  PmiController& aPmi = *myItem->Pmi;
  const quorvane::handle<VelkContext>& aCtx = myItem->Viewer->Context();
  quorvane::handle<Tavrix_Dimension> aDimension = PmiTest::Dimension("0:1:4:1");
  quorvane::handle<Tavrix_Info> aNote = PmiTest::Note("0:1:9:1", "note");
  quorvane::handle<TagPrs> aTag = PmiTest::Tag("tag");
  aPmi.myDimensions.Add("0:1:4:1", aDimension);
  aPmi.myNotes.Add("0:1:9:1", aNote);
  aPmi.myTags.Add("0:1:1:1", aTag);
  // the flags say hidden, the context shows all three
  aCtx->Display(aDimension, false);
  aCtx->Display(aNote, false);
  aCtx->Display(aTag, false);
  aPmi.myShowTags = false;

  const int aNbInvalidated = myItem->calls("invalidateView");
  EXPECT_EQ(show(CmdShowHidePmi::DisplayFlags()), 0);
  EXPECT_TRUE(aCtx->IsDisplayed(aDimension));
  EXPECT_TRUE(aCtx->IsDisplayed(aNote));
  EXPECT_TRUE(aCtx->IsDisplayed(aTag));
  EXPECT_EQ(myItem->calls("invalidateView"), aNbInvalidated + 1);

  // the tessellated flag alone revisits dimensions with their own flag
  CmdShowHidePmi::DisplayFlags aFlags;
  aFlags.Tessellated = 0;
  show(aFlags);
  EXPECT_FALSE(aCtx->IsDisplayed(aDimension));
  EXPECT_TRUE(aCtx->IsDisplayed(aNote));
  EXPECT_TRUE(aCtx->IsDisplayed(aTag));
}

// Tessellated mode holds for both kinds as soon as either kind has
// tessellated shapes; the semantic and tessellated forms of a kind are never
// shown together.
TEST_F(CmdShowHidePmiTest, TessellatedModeDecidesWhichFormOfEachKindShows)
{
  const struct
  {
    const char* Name;
    bool HasDimShape;
    bool HasTolShape;
    int Tessellated;
    bool DimShown;    //!< the semantic dimension
    bool TolShown;    //!< the semantic tolerance
    bool DimTessShown;
    bool TolTessShown;
  } aCases[] = {
    {"tessellated on without shapes", false, false, 1, true, true, false, false},
    {"shapes for dimensions only", true, false, 1, false, false, true, false},
    {"shapes for both kinds", true, true, 1, false, false, true, true},
    {"tessellated off", true, true, 0, true, true, false, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    myItem.reset(new PmiTestItem());
    PmiController& aPmi = *myItem->Pmi;
    const quorvane::handle<VelkContext>& aCtx = myItem->Viewer->Context();
    quorvane::handle<Tavrix_Dimension> aDim = PmiTest::Dimension("0:1:4:1");
    quorvane::handle<Tavrix_Annotation> aTol = PmiTest::Datum("0:1:4:2");
    quorvane::handle<AIS_Shape> aDimTess = new AIS_Shape(BRepPrimAPI_MakeBox(2.0, 1.0, 1.0).Shape());
    quorvane::handle<AIS_Shape> aTolTess = new AIS_Shape(BRepPrimAPI_MakeBox(2.0, 2.0, 1.0).Shape());
    aPmi.myDimensions.Add("0:1:4:1", aDim);
    aPmi.myAnnotations.Add("0:1:4:2", aTol);
    if (aCase.HasDimShape)
      aPmi.myDimensionShapes.Add(aDimTess);
    if (aCase.HasTolShape)
      aPmi.myToleranceShapes.Add(aTolTess);

    CmdShowHidePmi::DisplayFlags aFlags;
    aFlags.Dimensions = 1;
    aFlags.Tolerances = 1;
    aFlags.Tessellated = aCase.Tessellated;
    EXPECT_EQ(show(aFlags), 0);
    EXPECT_EQ(aCtx->IsDisplayed(aDim), aCase.DimShown);
    EXPECT_EQ(aCtx->IsDisplayed(aTol), aCase.TolShown);
    EXPECT_EQ(aCtx->IsDisplayed(aDimTess), aCase.DimTessShown);
    EXPECT_EQ(aCtx->IsDisplayed(aTolTess), aCase.TolTessShown);
  }
}

// Every run puts the PMI colour on the aspects; the visited valid
// presentations take the PMI look, notes lose their leader and follow the
// border flag, tags go to the tag layer; an invalid one is left as it is.
TEST_F(CmdShowHidePmiTest, VisitedPresentationsAreRestyled)
{
  PmiController& aPmi = *myItem->Pmi;
  const quorvane::handle<VelkContext>& aCtx = myItem->Viewer->Context();
  const quorvane::handle<Tavrix_Dimension> aValid = PmiTest::Dimension("0:1:4:1");
  const quorvane::handle<Tavrix_Dimension> anInvalid = PmiTest::Dimension("0:1:4:2", 0.0);
  ASSERT_FALSE(anInvalid->IsValid());
  aCtx->Display(anInvalid, false);
  const quorvane::handle<Tavrix_Info> aNote = PmiTest::Note("0:1:9:1", "note");
  aNote->SetToDrawLine(true);
  const quorvane::handle<TagPrs> aTag = PmiTest::Tag("tag");
  const quorvane::handle<TagPrs> anEmptyTag = PmiTest::Tag("");
  aPmi.myDimensions.Add("0:1:4:1", aValid);
  aPmi.myDimensions.Add("0:1:4:2", anInvalid);
  aPmi.myNotes.Add("0:1:9:1", aNote);
  aPmi.myTags.Add("0:1:1:1", aTag);
  aPmi.myTags.Add("0:1:1:2", anEmptyTag);
  aPmi.myHasNoteBorder = false;

  // all -1: only the colour
  aPmi.myColorName = Quantity_NOC_BLACK;
  EXPECT_EQ(show(CmdShowHidePmi::DisplayFlags()), 0);
  EXPECT_TRUE(aPmi.myPmiDrawer->LineAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
  EXPECT_TRUE(aPmi.TextDrawer()->TextAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
  EXPECT_NE(aValid->HilightAttributes(), aPmi.myHighlightDrawer);
  EXPECT_FALSE(aCtx->IsDisplayed(aValid));

  CmdShowHidePmi::DisplayFlags aFlags;
  aFlags.Dimensions = 1;
  aFlags.Notes = 0;
  aFlags.Tags = 1;
  EXPECT_EQ(show(aFlags), 0);
  EXPECT_TRUE(aCtx->IsDisplayed(aValid));
  EXPECT_EQ(aValid->HilightAttributes(), aPmi.myHighlightDrawer);
  EXPECT_TRUE(aCtx->IsDisplayed(anInvalid)) << "an invalid dimension keeps its state";
  EXPECT_NE(anInvalid->HilightAttributes(), aPmi.myHighlightDrawer);
  // notes hidden, yet restyled
  EXPECT_FALSE(aCtx->IsDisplayed(aNote));
  EXPECT_FALSE(aNote->ToDrawLine());
  EXPECT_EQ(aNote->Border(), Tavrix_TypeOfBorder(-1));
  EXPECT_EQ(aNote->HilightAttributes(), aPmi.myHighlightDrawer);
  // tags in their layer, selectable; a tag without lines stays out
  EXPECT_TRUE(aCtx->IsDisplayed(aTag));
  EXPECT_EQ(aTag->TagLayer(), aPmi.myTagZLayer);
  EXPECT_NE(aNote->ZLayer(), aPmi.myTagZLayer) << "the notes' drawer keeps its layer";
  EXPECT_NE(aPmi.myTagZLayer, -1);
  EXPECT_FALSE(aCtx->IsDisplayed(anEmptyTag));
}
