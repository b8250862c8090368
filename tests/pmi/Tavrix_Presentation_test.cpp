// PMI presentations: a small linear dimension computed along the road of
// the PMI objects, its persistence, picking through its label, its child
// notes, and a failure reported instead of drawn.
#include "../ImportExport/ImportExportTestTools.h"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_ProgramError.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_Presentation.h>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

namespace
{
  //! The smallest PMI object: a linear dimension between two points.
  class PointDimension : public Tavrix_Presentation
  {
  public:
    PointDimension(const TCollection_AsciiString& theName, const gp_Pnt& theFirst, const gp_Pnt& theSecond, double theValue)
    : Tavrix_Presentation(theName, false)
    {
      quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(mySettings, Tavrix_TOD_Linear, false);
      aLabel->myValue = theValue;
      myLabel = aLabel;
      quorvane::handle<Tavrix_LinearSegments> aSegments = new Tavrix_LinearSegments(mySettings, myLabel, false);
      aSegments->Init(theFirst, theSecond, gp::XOY());
      mySegments = aSegments;
    }

    void Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                 const quorvane::handle<Prs3d_Presentation>& thePrs, const Standard_Integer theMode) override
    {
      computeRoad(theManager, thePrs, theMode);
    }

    using Tavrix_Presentation::updatePersistence;

  protected:
    void recalculateParams() override
    {
      recalculateSegments();
      mySettings->myHorizontalTextPlacement =
        quorvane::handle<Tavrix_LinearSegments>::DownCast(mySegments)->HorizontalTextPlacement();
    }
  };

  //! A note: a label only, placed around its parent.
  class Note : public Tavrix_Presentation
  {
  public:
    Note()
    : Tavrix_Presentation("Note", false)
    {
      quorvane::handle<Tavrix_DimensionLabel> aLabel = new Tavrix_DimensionLabel(mySettings, Tavrix_TOD_Linear, false);
      aLabel->myValue = 1.0;
      myLabel = aLabel;
    }
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }
  };

  bool isLit(const Rgba& thePixel) { return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100; }

  //! Columns and rows of the lit pixels' box; empty (left > right) without any.
  void inkBox(const Image_PixMap& theImage, int& theLeft, int& theRight, int& theTop, int& theBottom)
  {
    theLeft = THE_WIDTH, theRight = -1, theTop = THE_HEIGHT, theBottom = -1;
    for (int aRow = 0; aRow < THE_HEIGHT; ++aRow)
      for (int aCol = 0; aCol < THE_WIDTH; ++aCol)
        if (isLit(PixelAt(theImage, aCol, aRow)))
        {
          theLeft = std::min(theLeft, aCol);
          theRight = std::max(theRight, aCol);
          theTop = std::min(theTop, aRow);
          theBottom = std::max(theBottom, aRow);
        }
  }
}

TEST(Tavrix_Presentation, NewPresentation)
{
  quorvane::handle<PointDimension> aDim = new PointDimension("Dim 1", gp::Origin(), gp_Pnt(10, 0, 0), 10.0);
  EXPECT_TRUE(aDim->AcceptDisplayMode(0));
  EXPECT_FALSE(aDim->AcceptDisplayMode(1));
  EXPECT_EQ(Tavrix_Parameters::Default()->Drawer(), aDim->Attributes());
  EXPECT_EQ(40.0, aDim->Attributes()->TextAspect()->Height());
  // The drawer filled at construction stays under the highlight drawers.
  EXPECT_EQ(14.0, aDim->HilightAttributes()->Link()->TextAspect()->Height());
  EXPECT_FALSE(aDim->Settings()->myHasParent);
  aDim->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp::Origin()));
  EXPECT_TRUE(aDim->TransformPersistence().IsNull());

  // Invalid (an empty label): the text angle changes nothing.
  quorvane::handle<Note> aNote = new Note();
  quorvane::handle<Tavrix_DimensionLabel>::DownCast(aNote->Label())->myTypeOfDimension = Tavrix_TOD_None;
  EXPECT_FALSE(aNote->IsValid());
  aNote->SetTextAngle(30.0);
  EXPECT_FALSE(aNote->Settings()->myIsTextAligned);
}

TEST(Tavrix_Presentation, ZoomPersistenceAroundTheTextPosition)
{
  quorvane::handle<PointDimension> aDim = new PointDimension("Dim", gp::Origin(), gp_Pnt(10, 0, 0), 10.0);
  aDim->SetZoomable(true);
  aDim->updatePersistence();
  EXPECT_TRUE(aDim->TransformPersistence().IsNull());
  aDim->SetZoomable(false);
  aDim->SetTextPosition(gp_Pnt(5, 4, 0), false);
  aDim->updatePersistence();
  const quorvane::handle<Graphic3d_TransformPers> aPersistence = aDim->TransformPersistence();
  ASSERT_FALSE(aPersistence.IsNull());
  EXPECT_TRUE(aPersistence->AnchorPoint().IsEqual(gp_Pnt(5, 4, 0), 0.0));
  EXPECT_EQ(aPersistence, aDim->Settings()->myTransformPers);
  // Moving the text moves the anchor of the same persistence.
  aDim->SetTextPosition(gp_Pnt(7, 4, 0), false);
  aDim->updatePersistence();
  EXPECT_EQ(aPersistence, aDim->TransformPersistence());
  EXPECT_TRUE(aPersistence->AnchorPoint().IsEqual(gp_Pnt(7, 4, 0), 0.0));
}

