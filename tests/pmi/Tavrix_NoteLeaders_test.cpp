// Note leaders drawn through a multi-line: the aligned leader with its
// optional terminator and underline, and the extension leader with its
// extension line, leader lengths, sides and overshoot.
#include "Tavrix_TestObject.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestLabel.h"
#include "Tavrix_TestPictures.h"

#include <Standard_ProgramError.hxx>
#include <Tavrix_Dot.h>
#include <Tavrix_MultiLine.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_SingleAlignedSegments.h>
#include <Tavrix_SingleExtSegments.h>

#include <gtest/gtest.h>

namespace
{
  //! Edges of the segments' multi-line as start, end, and whether the end is anchored.
  struct Edge
  {
    gp_Pnt Start, End;
    quorvane::handle<Tavrix_Arrow> Arrow;
    bool IsEndAnchored;
  };

  std::vector<Edge> edgesOf(const Tavrix_Segments& theSegments)
  {
    std::vector<Edge> anEdges;
    const quorvane::handle<Tavrix_MultiLine> aLine = quorvane::handle<Tavrix_MultiLine>::DownCast(theSegments.Line());
    if (aLine.IsNull())
      return anEdges;
    for (const NCollection_Handle<Tavrix_MultiLine::Tavrix_Segment>& anEdge : aLine->Edges())
    {
      const Tavrix_MultiLine::Tavrix_Vertex& anEnd = *aLine->Vertices().Value(anEdge->myFirstVertex + 1);
      anEdges.push_back(
        {aLine->Vertices().Value(anEdge->myFirstVertex)->myPoint, anEnd.myPoint, anEdge->myFirstArrow, anEnd.myIsAnchored});
    }
    return anEdges;
  }

  struct Note
  {
    quorvane::handle<Tavrix_PrsBaseParameters> Settings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<FixedLabel> Label;

    Note()
    {
      Settings->SetZoomable(true);
      // Text placed from its first line's top needs the line spacing of a
      // text manager; the shared drawer's arrows are 30 long.
      quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
      aShared->SetFont("DejaVu Sans");
      Settings->SetParameters(aShared);
      Label = new FixedLabel(Settings, false, 40.0, 10.0);
      Label->myIsAccepting = true;
    }

    void PlaceText(const gp_Pnt& thePosition)
    {
      Settings->myPlane.SetLocation(thePosition);
      Settings->myIsTextPositionSet = true;
    }
  };
}

TEST(Tavrix_NoteLeaders, AlignedLeaderTerminatorAndUnderline)
{
  struct Row
  {
    const char* Name;
    Tavrix_TypeOfArrow Kind;
    int Vertical;
    bool HasArrow;
    bool IsDot;
    bool HasUnderline;
  };
  const Row aRows[] = {
    {"made aligned: underlined, no terminator", Tavrix_TOA_None, 3, false, false, true},
    {"a datum triangle draws none", Tavrix_TOA_DatumArrow, 3, false, false, true},
    {"an arrow", Tavrix_TOA_Arrow, 3, true, false, true},
    {"a dot", Tavrix_TOA_Dot, 3, true, true, true},
    {"text centred on its line: no underline", Tavrix_TOA_None, 1, false, false, false},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Note aNote;
    quorvane::handle<Tavrix_SingleAlignedSegments> aLeader =
      new Tavrix_SingleAlignedSegments(aNote.Settings, aNote.Label, false);
    aNote.Settings->myVerticalTextPlacement = aRow.Vertical;
    aNote.Settings->SetTextAligned(gp::DX());
    aNote.PlaceText(gp_Pnt(50, 40, 0));
    aLeader->SetAttachmentPoint(gp::Origin());
    aLeader->SetTypeOfArrow(aRow.Kind);
    aLeader->RecalculateParams();
    EXPECT_EQ(2, aNote.Settings->myHorizontalTextPlacement);
    EXPECT_EQ(0, aNote.Settings->myHorizontalTextAlignment);
    aLeader->Compute(nullptr, nullptr, nullptr, 0);
    const std::vector<Edge> anEdges = edgesOf(*aLeader);
    ASSERT_EQ(aRow.HasUnderline ? 2u : 1u, anEdges.size());
    EXPECT_TRUE(anEdges[0].Start.IsEqual(gp::Origin(), 1e-12));
    EXPECT_TRUE(anEdges[0].End.IsEqual(gp_Pnt(50, 40, 0), 1e-12));
    EXPECT_EQ(aRow.HasArrow, !anEdges[0].Arrow.IsNull());
    if (aRow.HasArrow)
      EXPECT_EQ(aRow.IsDot, anEdges[0].Arrow->IsKind(QRV_TYPE(Tavrix_Dot)));
    if (aRow.HasUnderline)
    {
      // Along the alignment, the label's width, its far end kept at the label's screen distance.
      EXPECT_TRUE(anEdges[1].Start.IsEqual(gp_Pnt(50, 40, 0), 1e-12));
      EXPECT_TRUE(anEdges[1].End.IsEqual(gp_Pnt(50 + aNote.Label->Width(true), 40, 0), 1e-9));
      EXPECT_TRUE(anEdges[1].IsEndAnchored);
    }
  }

  // Text placed on the other side; a label on the attachment point draws nothing.
  Note aNote;
  quorvane::handle<Tavrix_SingleAlignedSegments> aLeader = new Tavrix_SingleAlignedSegments(aNote.Settings, aNote.Label, false);
  aNote.PlaceText(gp_Pnt(-50, 40, 0));
  aLeader->SetAttachmentPoint(gp::Origin());
  aLeader->RecalculateParams();
  EXPECT_EQ(0, aNote.Settings->myHorizontalTextPlacement);
  EXPECT_EQ(2, aNote.Settings->myHorizontalTextAlignment);
  // A text is placed on the line through the attachment point along the alignment.
  aNote.Settings->myExtensionAlignment = gp_XYZ(1, 0, 0);
  EXPECT_TRUE(aLeader->LocateText(gp_Pnt(3, 4, 0)).IsEqual(gp_Pnt(3, 0, 0), 1e-12));
  aNote.Settings->myExtensionAlignment = gp_XYZ(0, 2, 0);
  EXPECT_TRUE(aLeader->LocateText(gp_Pnt(3, 4, 0)).IsEqual(gp_Pnt(0, 4, 0), 1e-12));
  aLeader->SetAttachmentPoint(gp_Pnt(-50, 40, 1e-9));
  aLeader->Compute(nullptr, nullptr, nullptr, 0);
  EXPECT_TRUE(edgesOf(*aLeader).empty());
  EXPECT_TRUE(aLeader->BuildShape(nullptr).IsNull());
}

