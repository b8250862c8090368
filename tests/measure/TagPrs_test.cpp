// Tag boxes: the balloon notes of an object of the document shown as the
// lines of one framed box on it.

#include <PmiController.h>
#include <PmiTagBoxes.h>
#include <Tavrix_TextLabel.h>

#include <CafShapePrs.h>

#include <AIS_InteractiveContext.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BinXCAFDrivers.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace
{
  class TagTestApplication : public XCAFApp_Application
  {
  };

  //! A document with a box product placed twice in an assembly, a context
  //! on a null driver and a controller.
  class TagScene
  {
  public:
    TagScene() : myApp(new TagTestApplication())
    {
      myApp->NewDocument("BinXCAF", Doc);
      Shapes = XCAFDoc_DocumentTool::ShapeTool(Doc->Main());
      Notes = XCAFDoc_DocumentTool::NotesTool(Doc->Main());
      Box = Shapes->AddShape(BRepPrimAPI_MakeBox(gp_Pnt(10.0, 20.0, 30.0), 2.0, 4.0, 6.0).Shape(), false);
    }
    ~TagScene() { myApp->Close(Doc); }

    //! A balloon with theText attached to theItem; its label.
    TDF_Label Tag(const TDF_Label& theItem, const char* theText)
    {
      const quorvane::handle<XCAFDoc_Note> aNote =
        Notes->CreateBalloon("", "", TCollection_ExtendedString(theText, Standard_True));
      Notes->AddNote(aNote->Label(), theItem);
      return aNote->Label();
    }

    //! The owner of a node showing theShape at theLocation.
    quorvane::handle<CafShapeOwner> Owner(const TDF_Label& theLabel, const TDF_Label& theRef,
                                          const TopLoc_Location& theLocation = TopLoc_Location())
    {
      quorvane::handle<CafLabel> aNode = new CafLabel();
      aNode->Label = theLabel;
      aNode->RefLabel = theRef;
      aNode->Location = theLocation;
      return new CafShapeOwner(aNode, XCAFDoc_ShapeTool::GetShape(theRef), 6);
    }

  public:
    quorvane::handle<TDocStd_Document> Doc;
    quorvane::handle<XCAFDoc_ShapeTool> Shapes;
    quorvane::handle<XCAFDoc_NotesTool> Notes;
    TDF_Label Box;
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<AIS_InteractiveContext> Ctx = new AIS_InteractiveContext(Viewer);
    quorvane::handle<PmiController> Pmi = new PmiController();

  private:
    quorvane::handle<XCAFApp_Application> myApp;
  };

  NCollection_Sequence<TDF_Label> labels(std::initializer_list<TDF_Label> theLabels)
  {
    NCollection_Sequence<TDF_Label> aSeq;
    for (const TDF_Label& aLabel : theLabels)
      aSeq.Append(aLabel);
    return aSeq;
  }
}

// Two balloons give one box of two lines in the notes tool's order; the same
// balloons again add nothing and leave the box as it was drawn.
TEST(TagPrs, OneBoxPerObjectALinePerBalloon)
{
  TagScene aScene;
  const TDF_Label aFirst = aScene.Tag(aScene.Box, "front");
  aScene.Notes->AddNote(aScene.Notes->CreateComment("", "", "not a tag")->Label(), aScene.Box);
  const TDF_Label aSecond = aScene.Tag(aScene.Box, "left");
  const quorvane::handle<CafShapeOwner> anOwner = aScene.Owner(aScene.Box, aScene.Box);
  const NCollection_Sequence<TDF_Label> aBalloons = PmiTagBoxes::TagBalloons(aScene.Notes, anOwner);
  ASSERT_EQ(aBalloons.Length(), 2) << "comments are no tags";
  EXPECT_EQ(aBalloons.First(), aFirst);
  EXPECT_EQ(aBalloons.Last(), aSecond);

  const quorvane::handle<TagPrs> aTag = PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, aBalloons);
  ASSERT_FALSE(aTag.IsNull());
  EXPECT_EQ(aScene.Pmi->myTags.Extent(), 1);
  EXPECT_TRUE(PmiTagBoxes::FindTag(*aScene.Pmi, TDF_Tool::Entry(aScene.Box)) == aTag);
  EXPECT_STREQ(aTag->JoinedText().ToCString(), "front\nleft");
  EXPECT_TRUE(aTag->IsValid());
  EXPECT_TRUE(aTag->GlobalSelOwner() == anOwner);
  EXPECT_TRUE(aTag->TextPosition().IsEqual(gp_Pnt(11.0, 22.0, 33.0), 1.0e-9)) << "at the centre of the box";
  EXPECT_EQ(aTag->Border(), Tavrix_TOB_Rectangle);
  EXPECT_DOUBLE_EQ(aTag->CornerRadius(), 5.0);
  EXPECT_DOUBLE_EQ(aTag->PaddingLeft(), 3.0);
  EXPECT_EQ(aTag->TagLayer(), aScene.Pmi->DefineTagZLayer(aScene.Viewer));
  EXPECT_NE(aTag->TagLayer(), aScene.Pmi->DefinePmiZLayer(aScene.Viewer));

  aScene.Ctx->Display(aTag, false);
  EXPECT_FALSE(aTag->ToBeUpdated());
  EXPECT_TRUE(PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, aBalloons) == aTag);
  EXPECT_EQ(aTag->myLines.Extent(), 2);
  EXPECT_FALSE(aTag->ToBeUpdated()) << "nothing new to draw";
  const TDF_Label aThird = aScene.Tag(aScene.Box, "top");
  PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, labels({aThird}));
  EXPECT_TRUE(aTag->ToBeUpdated());
  EXPECT_STREQ(aTag->JoinedText().ToCString(), "front\nleft\ntop");
}

