// Notes: their line kinds and what switching does, the leader's settings,
// text positions, persistence by zoom and screen facing (also under a
// parent), what is drawn, and hostile anchors.
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_Dot.h>
#include <Tavrix_Info.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_SingleAlignedSegments.h>
#include <Tavrix_SingleExtSegments.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_TextLabel.h>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <limits>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  template <typename Failure>
  std::string thrown(const std::function<void()>& theCall)
  {
    try
    {
      theCall();
    }
    catch (const Failure& theFailure)
    {
      return theFailure.GetMessageString();
    }
    return std::string();
  }

  quorvane::handle<Tavrix_Info> note(const char* theText)
  {
    quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
    aNote->SetText(theText);
    return aNote;
  }
}

TEST(Tavrix_Info, LineKindsAndTheirSettings)
{
  quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
  ASSERT_FALSE(aNote->Segments().IsNull());
  EXPECT_EQ(QRV_TYPE(Tavrix_SingleSegments), aNote->Segments()->DynamicType());
  EXPECT_EQ(Tavrix_TOLA_Corners, aNote->TypeOfLineAttachment());
  EXPECT_EQ(Tavrix_TOB_None, aNote->Border());
  EXPECT_FALSE(aNote->ToDrawLine());
  EXPECT_TRUE(quorvane::handle<Tavrix_SingleSegments>::DownCast(aNote->Segments())->Arrow()->IsKind(QRV_TYPE(Tavrix_Dot)));
  EXPECT_TRUE(aNote->Name().IsEmpty());

  // The same kind again changes nothing; another kind makes new lines, drawn.
  const quorvane::handle<Tavrix_Segments> aLeader = aNote->Segments();
  aNote->SetTypeOfLine(Tavrix_TOL_Leader);
  EXPECT_EQ(aLeader, aNote->Segments());
  EXPECT_FALSE(aNote->ToDrawLine());
  struct Row
  {
    Tavrix_TypeOfLine Type;
    const Standard_Type* Kind;
  };
  const Row aRows[] = {{Tavrix_TOL_Aligned, QRV_TYPE(Tavrix_SingleAlignedSegments).get()},
                       {Tavrix_TOL_Leader, QRV_TYPE(Tavrix_SingleSegments).get()},
                       {Tavrix_TOL_Extension, QRV_TYPE(Tavrix_SingleExtSegments).get()},
                       {Tavrix_TypeOfLine(7), QRV_TYPE(Tavrix_SingleExtSegments).get()}};
  quorvane::handle<Tavrix_Segments> aPrevious = aNote->Segments();
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(int(aRow.Type));
    aNote->SetToDrawLine(false);
    aNote->SetTypeOfLine(aRow.Type);
    EXPECT_EQ(aRow.Kind, aNote->Segments()->DynamicType().get());
    const bool isNew = aNote->Segments() != aPrevious;
    EXPECT_EQ(isNew, aNote->ToDrawLine());
    EXPECT_EQ(aRow.Type != Tavrix_TypeOfLine(7), isNew);
    aPrevious = aNote->Segments();
  }
  EXPECT_EQ(3, aNote->Settings()->myVerticalTextPlacement);

  // Attachment kinds are a leader's alone.
  const std::string anOnlyLeader = "Tavrix_Info: type of attachment can be applied only forleader line segment type";
  aNote->SetAlignedLine(gp::DY());
  EXPECT_TRUE(aNote->Settings()->myIsExtensionAligned);
  EXPECT_TRUE(gp_Dir(aNote->Settings()->myExtensionAlignment).IsEqual(gp::DY(), 1e-12));
  EXPECT_EQ(anOnlyLeader, thrown<Standard_ProgramError>([&] { aNote->SetTypeOfLineAttachment(Tavrix_TOLA_Sides); }));
  EXPECT_EQ(anOnlyLeader, thrown<Standard_ProgramError>([&] { aNote->TypeOfLineAttachment(); }));
  aNote->SetLeaderLine(5.0);
  EXPECT_FALSE(aNote->Settings()->myIsExtensionAligned);
  EXPECT_DOUBLE_EQ(5.0, quorvane::handle<Tavrix_SingleSegments>::DownCast(aNote->Segments())->ReferenceSegmentLength());
  aNote->SetTypeOfLineAttachment(Tavrix_TOLA_Sides);
  EXPECT_EQ(Tavrix_TOLA_Sides, aNote->TypeOfLineAttachment());

  // A negative length: thrown, the leader made all the same.
  aNote->SetExtensionLine(gp::DX());
  EXPECT_EQ("Tavrix_SingleSegments: Length of reference segment cannot be negative",
            thrown<Standard_OutOfRange>([&] { aNote->SetLeaderLine(-1.0); }));
  EXPECT_EQ(Tavrix_TOLA_Corners, aNote->TypeOfLineAttachment());
  EXPECT_NO_THROW(aNote->SetLeaderLine(0.0));

  EXPECT_EQ("Tavrix_Info::SetCornerRadius: radius can't be negative.",
            thrown<Standard_OutOfRange>([&] { aNote->SetCornerRadius(-1.0f); }));
  aNote->SetCornerRadius(0.0f);
  EXPECT_DOUBLE_EQ(0.0, aNote->CornerRadius());

  // Paddings, modes, sub-shape ids.
  aNote->SetPadding(3.0f);
  aNote->SetPaddingLeft(1.0f);
  aNote->SetPaddingBottom(2.0f);
  EXPECT_DOUBLE_EQ(1.0, aNote->PaddingLeft());
  EXPECT_DOUBLE_EQ(3.0, aNote->PaddingTop());
  EXPECT_DOUBLE_EQ(3.0, aNote->PaddingRight());
  EXPECT_DOUBLE_EQ(2.0, aNote->PaddingBottom());
  EXPECT_TRUE(aNote->AcceptDisplayMode(0));
  EXPECT_TRUE(aNote->AcceptDisplayMode(100));
  EXPECT_FALSE(aNote->AcceptDisplayMode(1));
  EXPECT_FALSE(aNote->HasSubshapeId());
  aNote->SetSubshapeId(4);
  EXPECT_TRUE(aNote->HasSubshapeId());
  aNote->SetSubshapeId(-1);
  EXPECT_FALSE(aNote->HasSubshapeId());
}

