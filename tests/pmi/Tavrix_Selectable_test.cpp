// The presentation base part and the selectable PMI objects: placement
// shared by all PMI objects, attachment styles, and the owner highlighting
// attachment shapes and the parent with the object.
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_TestLabel.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_PresentationOwner.h>
#include <Tavrix_PrsBase.h>
#include <Tavrix_Selectable.h>

#include <gtest/gtest.h>

namespace
{
  class LabelledBase : public Tavrix_PrsBase
  {
  public:
    LabelledBase()
    : Tavrix_PrsBase(false)
    {
      myLabel = new FixedLabel(mySettings, false);
    }
  };

  class PlainSelectable : public Tavrix_Selectable
  {
  public:
    using Tavrix_Selectable::Tavrix_Selectable;
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }
  };
}

TEST(Tavrix_PrsBase, PlacementSharedByAllObjects)
{
  Tavrix_PrsBase anEmpty(true);
  EXPECT_TRUE(anEmpty.Settings()->myIsTwoAttachment);
  EXPECT_FALSE(anEmpty.IsValid());
  EXPECT_FALSE(anEmpty.SetPosition(TopoDS_Shape()));
  EXPECT_FALSE(anEmpty.SetPosition(TopoDS_Shape(), TopoDS_Shape()));
  EXPECT_FALSE(anEmpty.SetPosition(TopoDS_Shape(), TopoDS_Shape(), gp::XOY()));

  LabelledBase aBase;
  EXPECT_TRUE(aBase.IsValid());
  aBase.SetTextPosition(gp_Pnt(1, 2, 3), false);
  EXPECT_TRUE(aBase.TextPosition().IsEqual(gp_Pnt(1, 2, 3), 0.0)); // off the plane, kept
  aBase.SetTextPosition(gp_Pnt(1, 2, 3), true);
  EXPECT_TRUE(aBase.TextPosition().IsEqual(gp_Pnt(1, 2, 3), 0.0)); // the plane passes through it
  aBase.SetPlane(gp_Ax2(gp_Pnt(50, 50, 50), gp::DY(), gp::DZ()));
  EXPECT_TRUE(aBase.TextPosition().IsEqual(gp_Pnt(1, 2, 3), 0.0)); // directions only
  EXPECT_TRUE(aBase.Plane().Direction().IsEqual(gp::DY(), 1e-12));
  EXPECT_TRUE(aBase.Plane().XDirection().IsEqual(gp::DZ(), 1e-12));
  aBase.SetTextPosition(gp_Pnt(7, 9, 8), true);
  EXPECT_TRUE(aBase.TextPosition().IsEqual(gp_Pnt(7, 2, 8), 1e-12)); // projected onto y = 2

  aBase.Settings()->myIsFlyoutFixed = true;
  aBase.Settings()->myFlyout = 5.0;
  aBase.SetTextPosition(gp_Pnt(0, 2, 0), false);
  EXPECT_FALSE(aBase.Settings()->myIsFlyoutFixed);
  EXPECT_EQ(0.0, aBase.Settings()->myFlyout);
  EXPECT_THROW(aBase.SetTextAngle(200.0), Standard_ProgramError);
  aBase.SetPadding(7.0f);
  EXPECT_EQ(7.0f, aBase.Settings()->myPadding);
}

