// Geometric tolerances: rows added and read back, text items refused, the
// dot, marker and reference segment over computations, what is drawn, and
// the layout of a frame of 100,000 rows.
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_Dot.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceLabel.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  Tavrix_LabelItem row(Tavrix_TypeOfTolerance theKind, double theValue, const char* theReferences)
  {
    quorvane::handle<Tavrix_StringArray> aParts;
    if (theReferences != nullptr)
      Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString(theReferences), "|");
    return Tavrix_LabelItem(theKind, Tavrix_TOD_None, theValue, aParts, Tavrix_LabelItem::Frames(), '.');
  }

  bool computeInto(const Viewer& theViewer, const quorvane::handle<Tavrix_Tolerance>& theTolerance)
  {
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(theViewer.V3dViewer->StructureManager());
    theTolerance->Compute(nullptr, aPrs, 0);
    return !aPrs->IsEmpty();
  }

  quorvane::handle<Tavrix_SingleSegments> leaderOf(const quorvane::handle<Tavrix_Tolerance>& theTolerance)
  {
    return quorvane::handle<Tavrix_SingleSegments>::DownCast(theTolerance->Segments());
  }
}

TEST(Tavrix_Tolerance, RowsMarkersAndReferenceSegment)
{
  Viewer aViewer;
  quorvane::handle<Tavrix_Tolerance> aTolerance = new Tavrix_Tolerance("0:1:4:7", gp_Pnt(1, 2, 3));
  EXPECT_EQ(Tavrix_TOLA_FirstRow, aTolerance->TypeOfLineAttachment());
  EXPECT_EQ(Tavrix_TOM_None, aTolerance->TypeOfMarker());
  EXPECT_LT(aTolerance->TextPosition().Distance(gp_Pnt(1, 2 + 1e-7, 3)), 1e-12);
  EXPECT_FALSE(aTolerance->Settings()->myIsTwoAttachment);
  // No row: invalid and nothing drawn.
  EXPECT_FALSE(aTolerance->IsValid());
  EXPECT_FALSE(computeInto(aViewer, aTolerance));

  // A text item is refused; rows are read back in order.
  EXPECT_FALSE(aTolerance->AddTolerance(Tavrix_LabelItem(TCollection_ExtendedString("note"), '.', '|')));
  EXPECT_EQ(0, aTolerance->Label()->NbItems());
  EXPECT_TRUE(aTolerance->AddTolerance(row(Tavrix_TOT_Flatness, 0.05, nullptr)));
  EXPECT_TRUE(aTolerance->AddTolerance(row(Tavrix_TOT_Position, 0.1, "A|B")));
  EXPECT_EQ(Tavrix_TOT_Flatness, aTolerance->ToleranceType(0));
  EXPECT_EQ(Tavrix_TOT_Position, aTolerance->ToleranceType(1));
  for (int anIndex : {2, -1})
  {
    std::string aThrown;
    try
    {
      aTolerance->ToleranceType(anIndex);
    }
    catch (const Standard_ProgramError& theError)
    {
      aThrown = theError.GetMessageString();
    }
    EXPECT_EQ("Tavrix_Tolerance::ToleranceType : input item index is out of bounds.", aThrown) << anIndex;
  }

  // The dot, the marker at the next computation, the reference segment the text height every time.
  const double aHeight = aTolerance->Attributes()->TextAspect()->Height();
  aTolerance->SetTypeOfMarker(Tavrix_TOM_AllAround);
  EXPECT_TRUE(computeInto(aViewer, aTolerance));
  EXPECT_EQ(Tavrix_TOM_AllAround, leaderOf(aTolerance)->TypeOfMarker());
  EXPECT_EQ(Tavrix_TOLA_FirstRow, leaderOf(aTolerance)->TypeOfLineAttachment());
  EXPECT_TRUE(leaderOf(aTolerance)->Arrow()->IsKind(QRV_TYPE(Tavrix_Dot)));
  EXPECT_DOUBLE_EQ(aHeight, leaderOf(aTolerance)->ReferenceSegmentLength());
  aTolerance->SetTypeOfMarker(Tavrix_TOM_AllOver);
  EXPECT_TRUE(computeInto(aViewer, aTolerance));
  EXPECT_EQ(Tavrix_TOM_AllOver, leaderOf(aTolerance)->TypeOfMarker());
  EXPECT_DOUBLE_EQ(aHeight, leaderOf(aTolerance)->ReferenceSegmentLength());

  // On an edge and between two points.
  quorvane::handle<Tavrix_Tolerance> anOnEdge =
    new Tavrix_Tolerance("e", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 8, 0)).Edge(), gp::YOZ());
  EXPECT_TRUE(leaderOf(anOnEdge)->AttachmentPoint().IsEqual(gp_Pnt(0, 4, 0), 1e-12));
  EXPECT_TRUE(anOnEdge->Plane().Direction().IsEqual(gp::DX(), 1e-12));
  quorvane::handle<Tavrix_Tolerance> aBetween = new Tavrix_Tolerance("b", gp::Origin(), gp_Pnt(0, 0, 5), gp::XOY());
  EXPECT_TRUE(aBetween->TextPosition().IsEqual(gp_Pnt(0, 0, 5), 0.0));
}

TEST(Tavrix_Tolerance, DrawnWithDotAndMarker)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(24.0);
  quorvane::handle<Tavrix_Tolerance> aTolerance =
    new Tavrix_Tolerance("t", gp_Pnt(-150, -120, 0), gp_Pnt(-60, 40, 0), gp::XOY());
  aTolerance->SetParameters(aShared);
  aTolerance->SetZoomable(true);
  aTolerance->AddTolerance(row(Tavrix_TOT_Position, 0.1, "A|B"));
  aTolerance->SetTypeOfMarker(Tavrix_TOM_AllAround);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aTolerance->Compute(nullptr, aPrs, 0);
  ASSERT_FALSE(aPrs->IsEmpty());
  Image_PixMap anImage;
  ASSERT_TRUE(ShowAndDump(aViewer, aPrs, anImage, "tolerance.png"));
  const quorvane::handle<Tavrix_Bound>& aBound = aTolerance->Label()->BoundingRect();
  ASSERT_FALSE(aBound.IsNull());
  EXPECT_TRUE(Near(anImage, Column(aBound->myTopRight.X()), Row(aBound->myTopRight.Y()), 2, IsLit));
  EXPECT_TRUE(Near(anImage, Column(-150), Row(-120), 2, IsLit));
  EXPECT_FALSE(Near(anImage, Column(250), Row(-200), 10, IsLit));
}

TEST(Tavrix_Tolerance, FrameOfManyRows)
{
  // 100,000 rows are laid out in one frame as high as all of them.
  quorvane::handle<Tavrix_Tolerance> aTolerance = new Tavrix_Tolerance("many", gp::Origin());
  for (int anIndex = 0; anIndex < 100000; ++anIndex)
    aTolerance->AddTolerance(row(Tavrix_TOT_Flatness, 0.01, nullptr));
  ASSERT_TRUE(aTolerance->IsValid());
  const quorvane::handle<Tavrix_Bound>& aBound = aTolerance->Label()->BoundingRect();
  ASSERT_FALSE(aBound.IsNull());
  const double aRowHeight = aBound->myHeight / 100000.0;
  EXPECT_GT(aRowHeight, 0.0);
  EXPECT_TRUE(std::isfinite(aBound->myHeight));
}
