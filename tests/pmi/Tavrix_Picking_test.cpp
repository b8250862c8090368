// PMI objects of every kind shown in one off-screen view and picked with the
// pointer at the projected centre of their labels: each is detected there,
// and a note hung under a dimension, when selected, highlights the dimension too.
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestPictures.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Info.h>
#include <Tavrix_LabelItem.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;
using namespace Tavrix_TestPictures;

TEST(Tavrix_Picking, EveryKindIsDetectedAtItsLabelsCentre)
{
  Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZLarge(aViewer);
  quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont("DejaVu Sans");
  aShared->SetFontHeight(20.0);

  quorvane::handle<Tavrix_Tolerance> aTolerance =
    new Tavrix_Tolerance("tolerance", gp_Pnt(-40, 120, 0), gp_Pnt(0, 170, 0), gp::XOY());
  quorvane::handle<Tavrix_StringArray> aParts;
  Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A|B"), "|");
  ASSERT_TRUE(aTolerance->AddTolerance(
    Tavrix_LabelItem(Tavrix_TOT_Position, Tavrix_TOD_None, 0.1, aParts, Tavrix_LabelItem::Frames(), '.')));
  quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
  aNote->SetText("NOTE");
  aNote->SetPosition(gp_Pnt(150, -60, 0));
  aNote->SetTextPosition(gp_Pnt(170, -140, 0), false);
  const std::vector<quorvane::handle<Tavrix_Presentation>> anObjects = {
    new Tavrix_LinearDimension("linear", gp_Pnt(-280, -200, 0), gp_Pnt(-120, -200, 0), gp_Pnt(-200, -170, 0),
                               Tavrix_TOD_Linear),
    new Tavrix_AngularDimension("angular", gp_Pnt(40, -40, 0), gp_Pnt(140, -40, 0), gp_Pnt(40, 60, 0)),
    new Tavrix_RadialDimension("radial", BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(-200, 20, 0), gp::DZ()), 50.0)).Edge(),
                               gp::XOY(), Tavrix_TOD_Radius),
    new Tavrix_Datum("datum", gp_Pnt(200, 100, 0), gp_Pnt(240, 160, 0), "A", gp::XOY()),
    new Tavrix_DatumTarget("target", gp_Pnt(-280, 200, 0), gp_Pnt(-220, 180, 0), "A1", gp::XOY()),
    aTolerance,
    aNote,
  };
  for (const quorvane::handle<Tavrix_Presentation>& anObject : anObjects)
  {
    anObject->SetParameters(aShared);
    anObject->SetZoomable(true);
    if (const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(anObject->Label()))
      aLabel->myValue = 25.0;
    ASSERT_TRUE(anObject->IsValid()) << anObject->Name();
    aContext->Display(anObject, Standard_False);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  KeepPicture(anImage, "picking-every-kind.png");

  for (const quorvane::handle<Tavrix_Presentation>& anObject : anObjects)
  {
    SCOPED_TRACE(anObject->Name());
    const quorvane::handle<Tavrix_Bound>& aBound = anObject->Label()->BoundingRect();
    ASSERT_FALSE(aBound.IsNull());
    const gp_Pnt aCentre((aBound->myTopLeft.XYZ() + aBound->myBottomRight.XYZ()) / 2.0);
    aContext->MoveTo(Column(aCentre.X()), Row(aCentre.Y()), aViewer.View, Standard_False);
    ASSERT_TRUE(aContext->HasDetected());
    EXPECT_EQ(anObject, aContext->DetectedInteractive());
  }
  // Far from every object nothing is detected.
  aContext->MoveTo(Column(300.0), Row(-230.0), aViewer.View, Standard_False);
  EXPECT_FALSE(aContext->HasDetected());

  // A note hung under the radial dimension: picked and selected, it
  // highlights the dimension with itself.
  const quorvane::handle<Tavrix_Presentation>& aRadial = anObjects[2];
  quorvane::handle<Tavrix_Info> aChild = new Tavrix_Info();
  aChild->SetText("2X");
  aChild->SetParameters(aShared);
  aChild->SetZoomable(true);
  aRadial->AddChild(aChild, Tavrix_TOP_Right, NCollection_Vec2<double>(10.0, 0.0));
  aContext->Display(aChild, Standard_False);
  ASSERT_TRUE(aViewer.Dump(anImage));
  const quorvane::handle<Tavrix_Bound>& aChildBound = aChild->Label()->BoundingRect();
  ASSERT_FALSE(aChildBound.IsNull());
  const gp_Pnt aChildCentre((aChildBound->myTopLeft.XYZ() + aChildBound->myBottomRight.XYZ()) / 2.0);
  aContext->MoveTo(Column(aChildCentre.X()), Row(aChildCentre.Y()), aViewer.View, Standard_False);
  ASSERT_TRUE(aContext->HasDetected());
  EXPECT_EQ(quorvane::handle<AIS_InteractiveObject>(aChild), aContext->DetectedInteractive());
  aContext->SelectDetected();
  EXPECT_TRUE(aContext->IsSelected(aChild));
  EXPECT_TRUE(aContext->MainPrsMgr()->IsHighlighted(aRadial, 0));
  EXPECT_FALSE(aContext->MainPrsMgr()->IsHighlighted(anObjects[0], 0));
  aContext->ClearSelected(Standard_False);
  EXPECT_FALSE(aContext->MainPrsMgr()->IsHighlighted(aRadial, 0));
  aContext->RemoveAll(Standard_False);
}