TEST(Tavrix_NoteLeaders, ExtensionLeaderLengthsAndSides)
{
  const double NONE = 1e300;
  struct Row
  {
    const char* Name;
    gp_Pnt Text; //!< NONE in X: not placed
    bool IsFlyoutFixed;
    double Overshoot;
    int Placement;
    gp_Dir Extension, Leader;
    double ExtensionLength, LeaderLength;
  };
  const Row aRows[] = {
    {"text 2 from the extension line: an arrow's length away", gp_Pnt(80, 2, 0), false, 0.0, 0, gp::DX(), gp::DY(),
     80, 30},
    {"text far below", gp_Pnt(80, -50, 0), false, 0.0, 2, gp::DX(), -gp::DY(), 80, 50},
    {"text before the attachment point: the extension turns", gp_Pnt(-20, 50, 0), false, 0.0, 0, -gp::DX(), gp::DY(),
     20, 50},
    {"not placed, flyout free: the minimal flyout", gp_Pnt(NONE, 0, 0), false, 0.0, 1, gp::DX(), gp::DY(), 1e-7, 0},
    {"not placed, flyout fixed", gp_Pnt(NONE, 0, 0), true, 0.0, 1, gp::DX(), gp::DY(), 25, 0},
    {"an overshoot moves leader and label", gp_Pnt(80, 50, 0), false, 6.0, 0, gp::DX(), gp::DY(), 80, 50},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    Note aNote;
    quorvane::handle<Tavrix_SingleExtSegments> aLeader = new Tavrix_SingleExtSegments(aNote.Settings, aNote.Label, false);
    aNote.Settings->myExtensionAlignment = gp_XYZ(1, 0, 0);
    aNote.Settings->myExtensionOvershoot = aRow.Overshoot;
    aNote.Settings->myFlyout = 25.0;
    aNote.Settings->myIsFlyoutFixed = aRow.IsFlyoutFixed;
    aNote.Settings->myVerticalTextPlacement = 3;
    if (aRow.Text.X() != NONE)
      aNote.PlaceText(aRow.Text);
    aLeader->SetAttachmentPoint(gp::Origin());
    ASSERT_TRUE(aLeader->IsValid());
    aLeader->RecalculateParams();
    if (aRow.Text.X() != NONE)
      EXPECT_EQ(aRow.Placement, aNote.Settings->myHorizontalTextPlacement);
    EXPECT_TRUE(aLeader->ExtensionDirection().IsEqual(aRow.Extension, 1e-12));
    EXPECT_TRUE(aLeader->LeaderDirection().IsEqual(aRow.Leader, 1e-12));
    EXPECT_NEAR(aRow.ExtensionLength, aLeader->ExtensionLength(), 1e-9);
    EXPECT_NEAR(aRow.LeaderLength, aLeader->LeaderLength(), 1e-9);

    // The label sits at the leader's end; the lines run there through the extension's end.
    gp_Ax2 anAxes;
    aLeader->PlaceText(anAxes);
    const gp_Pnt anEnd(aRow.Extension.XYZ() * (aRow.ExtensionLength + aRow.Overshoot));
    const gp_Pnt aText(anEnd.XYZ() + aRow.Leader.XYZ() * aRow.LeaderLength);
    EXPECT_TRUE(anAxes.Location().IsEqual(aText, 1e-9));
    aLeader->Compute(nullptr, nullptr, nullptr, 0);
    const std::vector<Edge> anEdges = edgesOf(*aLeader);
    ASSERT_EQ(3u, anEdges.size());
    EXPECT_TRUE(anEdges[0].End.IsEqual(anEnd, 1e-9));
    EXPECT_TRUE(anEdges[0].Arrow.IsNull());
    EXPECT_TRUE(anEdges[1].Start.IsEqual(anEnd, 1e-9));
    EXPECT_TRUE(anEdges[1].End.IsEqual(aText, 1e-9));
    ASSERT_FALSE(anEdges[1].Arrow.IsNull());
    EXPECT_TRUE(anEdges[1].Arrow->Point().IsEqual(anEnd, 1e-9));
    EXPECT_TRUE(anEdges[2].IsEndAnchored);
    EXPECT_NEAR(aNote.Label->BoundingRect()->myWidth, anEdges[2].Start.Distance(anEdges[2].End), 1e-6);
  }

  // An extension alignment off the plane: refused before drawing.
  Note aNote;
  quorvane::handle<Tavrix_SingleExtSegments> aLeader = new Tavrix_SingleExtSegments(aNote.Settings, aNote.Label, false);
  aNote.Settings->myExtensionAlignment = gp_XYZ(1, 0, 1);
  EXPECT_FALSE(aLeader->IsValid());
  EXPECT_THROW(aLeader->RecalculateParams(), Standard_ProgramError);
  aLeader->Compute(nullptr, nullptr, nullptr, 0);
  EXPECT_TRUE(aLeader->Line().IsNull());
}