// Empty tag texts are lines of their own except before the first text;
// texts beyond ASCII travel as UTF-8 and are decoded for the box.
TEST(TagPrs, LinesAsTheyAreJoined)
{
  const struct
  {
    const char* Name;
    std::vector<const char*> Texts;
    const char* Joined;
  } aCases[] = {
    {"empty, then a text", {"", "T"}, "T"},
    {"an empty text between two", {"T1", "", "T2"}, "T1\n\nT2"},
    {"beyond ASCII", {"\xC3\xA9tiquette \xD0\xB1\xD0\xBE\xD0\xBA", "\xE2\x9C\x93"}, "\xC3\xA9tiquette \xD0\xB1\xD0\xBE\xD0\xBA\n\xE2\x9C\x93"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TagScene aScene;
    for (const char* aText : aCase.Texts)
      aScene.Tag(aScene.Box, aText);
    const quorvane::handle<CafShapeOwner> anOwner = aScene.Owner(aScene.Box, aScene.Box);
    const quorvane::handle<TagPrs> aTag =
      PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, PmiTagBoxes::TagBalloons(aScene.Notes, anOwner));
    ASSERT_FALSE(aTag.IsNull());
    EXPECT_STREQ(aTag->JoinedText().ToCString(), aCase.Joined);
    aScene.Ctx->Display(aTag, false);
    EXPECT_TRUE(aTag->TextLabel()->Text() == TCollection_ExtendedString(aCase.Joined, Standard_True))
      << "the box shows the decoded text";
  }
}

// A box without lines is kept but not valid; an object without geometry
// has its box at the origin of its placement.
TEST(TagPrs, EmptyBoxesAndObjectsWithoutGeometry)
{
  TagScene aScene;
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  const TDF_Label anEmpty = aScene.Shapes->AddShape(aCompound, false);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(5.0, -1.0, 2.0));
  const quorvane::handle<CafShapeOwner> anOwner = aScene.Owner(anEmpty, anEmpty, TopLoc_Location(aMove));
  ASSERT_TRUE(anOwner->BndBox().IsVoid());

  const quorvane::handle<TagPrs> aBare = PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, labels({}));
  ASSERT_FALSE(aBare.IsNull());
  EXPECT_FALSE(aBare->IsValid()) << "no lines";
  EXPECT_EQ(aScene.Pmi->myTags.Extent(), 1) << "kept all the same";

  aScene.Tag(anEmpty, "empty");
  PmiTagBoxes::ComputeTag(*aScene.Pmi, aScene.Viewer, anOwner, PmiTagBoxes::TagBalloons(aScene.Notes, anOwner));
  EXPECT_TRUE(aBare->IsValid());
  EXPECT_TRUE(aBare->TextPosition().IsEqual(gp_Pnt(5.0, -1.0, 2.0), 1.0e-9));
}

// An instance shows the tags attached to it and those of its product;
// importing twice adds neither boxes nor lines.
TEST(TagPrs, ImportTagsOfInstancesAndProducts)
{
  TagScene aScene;
  const TDF_Label anAssembly = aScene.Shapes->NewShape();
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(100.0, 0.0, 0.0));
  const TDF_Label aFirst = aScene.Shapes->AddComponent(anAssembly, aScene.Box, TopLoc_Location());
  const TDF_Label aSecond = aScene.Shapes->AddComponent(anAssembly, aScene.Box, TopLoc_Location(aMove));
  aScene.Tag(aFirst, "first only");
  aScene.Tag(aScene.Box, "every box");

  quorvane::handle<CafShapePrs> aPrs = new CafShapePrs(CafShapeStyle(), VelkPrsDataSource_BRep, 1);
  const quorvane::handle<CafShapeOwner> aFirstOwner = aScene.Owner(aFirst, aScene.Box);
  const quorvane::handle<CafShapeOwner> aSecondOwner = aScene.Owner(aSecond, aScene.Box, TopLoc_Location(aMove));
  aPrs->AddEntity(aFirstOwner);
  aPrs->AddEntity(aSecondOwner);
  aScene.Ctx->Display(aPrs, false);

  for (int aRun = 0; aRun < 2; ++aRun)
  {
    SCOPED_TRACE(aRun);
    EXPECT_TRUE(PmiTagBoxes::ImportTags(*aScene.Pmi, aScene.Ctx, aScene.Doc));
    ASSERT_EQ(aScene.Pmi->myTags.Extent(), 2);
    const quorvane::handle<TagPrs> aTagOfFirst = PmiTagBoxes::FindTag(*aScene.Pmi, TDF_Tool::Entry(aFirst));
    const quorvane::handle<TagPrs> aTagOfSecond = PmiTagBoxes::FindTag(*aScene.Pmi, TDF_Tool::Entry(aSecond));
    ASSERT_FALSE(aTagOfFirst.IsNull());
    ASSERT_FALSE(aTagOfSecond.IsNull());
    EXPECT_STREQ(aTagOfFirst->JoinedText().ToCString(), "first only\nevery box");
    EXPECT_STREQ(aTagOfSecond->JoinedText().ToCString(), "every box");
  }

  // an object without balloons gets no box
  const TDF_Label aLone = aScene.Shapes->AddShape(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), false);
  aScene.Notes->AddNote(aScene.Notes->CreateComment("", "", "a comment")->Label(), aLone);
  aPrs->AddEntity(aScene.Owner(aLone, aLone));
  EXPECT_TRUE(PmiTagBoxes::ImportTags(*aScene.Pmi, aScene.Ctx, aScene.Doc));
  EXPECT_EQ(aScene.Pmi->myTags.Extent(), 2);
  EXPECT_TRUE(PmiTagBoxes::FindTag(*aScene.Pmi, TDF_Tool::Entry(aLone)).IsNull());
}