TEST(Tavrix_Presentation, ChildNotesAroundTheLabel)
{
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  quorvane::handle<PointDimension> aDim = new PointDimension("Dim", gp::Origin(), gp_Pnt(100, 0, 0), 100.0);
  aDim->SetParameters(aShared);
  aDim->SetZoomable(true);
  aDim->SetPlane(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()));
  aDim->SetTextPosition(gp_Pnt(50, 20, 0), false);
  quorvane::handle<Note> aFirst = new Note(), aSecond = new Note();
  aFirst->SetParameters(aShared);
  aSecond->SetParameters(aShared);
  aFirst->SetZoomable(true);
  aSecond->SetZoomable(true);

  aDim->AddChild(aFirst, Tavrix_TOP_Right, NCollection_Vec2<double>(5.0, 0.0));
  EXPECT_EQ(aDim.get(), aFirst->ParentPMI().get());
  EXPECT_TRUE(aFirst->Settings()->myHasParent);
  const quorvane::handle<Tavrix_Bound>& aParentBound = aDim->Label()->BoundingRect();
  const quorvane::handle<Tavrix_Bound>& aChildBound = aFirst->Label()->BoundingRect();
  ASSERT_FALSE(aParentBound.IsNull());
  ASSERT_FALSE(aChildBound.IsNull());
  EXPECT_NEAR(aParentBound->Right().X() + 5.0, aChildBound->myTopLeft.X(), 1e-6); // left edge 5 to the right
  EXPECT_NEAR(aParentBound->Right().Y(), aChildBound->Left().Y(), 1e-4);            // centred vertically
  EXPECT_TRUE(aFirst->Plane().Direction().IsEqual(gp::DZ(), 1e-12));

  // The parent's text moves: the child follows.
  aDim->SetTextPosition(gp_Pnt(50, 60, 0), false);
  EXPECT_NEAR(aDim->Label()->BoundingRect()->Right().Y(), aFirst->Label()->BoundingRect()->Left().Y(), 1e-4);

  // A second note at the same place unseats the first, which no longer follows.
  aDim->AddChild(aSecond, Tavrix_TOP_Right, NCollection_Vec2<double>(2.0, 0.0));
  EXPECT_FALSE(aFirst->HasParentPMI());
  EXPECT_FALSE(aDim->ChildMap().IsBound1(aFirst));
  aFirst->Update(); // nothing, no raise
  EXPECT_DOUBLE_EQ(2.0, aDim->ChildPositionMap().Find(Tavrix_TOP_Right).x());
  // Added again elsewhere, the note moves.
  aDim->AddChild(aSecond, Tavrix_TOP_Top, NCollection_Vec2<double>(0.0, 3.0));
  EXPECT_FALSE(aDim->HasChild(Tavrix_TOP_Right));
  EXPECT_TRUE(aDim->HasChild(Tavrix_TOP_Top));
  EXPECT_EQ(0, aSecond->Settings()->myVerticalTextAlignment); // its bottom on the anchor
  EXPECT_NEAR(aDim->Label()->BoundingRect()->Top().Y() + 3.0, aSecond->Label()->BoundingRect()->Bottom().Y(), 1e-4);

  aDim->RemoveChild(Tavrix_TOP_Left); // empty: nothing
  EXPECT_TRUE(aDim->HasChild(Tavrix_TOP_Top));
  EXPECT_THROW(aDim->RemoveChild(quorvane::handle<PrsMgr_PresentableObject>(new StdSelect_Shape(TopoDS_Shape()))),
               Standard_ProgramError);
  aDim->RemoveChild(quorvane::handle<PrsMgr_PresentableObject>(aSecond));
  EXPECT_FALSE(aSecond->HasParentPMI());
  EXPECT_EQ(0, aDim->ChildMap().Extent());
}