TEST(Tavrix_Info, TextPositionAndPersistence)
{
  Viewer aViewer;
  // The leader keeps the point, projected or not.
  for (bool toProject : {true, false})
  {
    quorvane::handle<Tavrix_Info> aNote = note("N");
    aNote->SetTextPosition(gp_Pnt(3, 4, 5), toProject);
    EXPECT_TRUE(aNote->TextPosition().IsEqual(gp_Pnt(3, 4, 5), 0.0));
    EXPECT_TRUE(aNote->Settings()->myIsTextPositionSet);
  }

  struct Row
  {
    bool IsZoomable, IsParallel;
    int Mode; //!< 0: no persistence
  };
  const Row aRows[] = {{true, false, 0}, {true, true, 8}, {false, true, 10}, {false, false, 2}};
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Mode);
    quorvane::handle<Tavrix_Info> aNote = note("N");
    aNote->SetZoomable(aRow.IsZoomable);
    aNote->SetParallelToScreen(aRow.IsParallel);
    aNote->SetTextPosition(gp_Pnt(3, 4, 5), false);
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aNote->Compute(nullptr, aPrs, 0);
    EXPECT_FALSE(aPrs->IsEmpty());
    const quorvane::handle<Graphic3d_TransformPers>& aPers = aNote->TransformPersistence();
    ASSERT_EQ(aRow.Mode == 0, aPers.IsNull());
    EXPECT_EQ(aRow.Mode == 0, aNote->Settings()->myTransformPers.IsNull());
    if (aPers.IsNull())
      continue;
    EXPECT_EQ(aRow.Mode, int(aPers->Mode()));
    EXPECT_TRUE(aPers->AnchorPoint().IsEqual(gp_Pnt(3, 4, 5), 0.0));
    // A second computation changes the persistence in place.
    aNote->SetTextPosition(gp_Pnt(1, 1, 1), false);
    aNote->Compute(nullptr, aPrs, 0);
    EXPECT_EQ(aPers, aNote->TransformPersistence());
    EXPECT_TRUE(aPers->AnchorPoint().IsEqual(gp_Pnt(1, 1, 1), 0.0));
  }

  // Under a parent drawn about an anchor the note takes it; under a zoomable parent its own text position.
  for (bool isParentZoomable : {false, true})
  {
    quorvane::handle<Tavrix_Info> aParent = note("P");
    aParent->SetZoomable(isParentZoomable);
    aParent->SetTextPosition(gp_Pnt(10, 0, 0), false);
    quorvane::handle<Graphic3d_Structure> aParentPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aParent->Compute(nullptr, aParentPrs, 0);
    quorvane::handle<Tavrix_Info> aChild = note("C");
    aChild->SetParallelToScreen(true);
    aParent->AddChild(aChild, Tavrix_TOP_Right, NCollection_Vec2<double>(5.0, 0.0));
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aChild->Compute(nullptr, aPrs, 0);
    ASSERT_FALSE(aChild->TransformPersistence().IsNull());
    const gp_Pnt anExpected = isParentZoomable ? aChild->TextPosition() : gp_Pnt(10, 0, 0);
    EXPECT_TRUE(aChild->TransformPersistence()->AnchorPoint().IsEqual(anExpected, 1e-12)) << isParentZoomable;
  }
}