namespace
{
  bool isLit(const OpenGl_TestViewer::Rgba& thePixel) { return thePixel.R > 100 || thePixel.G > 100 || thePixel.B > 100; }
}

TEST(Tavrix_NoteLeaders, DrawnOffScreen)
{
  using namespace Tavrix_TestPictures;
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<AIS_InteractiveObject> anObject = new EmptyObject();

  // An aligned leader with an arrow, and an extension leader with its text placed above.
  Note anAligned, anExtended;
  quorvane::handle<Tavrix_SingleAlignedSegments> anAlignedLeader =
    new Tavrix_SingleAlignedSegments(anAligned.Settings, anAligned.Label, false);
  anAligned.Settings->myVerticalTextPlacement = 3;
  anAligned.PlaceText(gp_Pnt(-100, 120, 0));
  anAlignedLeader->SetAttachmentPoint(gp_Pnt(-250, -100, 0));
  anAlignedLeader->SetTypeOfArrow(Tavrix_TOA_Arrow);
  quorvane::handle<Tavrix_SingleExtSegments> anExtLeader =
    new Tavrix_SingleExtSegments(anExtended.Settings, anExtended.Label, false);
  anExtended.Settings->myVerticalTextPlacement = 3;
  anExtended.PlaceText(gp_Pnt(200, 60, 0));
  anExtLeader->SetAttachmentPoint(gp_Pnt(50, -100, 0));
  for (const quorvane::handle<Tavrix_Segments>& aLeader :
       {quorvane::handle<Tavrix_Segments>(anAlignedLeader), quorvane::handle<Tavrix_Segments>(anExtLeader)})
  {
    aLeader->RecalculateParams();
    gp_Ax2 anAxes;
    aLeader->PlaceText(anAxes);
    aLeader->Label()->SetPosition(anAxes);
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
    aPrs->NewGroup();
    aLeader->Compute(anObject, nullptr, aPrs, 0);
    aPrs->Display();
    aViewer.Structures.push_back(aPrs);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "note-leaders.png");
  // Attachment points, the arrow on the extension line's end, and the leaders' text ends are drawn.
  const gp_Pnt anExtEnd(anExtLeader->AttachmentPoint().XYZ()
                        + anExtLeader->ExtensionDirection().XYZ() * anExtLeader->ExtensionLength());
  for (const gp_Pnt& aPoint : {gp_Pnt(-250, -100, 0), gp_Pnt(-100, 120, 0), gp_Pnt(50, -100, 0), anExtEnd,
                               gp_Pnt(200, 60, 0)})
    EXPECT_TRUE(Near(anImage, Column(aPoint.X()), Row(aPoint.Y()), 3, isLit)) << aPoint.X() << " " << aPoint.Y();
  // Without a text direction the underlines follow their leaders, the label's width on.
  const double aWidth = anExtended.Label->Width(true);
  EXPECT_TRUE(Near(anImage, Column(200.0), Row(60.0 + aWidth - 2.0), 1, isLit));
  EXPECT_FALSE(Near(anImage, Column(200.0), Row(60.0 + aWidth + 4.0), 1, isLit));
}
