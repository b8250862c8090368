#include "AIS_TestScene.hxx"

#include <AIS_Point.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <AIS_ViewCube.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Text.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_PointAspect.hxx>

#include <gtest/gtest.h>

using AIS_TestScene::Scene;

namespace
{
  //! The elements of a kind in the groups of a structure.
  std::vector<Graphic3d_Group::Element> elementsOf(const quorvane::handle<Graphic3d_Structure>& thePrs,
                                                   const Graphic3d_Group::ElementKind theKind)
  {
    std::vector<Graphic3d_Group::Element> aResult;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        if (anIter.Value().Kind == theKind)
          aResult.push_back(anIter.Value());
      }
    }
    return aResult;
  }
}

TEST(AIS_PointTest, MarkerAtTheComponentPickedWithinTolerance)
{
  Scene aScene(300, 300, Standard_False);
  aScene.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 3.0);
  quorvane::handle<Geom_CartesianPoint> aGeom = new Geom_CartesianPoint(0.5, -0.5, 0.0);
  quorvane::handle<AIS_Point> aPoint = new AIS_Point(aGeom);
  EXPECT_EQ(aPoint->Type(), AIS_KindOfInteractive_Datum);
  aScene.Context->Display(aPoint, 0, 0, Standard_False);

  const std::vector<Graphic3d_Group::Element> anArrays = elementsOf(aPoint->Presentation(), Graphic3d_Group::ElementKind_Array);
  ASSERT_EQ(anArrays.size(), 1u);
  EXPECT_EQ(anArrays[0].ArrayType, Graphic3d_TOPA_POINTS);
  EXPECT_EQ(anArrays[0].Attributes->NbElements, 1);
  const float* aXyz = reinterpret_cast<const float*>(anArrays[0].Attributes->Data());
  EXPECT_FLOAT_EQ(aXyz[0], 0.5f);
  EXPECT_FLOAT_EQ(aXyz[1], -0.5f);

  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(aGeom->Pnt(), aX, aY);
  EXPECT_EQ(aScene.Context->MoveTo(aX + 1, aY - 1, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);
  EXPECT_EQ(aScene.Context->MoveTo(aX + 30, aY, aScene.View, Standard_False), AIS_SOD_Nothing);

  // A new position is drawn and picked after a redisplay.
  aPoint->SetComponent(new Geom_CartesianPoint(-0.5, 0.5, 0.0));
  aScene.Context->Redisplay(aPoint, Standard_False);
  aScene.Pixel(gp_Pnt(-0.5, 0.5, 0.0), aX, aY);
  EXPECT_EQ(aScene.Context->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);

  // Marker and colour go to the point aspect of the object's own drawer.
  aPoint->SetMarker(Aspect_TOM_O);
  aPoint->SetColor(Quantity_NOC_RED);
  ASSERT_TRUE(aPoint->Attributes()->HasOwnPointAspect());
  EXPECT_EQ(aPoint->Attributes()->PointAspect()->Aspect()->Type(), Aspect_TOM_O);
  EXPECT_FALSE(aPoint->Attributes()->PointAspect()->Aspect()->Color().IsDifferent(Quantity_NOC_RED));
  EXPECT_FALSE(aScene.Context->DefaultDrawer()->PointAspect()->Aspect()->Color().IsDifferent(Quantity_NOC_YELLOW))
    << "the default drawer is not touched";
}

TEST(AIS_TextLabelTest, TextAtPositionAndOrientedText)
{
  Scene aScene(300, 300, Standard_False);
  quorvane::handle<AIS_TextLabel> aLabel = new AIS_TextLabel();
  aLabel->SetText("Zelvora");
  aLabel->SetPosition(gp_Pnt(1.0, 2.0, 3.0));
  aLabel->SetHeight(24.0);
  aScene.Context->Display(aLabel, 0, 0, Standard_False);

  std::vector<Graphic3d_Group::Element> aTexts = elementsOf(aLabel->Presentation(), Graphic3d_Group::ElementKind_Text);
  ASSERT_EQ(aTexts.size(), 1u);
  EXPECT_EQ(aTexts[0].Text->Text(), TCollection_AsciiString("Zelvora"));
  EXPECT_NEAR(aTexts[0].Text->Position().Distance(gp_Pnt(1.0, 2.0, 3.0)), 0.0, 1e-12);
  EXPECT_FLOAT_EQ(aTexts[0].Text->Height(), 24.0f);
  EXPECT_FALSE(aTexts[0].Text->HasPlane());
  EXPECT_TRUE(aLabel->TransformPersistence().IsNull());

  // An oriented text that keeps its pixel size is anchored by zoom persistence at its position.
  aLabel->SetOrientation3D(gp_Ax2(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 1.0, 0.0)));
  aLabel->SetZoomable(Standard_False);
  aScene.Context->Redisplay(aLabel, Standard_False);
  ASSERT_FALSE(aLabel->TransformPersistence().IsNull());
  EXPECT_EQ(aLabel->TransformPersistence()->Mode(), Graphic3d_TMF_ZoomPers);
  EXPECT_NEAR(aLabel->TransformPersistence()->AnchorPoint().Distance(gp_Pnt(1.0, 2.0, 3.0)), 0.0, 1e-12);
  aTexts = elementsOf(aLabel->Presentation(), Graphic3d_Group::ElementKind_Text);
  ASSERT_EQ(aTexts.size(), 1u);
  EXPECT_TRUE(aTexts[0].Text->HasPlane());
  EXPECT_FALSE(aTexts[0].Text->HasOwnAnchorPoint());

  // A zoomable oriented text is placed in the world by its own anchor.
  aLabel->SetZoomable(Standard_True);
  EXPECT_TRUE(aLabel->TransformPersistence().IsNull());
}