TEST(Tavrix_Presentation, ComputedPickedAndScreenConstant)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(20.0);
  aShared->Drawer()->ArrowAspect()->SetLength(12.0);
  quorvane::handle<PointDimension> aDim = new PointDimension("Dim 7", gp_Pnt(-100, -5, 0), gp_Pnt(100, -5, 0), 25.0);
  aDim->SetParameters(aShared);
  aDim->SetTextPosition(gp_Pnt(0, 0, 0), false);
  aContext->Display(aDim, Standard_False);
  EXPECT_FALSE(aDim->TransformPersistence().IsNull()); // not zoomable: persistent at its text

  Image_PixMap anImage;
  int aWidths[3] = {0, 0, 0};
  const double aZooms[3] = {1.0, 0.25, 8.0};
  for (int i = 0; i < 3; ++i)
  {
    aViewer.View->Camera()->SetScale(double(THE_HEIGHT) / aZooms[i]);
    ASSERT_TRUE(aViewer.Dump(anImage));
    if (i == 0)
      KeepPicture(anImage, "dimension-presentation.png");
    // The text sits on the dimension line at the origin, at every zoom; its
    // upper half, above the line and the arrowheads, is the text alone.
    const int aTextRow = Row(0.0);
    int aLeft = THE_WIDTH, aRight = -1;
    for (int aRow = std::max(aTextRow - 9, 0); aRow <= std::min(aTextRow - 4, THE_HEIGHT - 1); ++aRow)
      for (int aCol = 220; aCol < 420; ++aCol)
        if (isLit(PixelAt(anImage, aCol, aRow)))
        {
          aLeft = std::min(aLeft, aCol);
          aRight = std::max(aRight, aCol);
        }
    ASSERT_LT(aLeft, aRight) << aZooms[i];
    aWidths[i] = aRight - aLeft;
  }
  EXPECT_NEAR(aWidths[0], aWidths[1], 1.0);
  EXPECT_NEAR(aWidths[0], aWidths[2], 1.0);

  // Picking the label's projected centre detects the dimension.
  aViewer.View->Camera()->SetScale(double(THE_HEIGHT));
  ASSERT_TRUE(aViewer.Dump(anImage));
  aContext->MoveTo(Column(0.0), Row(0.0), aViewer.View, Standard_False);
  ASSERT_TRUE(aContext->HasDetected());
  EXPECT_EQ(aDim, aContext->DetectedInteractive());
  aContext->MoveTo(Column(0.0), Row(-150.0), aViewer.View, Standard_False);
  EXPECT_FALSE(aContext->HasDetected());
  aContext->Remove(aDim, Standard_False);
}

TEST(Tavrix_Presentation, InvalidDimensionDrawsNothing)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
  quorvane::handle<PointDimension> aDim =
    new PointDimension("Broken", gp_Pnt(std::nan(""), 0, 0), gp_Pnt(100, 0, 0), 25.0);
  aDim->SetZoomable(true);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aDim->SetParameters(aShared);
  IETest::MessageRecorder aRecorder;
  aContext->Display(aDim, Standard_False);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  int aLeft = 0, aRight = 0, aTop = 0, aBottom = 0;
  inkBox(anImage, aLeft, aRight, aTop, aBottom);
  // The label is drawn (it is valid), the lines are not.
  EXPECT_GE(aRecorder.Texts().size(), 1u);
  EXPECT_NE(std::string::npos, aRecorder.Texts()[0].find("attachment points are invalid."));
  EXPECT_LT(aRight - aLeft, 100);
  aContext->Remove(aDim, Standard_False);
}

TEST(Tavrix_Presentation, TextBeyondAnEndFollowsItsDirection)
{
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  // Points 10 apart: the 40-high value does not fit, the text goes beyond an end.
  quorvane::handle<PointDimension> aDim = new PointDimension("Dim", gp::Origin(), gp_Pnt(10, 0, 0), 10.0);
  aDim->SetParameters(aShared);
  aDim->SetZoomable(true);
  const gp_Dir aSlope(1, 1, 0);
  aDim->SetTextAligned(aSlope);
  quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aDim->Compute(quorvane::handle<PrsMgr_PresentationManager>(), aPrs, 0);
  EXPECT_NE(1, aDim->Settings()->myHorizontalTextPlacement);
  EXPECT_TRUE(aDim->Label()->Settings()->myPlane.XDirection().IsEqual(aSlope, 1e-12));
  EXPECT_FALSE(aPrs->Groups().IsEmpty());
}

TEST(Tavrix_Presentation, DroppedParentLetsGoOfItsNotes)
{
  quorvane::handle<Note> aNote = new Note();
  {
    quorvane::handle<PointDimension> aDim = new PointDimension("Dim 3", gp::Origin(), gp_Pnt(10, 0, 0), 10.0);
    aDim->AddChild(aNote, Tavrix_TOP_Right, NCollection_Vec2<double>(5.0, 0.0));
    ASSERT_EQ(aDim.get(), aNote->ParentPMI().get());
    EXPECT_EQ(2, aNote->GetRefCount()); // this test's and the parent's
  }
  // The note does not keep its parent: the dimension went with its last
  // handle, released the note and the note forgot it.
  EXPECT_EQ(1, aNote->GetRefCount());
  EXPECT_FALSE(aNote->HasParentPMI());
  EXPECT_TRUE(aNote->ParentPMI().IsNull());

  // A note dropped before its parent leaves the parent without a stale child.
  quorvane::handle<PointDimension> aParent = new PointDimension("Dim 4", gp::Origin(), gp_Pnt(10, 0, 0), 10.0);
  {
    quorvane::handle<Note> aShortLived = new Note();
    aParent->AddChild(aShortLived, Tavrix_TOP_Top, NCollection_Vec2<double>(0.0, 3.0));
    aParent->RemoveChild(Tavrix_TOP_Top);
    EXPECT_FALSE(aShortLived->HasParentPMI());
  }
  EXPECT_FALSE(aParent->HasChild(Tavrix_TOP_Top));
}
