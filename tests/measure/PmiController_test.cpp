#include <PmiController.h>
#include <PmiDraggableProxy.h>

#include "PmiTestPresentations.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_ZLayerSettings.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Type.hxx>
#include <Tavrix_BRepTextManager.h>
#include <Tavrix_Parameters.h>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  struct PmiScene
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<AIS_InteractiveContext> Ctx = new AIS_InteractiveContext(Viewer);
    quorvane::handle<PmiController> Pmi = new PmiController();

    template <class T> const quorvane::handle<T>& shown(const quorvane::handle<T>& thePrs) const
    {
      Ctx->Display(thePrs, false);
      return thePrs;
    }
  };

  typedef std::function<void(PmiScene&)> Fill;
  typedef std::function<bool(PmiScene&)> Setter;

  const Fill THE_DIMENSION = [](PmiScene& s) { s.Pmi->myDimensions.Add("0:1:4:1", s.shown(PmiTest::Dimension("0:1:4:1"))); };
  const Fill THE_ANNOTATION = [](PmiScene& s) { s.Pmi->myAnnotations.Add("0:1:4:2", s.shown(PmiTest::Datum("0:1:4:2"))); };
  //! A framed note, as shown.
  const Fill THE_NOTE = [](PmiScene& s) {
    const quorvane::handle<Tavrix_Info> aNote = PmiTest::Note("0:1:9:1", "a note");
    aNote->SetBorder(Tavrix_TypeOfBorder(1));
    s.Pmi->myNotes.Add("0:1:9:1", s.shown(aNote));
  };
  const Fill THE_TAG = [](PmiScene& s) { s.Pmi->myTags.Add("0:1:1:1", s.shown(PmiTest::Tag("a tag"))); };
  const Fill THE_SECTION = [](PmiScene& s) {
    s.Pmi->myTempPresentations.Add(s.shown(quorvane::handle<Tavrix_Dimension>(PmiTest::Dimension(""))));
  };
  const Fill THE_TESS_TOLERANCE = [](PmiScene& s) {
    s.Pmi->myToleranceShapes.Add(s.shown(quorvane::handle<AIS_Shape>(new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape()))));
  };

  const Setter THE_TEXT = [](PmiScene& s) { return s.Pmi->SetPmiTextHeight(s.Ctx, 18.0); };
  const Setter THE_ARROW = [](PmiScene& s) { return s.Pmi->SetPmiArrowLength(s.Ctx, 9.0); };
  const Setter THE_LINE = [](PmiScene& s) { return s.Pmi->SetPmiTessLineWidth(s.Ctx, 2.0); };
  const Setter THE_BORDER = [](PmiScene& s) { return s.Pmi->SetPmiNoteBorder(s.Ctx, false); };
  const Setter THE_SCALE = [](PmiScene& s) { return s.Pmi->SetLengthScaleFactor(s.Ctx, 25.4); };
  const Setter THE_SCALABLE = [](PmiScene& s) { return s.Pmi->SetPmiScalableText(s.Ctx, true); };
}