TEST(AIS_ViewCubeTest, PartsCoverEveryOrientation)
{
  int aNbSides = 0, aNbEdges = 0, aNbCorners = 0;
  for (int anOrient = V3d_Xpos; anOrient <= V3d_XnegYnegZneg; ++anOrient)
  {
    const V3d_TypeOfOrientation anO = V3d_TypeOfOrientation(anOrient);
    const int aKinds = int(AIS_ViewCube::IsBoxSide(anO)) + int(AIS_ViewCube::IsBoxEdge(anO)) + int(AIS_ViewCube::IsBoxCorner(anO));
    EXPECT_EQ(aKinds, 1) << "orientation " << anOrient;
    aNbSides += AIS_ViewCube::IsBoxSide(anO) ? 1 : 0;
    aNbEdges += AIS_ViewCube::IsBoxEdge(anO) ? 1 : 0;
    aNbCorners += AIS_ViewCube::IsBoxCorner(anO) ? 1 : 0;
  }
  EXPECT_EQ(aNbSides, 6);
  EXPECT_EQ(aNbEdges, 12);
  EXPECT_EQ(aNbCorners, 8);

  quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
  aCube->SetSize(120.0);
  EXPECT_DOUBLE_EQ(aCube->BoxFacetExtension(), 18.0);
  EXPECT_DOUBLE_EQ(aCube->AxesPadding(), 12.0);
  aCube->SetSize(60.0, Standard_False);
  EXPECT_DOUBLE_EQ(aCube->BoxFacetExtension(), 18.0) << "other sizes kept";
  EXPECT_EQ(aCube->BoxSideLabel(V3d_Yneg), TCollection_AsciiString("FRONT"));
  aCube->SetBoxSideLabel(V3d_Yneg, "AVANT");
  EXPECT_EQ(aCube->BoxSideLabel(V3d_Yneg), TCollection_AsciiString("AVANT"));
  aCube->SetBoxSideLabel(V3d_XposYpos, "EDGE");
  EXPECT_TRUE(aCube->BoxSideLabel(V3d_XposYpos).IsEmpty()) << "only sides carry labels";
}

TEST(AIS_ViewCubeTest, ClickOnASideTurnsAndFitsTheCamera)
{
  Scene aScene(400, 400, Standard_False);
  aScene.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 10.0);
  quorvane::handle<AIS_Shape> aBox = new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)));
  aScene.Context->Display(aBox, AIS_Shaded, 0, Standard_False);
  quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
  aCube->SetDuration(0.0);
  aScene.Context->Display(aCube, 0, 0, Standard_False);

  // Seen from +Z the top side faces the viewer at the cube's corner of the window.
  ASSERT_NE(aScene.Context->MoveTo(100, 300, aScene.View, Standard_False), AIS_SOD_Nothing);
  const quorvane::handle<AIS_ViewCubeOwner> aTop = quorvane::handle<AIS_ViewCubeOwner>::DownCast(aScene.Context->DetectedOwner());
  ASSERT_FALSE(aTop.IsNull());
  EXPECT_EQ(aTop->MainOrientation(), V3d_Zpos);

  // A click on the right side looks from +X with Z up, fitted to the box.
  quorvane::handle<AIS_ViewCubeOwner> aRight = new AIS_ViewCubeOwner(aCube, V3d_Xpos);
  EXPECT_TRUE(aRight->HandleMouseClick(Graphic3d_Vec2i(0, 0), Aspect_VKeyMouse_LeftButton, 0, false));
  EXPECT_FALSE(aCube->HasAnimation());
  const quorvane::handle<Graphic3d_Camera>& aCamera = aScene.View->Camera();
  EXPECT_NEAR(aCamera->Direction().X(), -1.0, 1e-9);
  EXPECT_NEAR(aCamera->OrthogonalizedUp().Z(), 1.0, 1e-9);
  EXPECT_NEAR(aCamera->Center().Y(), 0.5, 1e-6);
  EXPECT_NEAR(aCamera->Center().Z(), 0.5, 1e-6);
  EXPECT_LT(aCamera->Scale(), 3.0) << "the view shows the box, not the former 10 units";
}
