#include <PmiController.h>

#include <AIS_InteractiveContext.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_OutOfRange.hxx>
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

    quorvane::handle<AIS_Shape> newPrs(bool theToDisplay) const
    {
      quorvane::handle<AIS_Shape> aPrs = new AIS_Shape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
      if (theToDisplay)
        Ctx->Display(aPrs, false);
      return aPrs;
    }
  };

  typedef std::function<void(PmiScene&)> Fill;
  typedef std::function<bool(PmiScene&)> Setter;

  const Fill THE_DIMENSION = [](PmiScene& s) { s.Pmi->myDimensions.Add("0:1:4:1", s.newPrs(true)); };
  const Fill THE_ANNOTATION = [](PmiScene& s) { s.Pmi->myAnnotations.Add("0:1:4:2", s.newPrs(true)); };
  const Fill THE_NOTE = [](PmiScene& s) { s.Pmi->myNotes.Add("0:1:9:1", s.newPrs(true)); };
  const Fill THE_TAG = [](PmiScene& s) { s.Pmi->myTags.Add("0:1:1:1", s.newPrs(true)); };
  const Fill THE_SECTION = [](PmiScene& s) { s.Pmi->myTempPresentations.Add(s.newPrs(true)); };
  const Fill THE_TESS_TOLERANCE = [](PmiScene& s) { s.Pmi->myToleranceShapes.Add(s.newPrs(true)); };

  const Setter THE_TEXT = [](PmiScene& s) { return s.Pmi->SetPmiTextHeight(s.Ctx, 18.0); };
  const Setter THE_ARROW = [](PmiScene& s) { return s.Pmi->SetPmiArrowLength(s.Ctx, 9.0); };
  const Setter THE_LINE = [](PmiScene& s) { return s.Pmi->SetPmiTessLineWidth(s.Ctx, 2.0); };
  const Setter THE_BORDER = [](PmiScene& s) { return s.Pmi->SetPmiNoteBorder(s.Ctx, false); };
  const Setter THE_SCALE = [](PmiScene& s) { return s.Pmi->SetLengthScaleFactor(s.Ctx, 25.4); };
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

TEST(PmiController, StyleValuesReachTheDrawers)
{
  PmiScene aScene;
  PmiController& aPmi = *aScene.Pmi;
  // the first height applies although the drawer already has it
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->TextAspect()->Height(), 18.0);
  aScene.Pmi->myDimensions.Add("0:1:4:1", aScene.newPrs(false));
  EXPECT_TRUE(aPmi.SetPmiTextHeight(aScene.Ctx, 18.0));
  EXPECT_FALSE(aPmi.SetPmiTextHeight(aScene.Ctx, 18.00000005));
  EXPECT_TRUE(aPmi.SetPmiTextHeight(aScene.Ctx, 12.0));
  EXPECT_DOUBLE_EQ(aPmi.myTextDrawer->TextAspect()->Height(), 12.0);

  aPmi.SetPmiArrowLength(aScene.Ctx, 5.0);
  EXPECT_DOUBLE_EQ(aPmi.myTextDrawer->ArrowAspect()->Length(), 5.0);

  // no context: stored, nothing updated
  EXPECT_FALSE(aPmi.SetPmiArrowLength(quorvane::handle<AIS_InteractiveContext>(), 6.0));
  EXPECT_DOUBLE_EQ(aPmi.myArrowLength, 6.0);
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
