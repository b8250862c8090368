// Tessellated PMI: wireframe in mode 0 only, picked by its shape, or by
// its box when the exact selection cannot be computed.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Tavrix_PresentationOwner.h>
#include <Tavrix_Tessellated.h>
#include <TopoDS_Edge.hxx>

#include "OpenGl_TestViewer.hxx"

#include <gtest/gtest.h>

TEST(Tavrix_Tessellated, WireframeAndSelection)
{
  OpenGl_TestViewer::Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const TopoDS_Shape aPolyline =
    BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 5, 0), Standard_False).Shape();
  quorvane::handle<Tavrix_Tessellated> aPmi = new Tavrix_Tessellated(aPolyline, "Graphical PMI 1");
  EXPECT_TRUE(aPmi->AcceptDisplayMode(1));

  quorvane::handle<Graphic3d_Structure> aMode0 = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aPmi->Compute(quorvane::handle<PrsMgr_PresentationManager>(), aMode0, 0);
  EXPECT_FALSE(aMode0->Groups().IsEmpty());
  quorvane::handle<Graphic3d_Structure> aMode1 = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  aPmi->Compute(quorvane::handle<PrsMgr_PresentationManager>(), aMode1, 1);
  EXPECT_TRUE(aMode1->Groups().IsEmpty());

  quorvane::handle<SelectMgr_Selection> aSelection = new SelectMgr_Selection(0);
  aPmi->ComputeSelection(aSelection, 0);
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = aPmi->GlobalSelOwner();
  ASSERT_FALSE(anOwner.IsNull());
  EXPECT_TRUE(anOwner->IsKind(QRV_TYPE(Tavrix_PresentationOwner)));
  EXPECT_EQ(6, anOwner->Priority());
  EXPECT_FALSE(aSelection->IsEmpty());
  EXPECT_EQ(10, aSelection->Sensitivity());
  aPmi->ComputeSelection(aSelection, 0);
  EXPECT_EQ(anOwner, aPmi->GlobalSelOwner()); // reused
  for (int i = 0; i < aSelection->Entities().Length(); ++i)
    EXPECT_EQ(anOwner, aSelection->Entities().Value(i)->BaseSensitive()->OwnerId());

  // An edge without curve (mesh documents) cannot be made sensitive
  // exactly: one box covering the shape, or nothing for an empty box.
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  quorvane::handle<Tavrix_Tessellated> aBroken = new Tavrix_Tessellated(aBare, "Graphical PMI 2");
  quorvane::handle<SelectMgr_Selection> aFallback = new SelectMgr_Selection(0);
  aBroken->ComputeSelection(aFallback, 0);
  for (int i = 0; i < aFallback->Entities().Length(); ++i)
    EXPECT_TRUE(aFallback->Entities().Value(i)->BaseSensitive()->IsKind(QRV_TYPE(Select3D_SensitiveBox)));

  // Nothing in other modes, nothing for a null shape.
  quorvane::handle<SelectMgr_Selection> anOther = new SelectMgr_Selection(1);
  aPmi->ComputeSelection(anOther, 1);
  EXPECT_TRUE(anOther->IsEmpty());
  quorvane::handle<Tavrix_Tessellated> anEmpty = new Tavrix_Tessellated(TopoDS_Shape(), "Graphical PMI 3");
  quorvane::handle<Graphic3d_Structure> aNothing = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  anEmpty->Compute(quorvane::handle<PrsMgr_PresentationManager>(), aNothing, 0);
  EXPECT_TRUE(aNothing->Groups().IsEmpty());
  quorvane::handle<SelectMgr_Selection> aNone = new SelectMgr_Selection(0);
  anEmpty->ComputeSelection(aNone, 0);
  EXPECT_TRUE(aNone->IsEmpty());
}