// The look a new controller gives PMI: every aspect in the PMI colour, the
// text drawer sharing all aspects but its text, a gold highlight without a
// layer of its own, the kinds hidden but tags, no layer yet.
TEST(PmiController, StartsWithThePmiLook)
{
  const quorvane::handle<PmiController> aPmi = new PmiController();
  const Prs3d_Drawer& aDrawer = *aPmi->myPmiDrawer;
  EXPECT_DOUBLE_EQ(aDrawer.ArrowAspect()->Length(), 30.0);
  EXPECT_NEAR(aDrawer.ArrowAspect()->Angle(), 0.2617993877991494, 1e-15);
  EXPECT_EQ(aDrawer.ShadingAspect()->Aspect()->InteriorStyle(), Aspect_IS_EMPTY);
  EXPECT_DOUBLE_EQ(aDrawer.TextAspect()->Height(), 18.0);
  EXPECT_STREQ(aDrawer.TextAspect()->Aspect()->Font().ToCString(), "Y14.5M-2009");
  EXPECT_EQ(aDrawer.PointAspect()->Aspect()->Type(), Aspect_TOM_BALL);
  EXPECT_EQ(aDrawer.LineAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
  EXPECT_DOUBLE_EQ(aDrawer.LineAspect()->Aspect()->Width(), 1.0);
  const Quantity_Color aWhite(Quantity_NOC_WHITE);
  EXPECT_TRUE(aDrawer.LineAspect()->Aspect()->Color().IsEqual(aWhite));
  EXPECT_TRUE(aDrawer.TextAspect()->Aspect()->Color().IsEqual(aWhite));
  EXPECT_TRUE(aDrawer.ShadingAspect()->Color(Aspect_TOFM_BACK_SIDE).IsEqual(aWhite));

  const quorvane::handle<Prs3d_Drawer>& aText = aPmi->TextDrawer();
  EXPECT_EQ(aPmi->myPmiParameters->Drawer(), aPmi->myPmiDrawer);
  EXPECT_EQ(aText->ArrowAspect(), aDrawer.ArrowAspect());
  EXPECT_EQ(aText->ShadingAspect(), aDrawer.ShadingAspect());
  EXPECT_EQ(aText->PointAspect(), aDrawer.PointAspect());
  EXPECT_EQ(aText->LineAspect(), aDrawer.LineAspect());
  EXPECT_NE(aText->TextAspect(), aDrawer.TextAspect());
  EXPECT_STREQ(aText->TextAspect()->Aspect()->Font().ToCString(), "Arial");
  EXPECT_EQ(aPmi->myPmiParameters->Resolution(), 72u);
  EXPECT_EQ(aPmi->myTextParameters->Resolution(), 72u);

  EXPECT_TRUE(aPmi->myHighlightDrawer->Color().IsEqual(Quantity_Color(1.0, 0.84, 0.0, Quantity_TOC_RGB)));
  EXPECT_EQ(aPmi->myHighlightDrawer->DisplayMode(), 0);
  EXPECT_EQ(aPmi->myHighlightDrawer->ZLayer(), -1);
  ASSERT_FALSE(aPmi->myDragProxy.IsNull());
  EXPECT_TRUE(aPmi->myDragProxy->myPresentation.IsNull());

  EXPECT_EQ(aPmi->myColorName, Quantity_NOC_WHITE);
  EXPECT_TRUE(aPmi->myShowTags);
  EXPECT_FALSE(aPmi->myShowDimensions || aPmi->myShowTolerances || aPmi->myShowTessellated || aPmi->myShowSections
               || aPmi->myShowNotes || aPmi->myIsNoteMode || aPmi->myIsScalableText);
  EXPECT_TRUE(aPmi->myHasNoteBorder);
  EXPECT_EQ(aPmi->myPmiZLayer, -1);
  EXPECT_EQ(aPmi->myTagZLayer, -1);
  EXPECT_EQ(aPmi->myTextHeight, 0.0);

  // a black background: the colour reaches every aspect again
  aPmi->myColorName = Quantity_NOC_BLACK;
  aPmi->ApplyColor();
  const Quantity_Color aBlack(Quantity_NOC_BLACK);
  EXPECT_TRUE(aDrawer.ArrowAspect()->Aspect()->Color().IsEqual(aBlack));
  EXPECT_TRUE(aDrawer.PointAspect()->Aspect()->Color().IsEqual(aBlack));
  EXPECT_TRUE(aText->TextAspect()->Aspect()->Color().IsEqual(aBlack));
}

// Each layer is made once per controller: PMI depth-tested against the
// model, tags drawn over it.
TEST(PmiController, ZLayersAreMadeOnce)
{
  PmiScene aScene;
  PmiController& aPmi = *aScene.Pmi;
  EXPECT_EQ(aPmi.DefinePmiZLayer(quorvane::handle<V3d_Viewer>()), -1);
  const int aPmiLayer = aPmi.DefinePmiZLayer(aScene.Viewer);
  ASSERT_GT(aPmiLayer, 0);
  EXPECT_EQ(aPmi.DefinePmiZLayer(aScene.Viewer), aPmiLayer);
  EXPECT_EQ(aPmi.myPmiDrawer->ZLayer(), aPmiLayer);
  const int aTagLayer = aPmi.DefineTagZLayer(aScene.Viewer);
  ASSERT_GT(aTagLayer, 0);
  EXPECT_NE(aTagLayer, aPmiLayer);
  EXPECT_EQ(aPmi.DefineTagZLayer(aScene.Viewer), aTagLayer);

  const struct
  {
    int Layer;
    const char* Name;
    bool IsOverModel;
  } aLayers[] = {{aPmiLayer, "Layer for PMI presentations", false}, {aTagLayer, "Layer for tag presentations", true}};
  for (const auto& aLayer : aLayers)
  {
    SCOPED_TRACE(aLayer.Name);
    const Graphic3d_ZLayerSettings& aSettings = aScene.Viewer->ZLayerSettings(aLayer.Layer);
    EXPECT_STREQ(aSettings.Name().ToCString(), aLayer.Name);
    EXPECT_EQ(aSettings.IsImmediate(), aLayer.IsOverModel);
    EXPECT_EQ(aSettings.ToEnableDepthTest(), !aLayer.IsOverModel);
    EXPECT_EQ(aSettings.ToEnableDepthWrite(), !aLayer.IsOverModel);
    EXPECT_FALSE(aSettings.ToClearDepth());
  }
  // both just below the top layer, tags after PMI
  TColStd_SequenceOfInteger anOrder;
  aScene.Viewer->GetAllZLayers(anOrder);
  int aPmiIndex = 0, aTagIndex = 0, aTopIndex = 0;
  for (int anIndex = 1; anIndex <= anOrder.Length(); ++anIndex)
  {
    aPmiIndex = anOrder(anIndex) == aPmiLayer ? anIndex : aPmiIndex;
    aTagIndex = anOrder(anIndex) == aTagLayer ? anIndex : aTagIndex;
    aTopIndex = anOrder(anIndex) == Graphic3d_ZLayerId_Top ? anIndex : aTopIndex;
  }
  EXPECT_LT(aPmiIndex, aTagIndex);
  EXPECT_EQ(aTagIndex + 1, aTopIndex);

  // a new document keeps the layers
  aPmi.Clear();
  EXPECT_EQ(aPmi.DefinePmiZLayer(aScene.Viewer), aPmiLayer);
}

TEST(PmiController, UpdatePmiFollowsTheTextMode)
{
  const struct
  {
    const char* Name;
    bool IsShown;
    bool IsScalable; //!< the controller's text mode; presentations start not zoomable
    bool ToForce;
    bool Result;
  } aCases[] = {
    {"same mode, not forced", true, false, false, false},
    {"same mode, forced, shown", true, false, true, true},
    {"same mode, forced, not shown", false, false, true, true},
    {"other mode, not forced", true, true, false, true},
    {"other mode, not shown", false, true, false, true},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    PmiScene aScene;
    const quorvane::handle<Tavrix_Dimension> aDimension = PmiTest::Dimension("0:1:4:1");
    if (aCase.IsShown)
      aScene.Ctx->Display(aDimension, false);
    aScene.Pmi->myIsScalableText = aCase.IsScalable;
    EXPECT_EQ(aScene.Pmi->UpdatePmi(aScene.Ctx, aDimension, aCase.ToForce), aCase.Result);
    EXPECT_EQ(aDimension->IsZoomable(), aCase.IsScalable);
    EXPECT_EQ(aScene.Ctx->IsDisplayed(aDimension), aCase.IsShown);
  }
  PmiScene aScene;
  EXPECT_FALSE(aScene.Pmi->UpdatePmi(aScene.Ctx, quorvane::handle<Tavrix_Presentation>(), true));
  EXPECT_FALSE(aScene.Pmi->UpdatePmi(quorvane::handle<AIS_InteractiveContext>(), PmiTest::Dimension("d"), true));
}

TEST(PmiController, UpdateNotesGivesTheWantedBorder)
{
  PmiScene aScene;
  PmiController& aPmi = *aScene.Pmi;
  PmiController::NoteMap aNotes;
  aNotes.Add("0:1:9:1", PmiTest::Note("0:1:9:1", "one"));
  aNotes.Add("0:1:9:2", quorvane::handle<Tavrix_Info>());
  aNotes.Add("0:1:9:3", PmiTest::Note("0:1:9:3", "three"));
  aNotes.FindFromKey("0:1:9:3")->SetBorder(Tavrix_TypeOfBorder(1));
  EXPECT_TRUE(aPmi.UpdateNotes(aScene.Ctx, aNotes, false));
  EXPECT_EQ(aNotes.FindFromKey("0:1:9:1")->Border(), Tavrix_TypeOfBorder(1));
  EXPECT_FALSE(aPmi.UpdateNotes(aScene.Ctx, aNotes, false)) << "already as wanted";
  aPmi.myHasNoteBorder = false;
  EXPECT_TRUE(aPmi.UpdateNotes(quorvane::handle<AIS_InteractiveContext>(), aNotes, true));
  EXPECT_EQ(aNotes.FindFromKey("0:1:9:3")->Border(), Tavrix_TypeOfBorder(-1));
}

// Editing ends: a note never typed into goes; a current note that left the
// map some other way is only forgotten.
TEST(PmiController, DeselectCurrentNote)
{
  const struct
  {
    const char* Name;
    const char* Current;
    const char* Text;
    bool IsKept;
  } aCases[] = {
    {"no current note", "", "", true},
    {"empty text", "0:1:9:1", "", false},
    {"typed text", "0:1:9:1", "typed", true},
    {"key not in the map", "0:1:9:7", "", true},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    PmiScene aScene;
    PmiController& aPmi = *aScene.Pmi;
    const quorvane::handle<Tavrix_Info> aNote = PmiTest::Note("0:1:9:1", aCase.Text);
    aPmi.myNotes.Add("0:1:9:1", aNote);
    aScene.Ctx->Display(aNote, false);
    aPmi.myCurrentNote = aCase.Current;
    EXPECT_NO_THROW(aPmi.DeselectCurrentNote(aScene.Ctx, quorvane::handle<V3d_View>()));
    EXPECT_TRUE(aPmi.myCurrentNote.IsEmpty());
    EXPECT_EQ(aPmi.myNotes.Contains("0:1:9:1"), aCase.IsKept);
    EXPECT_EQ(aScene.Ctx->IsDisplayed(aNote), aCase.IsKept);
  }

  // a new document while a note is edited: nothing left to end
  PmiScene aScene;
  aScene.Pmi->myNotes.Add("0:1:9:1", PmiTest::Note("0:1:9:1", ""));
  aScene.Pmi->myCurrentNote = "0:1:9:1";
  aScene.Pmi->Clear();
  EXPECT_TRUE(aScene.Pmi->myCurrentNote.IsEmpty());
  EXPECT_TRUE(aScene.Pmi->myNotes.IsEmpty());
}

// Each setter updates its own kinds of presentations and tells whether it did;
// the same value again changes nothing.
TEST(PmiController, SettersUpdateTheirKinds)
{
  struct Case
  {
    const char* Name;
    Fill Content;
    Setter Set;
    bool IsUpdated;
  };
  const Case THE_CASES[] = {
    {"text height, tags", THE_TAG, THE_TEXT, true},
    {"text height, notes", THE_NOTE, THE_TEXT, true},
    {"text height, tessellated only", THE_TESS_TOLERANCE, THE_TEXT, false},
    {"arrows, dimensions", THE_DIMENSION, THE_ARROW, true},
    {"arrows, sections", THE_SECTION, THE_ARROW, true},
    {"arrows, notes only", THE_NOTE, THE_ARROW, false},
    {"line width, tessellated", THE_TESS_TOLERANCE, THE_LINE, true},
    {"line width, dimensions only", THE_DIMENSION, THE_LINE, false},
    {"note border, notes", THE_NOTE, THE_BORDER, true},
    {"note border, tags only", THE_TAG, THE_BORDER, false},
    {"length scale, annotations", THE_ANNOTATION, THE_SCALE, true},
    {"length scale, notes only", THE_NOTE, THE_SCALE, false},
    {"scalable text, notes", THE_NOTE, THE_SCALABLE, true},
    {"scalable text, tags only", THE_TAG, THE_SCALABLE, false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    PmiScene aScene;
    aCase.Content(aScene);
    EXPECT_EQ(aCase.Set(aScene), aCase.IsUpdated);
    EXPECT_FALSE(aCase.Set(aScene));
  }
}

TEST(PmiController, StyleValuesReachTheSettings)
{
  PmiScene aScene;
  PmiController& aPmi = *aScene.Pmi;
  // the first height applies although the drawer already has it
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->TextAspect()->Height(), 18.0);
  THE_DIMENSION(aScene);
  EXPECT_TRUE(aPmi.SetPmiTextHeight(aScene.Ctx, 18.0));
  EXPECT_FALSE(aPmi.SetPmiTextHeight(aScene.Ctx, 18.00000005));
  EXPECT_TRUE(aPmi.SetPmiTextHeight(aScene.Ctx, 12.0));
  EXPECT_DOUBLE_EQ(aPmi.TextDrawer()->TextAspect()->Height(), 12.0);

  aPmi.SetPmiArrowLength(aScene.Ctx, 5.0);
  EXPECT_DOUBLE_EQ(aPmi.TextDrawer()->ArrowAspect()->Length(), 5.0);

  // no context: stored, nothing updated
  EXPECT_FALSE(aPmi.SetPmiArrowLength(quorvane::handle<AIS_InteractiveContext>(), 6.0));
  EXPECT_DOUBLE_EQ(aPmi.myArrowLength, 6.0);

  EXPECT_FALSE(aPmi.SetPmiScalableText(aScene.Ctx, false)) << "not scalable from the start";
  EXPECT_TRUE(aPmi.SetPmiScalableText(aScene.Ctx, true));
  EXPECT_TRUE(aPmi.myDimensions.FindFromIndex(1)->IsZoomable());
  EXPECT_TRUE(aPmi.myPmiParameters->TextManager()->IsKind(QRV_TYPE(Tavrix_BRepTextManager)));

  EXPECT_TRUE(aPmi.SetLengthScaleFactor(aScene.Ctx, 25.4));
  EXPECT_DOUBLE_EQ(aPmi.myPmiParameters->LengthScaleFactor(), 25.4);
}

// A width the kernel would refuse leaves the stored width as drawn.
TEST(PmiController, LineWidthRefusedBeforeStoring)
{
  PmiScene aScene;
  PmiController& aPmi = *aScene.Pmi;
  EXPECT_FALSE(aPmi.SetPmiTessLineWidth(aScene.Ctx, 3.0));
  EXPECT_THROW(aPmi.SetPmiTessLineWidth(aScene.Ctx, 0.0), Standard_OutOfRange);
  EXPECT_THROW(aPmi.SetPmiTessLineWidth(aScene.Ctx, -1.0), Standard_OutOfRange);
  EXPECT_DOUBLE_EQ(aPmi.myTessLineWidth, 3.0);
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->WireAspect()->Aspect()->Width(), 3.0);
  EXPECT_FALSE(aPmi.SetLengthScaleFactor(aScene.Ctx, 1.0 + 1e-8));
  EXPECT_DOUBLE_EQ(aPmi.LengthScaleFactor(), 1.0);
}