TEST(Tavrix_Info, DrawnWithItsLeader)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(24.0);

  // An empty text draws nothing, line or not.
  quorvane::handle<Tavrix_Info> anEmpty = new Tavrix_Info();
  anEmpty->SetToDrawLine(true);
  quorvane::handle<Graphic3d_Structure> anEmptyPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  anEmpty->Compute(nullptr, anEmptyPrs, 0);
  EXPECT_TRUE(anEmptyPrs->IsEmpty());

  // A framed note up and right of its anchor, its leader drawn.
  quorvane::handle<Tavrix_Info> aNote = note("Deburr\nall edges");
  aNote->SetParameters(aShared);
  aNote->SetZoomable(true);
  aNote->SetBorder(Tavrix_TOB_Rectangle);
  aNote->SetPadding(6.0f);
  aNote->SetPosition(gp_Pnt(-200, -150, 0));
  aNote->SetTextPosition(gp_Pnt(0, 60, 0), false);
  aNote->SetToDrawLine(true);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aNote->Compute(nullptr, aPrs, 0);
  ASSERT_FALSE(aPrs->IsEmpty());
  Image_PixMap anImage;
  ASSERT_TRUE(ShowAndDump(aViewer, aPrs, anImage, "note.png"));
  // The leader between anchor and frame, the frame's top left corner; nothing far from both.
  const quorvane::handle<Tavrix_Bound>& aBound = aNote->Label()->BoundingRect();
  ASSERT_FALSE(aBound.IsNull());
  const gp_Pnt aCorner = aBound->myTopLeft;
  EXPECT_TRUE(Near(anImage, Column(aCorner.X()), Row(aCorner.Y()), 2, IsLit)) << aCorner.X() << " " << aCorner.Y();
  EXPECT_TRUE(Near(anImage, Column(-200), Row(-150), 3, IsLit));
  EXPECT_FALSE(Near(anImage, Column(250), Row(-200), 10, IsLit));
}

TEST(Tavrix_Info, HostileAnchorsMakeAnInvalidNote)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Info> aNote = note("N");
  aNote->SetPosition(gp_Pnt(1, 2, 3));
  aNote->SetPosition(gp_Pnt(aNaN, 0, 0));
  EXPECT_FALSE(aNote->IsValid());
  EXPECT_TRUE(aNote->Position().IsEqual(gp_Pnt(1, 2, 3), 0.0));
  EXPECT_EQ(1, aRecorder.Count("PMI place note", Message_Fail));
  aNote->SetPosition(gp_Pnt(0, 0, 0));
  EXPECT_TRUE(aNote->IsValid());

  TopoDS_Face aBare;
  BRep_Builder().MakeFace(aBare);
  for (const TopoDS_Shape& aShape : {TopoDS_Shape(), TopoDS_Shape(aBare)})
  {
    EXPECT_FALSE(aNote->SetPosition(aShape));
    EXPECT_FALSE(aNote->IsValid());
    EXPECT_TRUE(aNote->Position().IsEqual(gp::Origin(), 0.0));
  }
  EXPECT_EQ(3, aRecorder.Count("PMI place note", Message_Fail));
  EXPECT_TRUE(aNote->SetPosition(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)).Edge()));
  EXPECT_TRUE(aNote->Position().IsEqual(gp_Pnt(1, 0, 0), 1e-12));
  EXPECT_TRUE(aNote->IsValid());

  // A note of 100,000 line breaks and a megabyte of text computes without escaping.
  Viewer aViewer;
  for (const std::string& aText : {std::string(100000, '\n'), std::string(1 << 20, 'x')})
  {
    quorvane::handle<Tavrix_Info> aLarge = note(aText.c_str());
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    EXPECT_NO_THROW(aLarge->Compute(nullptr, aPrs, 0));
  }
}
