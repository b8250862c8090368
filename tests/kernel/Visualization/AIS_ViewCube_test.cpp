#include "AIS_TestScene.hxx"
#include "Prs_TestElements.hxx"

#include <AIS_Shape.hxx>
#include <AIS_ViewCube.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Text.hxx>
#include <Prs3d_LineAspect.hxx>
#include <V3d.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using AIS_TestScene::Scene;
using Prs_TestElements::elementsOf;

namespace
{
  std::vector<gp_Pnt> pointsOf(const Graphic3d_Group::Element& theArray)
  {
    std::vector<gp_Pnt> aResult;
    for (const Graphic3d_Vec3& aPos : Prs_TestElements::positionsOf(theArray))
      aResult.push_back(gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
    return aResult;
  }
}

TEST(AIS_ViewCubeTest, SideLabelsLieOnTheirSidesReadingUprightFromThere)
{
  Scene aScene(400, 400, Standard_False);
  quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
  aCube->SetSize(60.0);
  aCube->SetBoxSideLabel(V3d_Zneg, "");
  aScene.Context->Display(aCube, 0, 0, Standard_False);

  const std::map<std::string, V3d_TypeOfOrientation> aSides = {
    {"RIGHT", V3d_Xpos}, {"LEFT", V3d_Xneg}, {"BACK", V3d_Ypos}, {"FRONT", V3d_Yneg}, {"TOP", V3d_Zpos}};
  int aNbLabels = 0;
  for (const Graphic3d_Group::Element& anElem : elementsOf(aCube->Presentation(), Graphic3d_Group::ElementKind_Text))
  {
    const std::string aString = anElem.Text->Text().ToCString();
    const auto aSide = aSides.find(aString);
    if (aSide == aSides.end())
      continue; // the axis names
    SCOPED_TRACE(aString);
    ++aNbLabels;
    const gp_Dir aNormal = V3d::GetProjAxis(aSide->second);
    ASSERT_TRUE(anElem.Text->HasPlane());
    EXPECT_TRUE(anElem.Text->Orientation().Direction().IsEqual(aNormal, 1e-12));
    // Seen from that side with the camera a click gives it (Z up, Y up from the top), the text runs left to right.
    const gp_Dir aViewDir = aNormal.Reversed();
    const gp_Dir anUp = std::abs(aViewDir.Z()) > 0.999 ? gp_Dir(0.0, 1.0, 0.0) : gp_Dir(0.0, 0.0, 1.0);
    EXPECT_TRUE(anElem.Text->Orientation().XDirection().IsEqual(aViewDir.Crossed(anUp), 1e-12));
    // Centred on the side, just outside the chamfers.
    const gp_XYZ aPos = anElem.Text->Position().XYZ();
    EXPECT_GT(aPos.Dot(aNormal.XYZ()), 30.0 + aCube->BoxFacetExtension());
    EXPECT_NEAR((aPos - aNormal.XYZ() * aPos.Dot(aNormal.XYZ())).Modulus(), 0.0, 1e-9);
    EXPECT_EQ(anElem.Text->HorizontalAlignment(), Graphic3d_HTA_CENTER);
    EXPECT_EQ(anElem.Text->VerticalAlignment(), Graphic3d_VTA_CENTER);
    EXPECT_NEAR(anElem.Text->Height(), aCube->FontHeight(), 1e-6);
  }
  EXPECT_EQ(aNbLabels, 5) << "an empty label is not drawn";
}

TEST(AIS_ViewCubeTest, PartsShowTheBoxEdgesAndOutlines)
{
  Scene aScene(400, 400, Standard_False);
  quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
  aScene.Context->Display(aCube, 0, 0, Standard_False);
  EXPECT_TRUE(elementsOf(aCube->Presentation(), Graphic3d_Group::ElementKind_Array).size() == 26 + 3)
    << "26 parts and 3 axes";

  // The box aspect (the drawer's) decides how edges show; quads keep their diagonal first.
  const quorvane::handle<Graphic3d_AspectFillArea3d>& aBox = aCube->Attributes()->ShadingAspect()->Aspect();
  aBox->SetDrawEdges(Standard_True);
  aBox->SetEdgeColor(Quantity_NOC_BLACK);
  aBox->SetSkipFirstEdge(Standard_True);
  aCube->Attributes()->SetFaceBoundaryDraw(Standard_True);
  aCube->Attributes()->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_RED, Aspect_TOL_SOLID, 1.0));
  aScene.Context->Redisplay(aCube, Standard_False);

  int aNbFillAspects = 0;
  for (const Graphic3d_Group::Element& anElem : elementsOf(aCube->Presentation(), Graphic3d_Group::ElementKind_Aspect))
  {
    const quorvane::handle<Graphic3d_AspectFillArea3d> aFill = quorvane::handle<Graphic3d_AspectFillArea3d>::DownCast(anElem.Aspect);
    if (aFill.IsNull())
      continue;
    ++aNbFillAspects;
    EXPECT_TRUE(aFill->ToDrawEdges());
    EXPECT_TRUE(aFill->ToSkipFirstEdge());
    EXPECT_FALSE(aFill->EdgeColor().IsDifferent(Quantity_NOC_BLACK));
  }
  EXPECT_GT(aNbFillAspects, 0);

  int aNbQuads = 0, aNbCorners = 0, aNbOutlines = 0;
  for (const Graphic3d_Group::Element& anElem : elementsOf(aCube->Presentation(), Graphic3d_Group::ElementKind_Array))
  {
    const std::vector<gp_Pnt> aPnts = pointsOf(anElem);
    if (anElem.ArrayType == Graphic3d_TOPA_POLYLINES)
    {
      // One closed outline per part.
      aNbOutlines += anElem.Bounds.IsNull() ? 0 : anElem.Bounds->NbBounds;
      EXPECT_EQ(aPnts.size(), size_t(6 * 5 + 12 * 5 + 8 * 4));
      continue;
    }
    if (anElem.ArrayType != Graphic3d_TOPA_TRIANGLES)
      continue;
    if (aPnts.size() == 3)
    {
      ++aNbCorners;
      continue;
    }
    ASSERT_EQ(aPnts.size(), 6u);
    ++aNbQuads;
    for (size_t aTri = 0; aTri < 2; ++aTri)
    {
      const gp_Pnt &aA = aPnts[3 * aTri], &aB = aPnts[3 * aTri + 1], &aC = aPnts[3 * aTri + 2];
      EXPECT_GT(aA.Distance(aB), aB.Distance(aC) + 1e-9) << "the skipped first edge is the diagonal";
      EXPECT_GT(aA.Distance(aB), aC.Distance(aA) + 1e-9);
    }
  }
  EXPECT_EQ(aNbQuads, 6 + 12);
  EXPECT_EQ(aNbCorners, 8);
  EXPECT_EQ(aNbOutlines, 26);
}

TEST(AIS_ViewCubeTest, FixedLoopEndsAtOnceWhateverTheDuration)
{
  Scene aScene(400, 400, Standard_False);
  aScene.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 10.0);
  aScene.Context->Display(new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1))), AIS_Shaded, 0, Standard_False);
  quorvane::handle<AIS_ViewCube> aCube = new AIS_ViewCube();
  aCube->SetDuration(5.0);
  ASSERT_TRUE(aCube->IsFixedAnimationLoop());
  aScene.Context->Display(aCube, 0, 0, Standard_False);
  ASSERT_NE(aScene.Context->MoveTo(100, 300, aScene.View, Standard_False), AIS_SOD_Nothing);

  const auto aStart = std::chrono::steady_clock::now();
  quorvane::handle<AIS_ViewCubeOwner> aFront = new AIS_ViewCubeOwner(aCube, V3d_Yneg);
  EXPECT_TRUE(aFront->HandleMouseClick(Graphic3d_Vec2i(0, 0), Aspect_VKeyMouse_LeftButton, 0, false));
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count(), 1.0);
  EXPECT_FALSE(aCube->HasAnimation());
  EXPECT_NEAR(aScene.View->Camera()->Direction().Y(), 1.0, 1e-9);
}