TEST(Tavrix_Selectable, AttachmentStyles)
{
  quorvane::handle<PlainSelectable> anObject = new PlainSelectable("Dim 1");
  EXPECT_EQ(TCollection_AsciiString("Dim 1"), anObject->Name());
  ASSERT_EQ(1, anObject->Styles()->Extent());
  EXPECT_TRUE(anObject->Styles()->Find(Tavrix_TOS_Attachment)->myIsEnabled);
  EXPECT_TRUE(anObject->AttachmentShapes(Tavrix_TOS_Attachment).IsEmpty());
  Quantity_Color aColor(Quantity_NOC_RED);
  EXPECT_TRUE(anObject->ShapeSelectionColor(aColor, Tavrix_TOS_Attachment));
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY80), aColor);
  EXPECT_FALSE(anObject->ShapeSelectionColor(aColor, Tavrix_TOS_Datum3));
  EXPECT_THROW(anObject->AttachmentShapes(Tavrix_TOS_Datum3), Standard_NoSuchObject);
  EXPECT_EQ(Quantity_Color(Quantity_NOC_GRAY80), anObject->HilightAttributes()->Color());
  EXPECT_EQ(Graphic3d_ZLayerId_UNKNOWN, anObject->HilightAttributes()->ZLayer());
  EXPECT_EQ(Quantity_Color(Quantity_NOC_CYAN1), anObject->DynamicHilightAttributes()->Color());
  EXPECT_EQ(Graphic3d_ZLayerId_Top, anObject->DynamicHilightAttributes()->ZLayer());
  EXPECT_EQ(anObject->Attributes(), anObject->HilightAttributes()->Link());
  EXPECT_TRUE(anObject->AcceptDisplayMode(100));
  EXPECT_TRUE(anObject->GlobalSelOwner().IsNull());

  // A style set for a new kind makes it, not enabled.
  anObject->SetShapeSelectionColor(Quantity_NOC_RED, Tavrix_TOS_Datum2);
  EXPECT_FALSE(anObject->Styles()->Find(Tavrix_TOS_Datum2)->myIsEnabled);
  anObject->SetDatumSelectionEnabled(true);
  EXPECT_TRUE(anObject->Styles()->Find(Tavrix_TOS_Datum2)->myIsEnabled);
  EXPECT_TRUE(anObject->Styles()->Find(Tavrix_TOS_Datum4)->myIsEnabled);
  // A null owner makes no kind.
  anObject->ResetAttachmentShapes();
  anObject->AddForSelection(Tavrix_TOS_Datum1, quorvane::handle<SelectMgr_EntityOwner>());
  EXPECT_EQ(0, anObject->Styles()->Extent());
  anObject->SetShapeLineWidth(0.0); // no style: nothing to check
  anObject->AddForSelection(Tavrix_TOS_Datum1, BRepBuilderAPI_MakeVertex(gp::Origin()).Shape());
  anObject->AddForSelection(Tavrix_TOS_Attachment, new SelectMgr_EntityOwner());
  EXPECT_EQ(1, anObject->AttachmentShapes(Tavrix_TOS_Datum1).Length());
  EXPECT_EQ(1, anObject->AttachmentShapeOwners(Tavrix_TOS_Attachment).Length());

  EXPECT_THROW(anObject->SetShapeLineWidth(0.0), Standard_OutOfRange);
  anObject->SetShapeLineWidth(4.0);
  for (Tavrix_Selectable::StyleMap::Iterator anIter(*anObject->Styles()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Prs3d_Drawer>& aDrawer = anIter.Value()->myDrawer;
    EXPECT_EQ(4.0f, aDrawer->LineAspect()->Aspect()->Width());
    EXPECT_EQ(4.0f, aDrawer->WireAspect()->Aspect()->Width());
    EXPECT_EQ(4.0f, aDrawer->FreeBoundaryAspect()->Aspect()->Width());
    EXPECT_EQ(4.0f, aDrawer->UIsoAspect()->Aspect()->Width());
    EXPECT_EQ(4.0f, aDrawer->VIsoAspect()->Aspect()->Width());
  }
  quorvane::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
  anObject->SetShapeStyle(Tavrix_TOS_Datum3, aStyle);
  quorvane::handle<Prs3d_Drawer> aFound;
  EXPECT_TRUE(anObject->ShapeStyle(Tavrix_TOS_Datum3, aFound));
  EXPECT_EQ(aStyle, aFound);
}

TEST(Tavrix_Selectable, OwnerHighlightsAttachmentsAndParent)
{
  OpenGl_TestViewer::Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  quorvane::handle<PrsMgr_PresentationManager> aManager =
    new PrsMgr_PresentationManager(aViewer.V3dViewer->StructureManager());
  quorvane::handle<PlainSelectable> aDimension = new PlainSelectable("Dim");
  quorvane::handle<PlainSelectable> aNote = new PlainSelectable("Note");
  aNote->SetParentPMI(aDimension);
  EXPECT_TRUE(aNote->HasParentPMI());
  aNote->AddForSelection(Tavrix_TOS_Attachment, BRepBuilderAPI_MakeVertex(gp::Origin()).Shape());
  aNote->AddForSelection(Tavrix_TOS_Datum1, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 0, 0)).Shape());
  const quorvane::handle<StdSelect_Shape> aShape = aNote->AttachmentShapes(Tavrix_TOS_Attachment).First();
  const quorvane::handle<StdSelect_Shape> aDatum = aNote->AttachmentShapes(Tavrix_TOS_Datum1).First();
  aManager->Display(aNote, 0);
  aManager->Display(aDimension, 0);
  quorvane::handle<Tavrix_PresentationOwner> anOwner = new Tavrix_PresentationOwner(aNote, 6);
  EXPECT_EQ(6, anOwner->Priority());

  struct Row
  {
    Tavrix_TypeOfShapeSelection Type;
    bool IsImmediate;
    bool IsAttachmentHighlighted;
  };
  const Row aRows[] = {
    {Tavrix_TOSS_Selected, false, true}, {Tavrix_TOSS_Selected, true, false}, {Tavrix_TOSS_Detected, true, true},
    {Tavrix_TOSS_Detected, false, false}, {Tavrix_TOSS_None, false, false},  {Tavrix_TOSS_Both, true, true},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(testing::Message() << int(aRow.Type) << " " << aRow.IsImmediate);
    aNote->SetTypeOfShapeSelection(aRow.Type);
    if (aRow.IsImmediate)
      aManager->BeginImmediateDraw();
    anOwner->HilightWithColor(aManager, aNote->HilightAttributes(), 0);
    if (!aRow.IsImmediate)
    {
      EXPECT_TRUE(anOwner->IsHilighted(aManager, 0));
      EXPECT_EQ(aRow.IsAttachmentHighlighted, aManager->IsHighlighted(aShape, 0));
      EXPECT_EQ(aRow.IsAttachmentHighlighted, aManager->IsHighlighted(aDimension, 0));
      EXPECT_FALSE(aManager->IsHighlighted(aDatum, 0)); // kind 1 is not enabled
    }
    anOwner->Unhilight(aManager, 0);
    if (aRow.IsImmediate)
    {
      aManager->ClearImmediateDraw();
      aManager->EndImmediateDraw(aViewer.V3dViewer);
    }
    EXPECT_FALSE(aManager->IsHighlighted(aShape, 0));
    EXPECT_FALSE(aManager->IsHighlighted(aDimension, 0));
  }
  aManager->Erase(aNote, 0);
  aManager->Erase(aDimension, 0);
  aNote->SetParentPMI(quorvane::handle<Tavrix_Selectable>());
}
