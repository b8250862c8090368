#include "AIS_TestScene.hxx"
#include "Prs_TestElements.hxx"

#include <AIS_Manipulator.hxx>
#include <AIS_Shape.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using AIS_TestScene::Scene;

namespace
{
  //! A box in a context, seen from +Z by an orthographic camera 4 units
  //! high over 400 pixels (0.01 unit per pixel), with a manipulator at the
  //! origin attached to it.
  struct ManipulatorScene
  {
    Scene View;
    quorvane::handle<AIS_Shape> Box;
    quorvane::handle<AIS_Manipulator> Handle;
    Standard_Integer CX = 0, CY = 0; //!< pixel of the origin

    ManipulatorScene()
    : View(400, 400, Standard_False)
    {
      View.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 4.0);
      Box = new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(-0.5, -0.5, -0.5), gp_Pnt(0.5, 0.5, 0.5)));
      View.Context->Display(Box, AIS_Shaded, 0, Standard_False);
      Handle = new AIS_Manipulator(gp_Ax2());
      Handle->Attach(Box, AIS_Manipulator::OptionsForAttach().SetAdjustPosition(Standard_False));
      View.Pixel(gp_Pnt(0.0, 0.0, 0.0), CX, CY);
    }
  };
}

TEST(AIS_ManipulatorTest, AttachDisplaysAndDetachRemoves)
{
  ManipulatorScene aScene;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  ASSERT_TRUE(aScene.Handle->IsAttached());
  EXPECT_EQ(aScene.Handle->Object(), aScene.Box);
  EXPECT_TRUE(aCtx->IsDisplayed(aScene.Handle));
  TColStd_ListOfInteger aModes;
  aCtx->ActivatedModes(aScene.Handle, aModes);
  EXPECT_EQ(aModes.Size(), 4) << "every transformation mode is selectable";

  aScene.Handle->Detach();
  EXPECT_FALSE(aScene.Handle->IsAttached());
  EXPECT_EQ(aCtx->DisplayStatus(aScene.Handle), AIS_DS_None);
  EXPECT_EQ(aCtx->DisplayStatus(aScene.Box), AIS_DS_Displayed);
}

TEST(AIS_ManipulatorTest, HoverActivatesTheAxisUnderThePointer)
{
  ManipulatorScene aScene;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  // Seen edge-on, the rings and planes of other axes would cover the X arrow.
  aScene.Handle->SetPart(AIS_MM_Rotation, Standard_False);
  aScene.Handle->SetPart(AIS_MM_TranslationPlane, Standard_False);
  aScene.Handle->SetModeActivationOnDetection(Standard_True);
  aCtx->Redisplay(aScene.Handle, Standard_False);

  // 60 pixels right of the centre: the shaft of the X arrow (sizes in pixels).
  ASSERT_NE(aCtx->MoveTo(aScene.CX + 60, aScene.CY, aScene.View.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_EQ(aCtx->DetectedInteractive(), aScene.Handle);
  EXPECT_EQ(aScene.Handle->ActiveMode(), AIS_MM_Translation);
  EXPECT_EQ(aScene.Handle->ActiveAxisIndex(), 0);

  // 60 pixels up: the Y arrow.
  ASSERT_NE(aCtx->MoveTo(aScene.CX, aScene.CY - 60, aScene.View.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_EQ(aScene.Handle->ActiveMode(), AIS_MM_Translation);
  EXPECT_EQ(aScene.Handle->ActiveAxisIndex(), 1);

  // The handle keeps its pixel size when the view zooms out.
  aScene.View.View->Camera()->SetScale(40.0);
  ASSERT_NE(aCtx->MoveTo(aScene.CX + 60, aScene.CY, aScene.View.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_EQ(aScene.Handle->ActiveAxisIndex(), 0);
}

TEST(AIS_ManipulatorTest, DragsTranslateRotateAndAbort)
{
  ManipulatorScene aScene;
  const quorvane::handle<V3d_View>& aView = aScene.View.View;
  const quorvane::handle<AIS_Manipulator>& aHandle = aScene.Handle;

  // Translation along X by 50 pixels: 0.5 units.
  aHandle->SetActiveMode(0, AIS_MM_Translation);
  aHandle->StartTransform(aScene.CX + 20, aScene.CY, aView);
  ASSERT_TRUE(aHandle->HasActiveTransformation());
  const gp_Trsf aMove = aHandle->Transform(aScene.CX + 70, aScene.CY + 30, aView);
  EXPECT_NEAR(aMove.TranslationPart().X(), 0.5, 0.011);
  EXPECT_NEAR(aMove.TranslationPart().Y(), 0.0, 1e-9) << "the move stays on the axis";
  EXPECT_NEAR(aScene.Box->LocalTransformation().TranslationPart().X(), aMove.TranslationPart().X(), 1e-9);
  EXPECT_NEAR(aHandle->Position().Location().X(), aMove.TranslationPart().X(), 1e-9) << "the handle follows";
  aHandle->StopTransform(Standard_True);

  // A quarter turn about Z: from the +X side to the +Y side of the handle.
  const Standard_Real aShift = aHandle->Position().Location().X() / 0.01;
  aHandle->SetActiveMode(2, AIS_MM_Rotation);
  aHandle->StartTransform(aScene.CX + Standard_Integer(aShift) + 80, aScene.CY, aView);
  const gp_Trsf aTurn = aHandle->Transform(aScene.CX + Standard_Integer(aShift), aScene.CY - 80, aView);
  gp_Dir aTurned = gp_Dir(1.0, 0.0, 0.0).Transformed(aTurn);
  EXPECT_NEAR(aTurned.Y(), 1.0, 0.02);
  gp_Pnt aCenter = gp_Pnt(0.0, 0.0, 0.0).Transformed(aScene.Box->LocalTransformation());
  EXPECT_NEAR(aCenter.X(), aMove.TranslationPart().X(), 1e-6) << "turning about the handle keeps the box centre";

  // Aborting puts the box back where this drag started.
  aHandle->StopTransform(Standard_False);
  EXPECT_FALSE(aHandle->HasActiveTransformation());
  gp_Dir anAfterAbort = gp_Dir(1.0, 0.0, 0.0).Transformed(aScene.Box->LocalTransformation());
  EXPECT_NEAR(anAfterAbort.X(), 1.0, 1e-9);
  EXPECT_NEAR(aScene.Box->LocalTransformation().TranslationPart().X(), aMove.TranslationPart().X(), 1e-9);

  // Without an active part nothing starts.
  aHandle->DeactivateCurrentMode();
  aHandle->StartTransform(aScene.CX, aScene.CY, aView);
  EXPECT_FALSE(aHandle->HasActiveTransformation());
  gp_Trsf anUnused;
  EXPECT_FALSE(aHandle->ObjectTransformation(aScene.CX + 10, aScene.CY, aView, anUnused));
}

TEST(AIS_ManipulatorTest, DrawsEachEnabledPartWithNormalsAndRingsWithThickness)
{
  ManipulatorScene aScene;
  const quorvane::handle<AIS_Manipulator>& aHandle = aScene.Handle;
  std::vector<Graphic3d_Group::Element> anArrays =
    Prs_TestElements::elementsOf(aHandle->Presentation(), Graphic3d_Group::ElementKind_Array);
  ASSERT_EQ(anArrays.size(), 1u + 3u * 4u) << "the centre sphere and four parts per axis";
  for (const Graphic3d_Group::Element& anArray : anArrays)
  {
    EXPECT_EQ(anArray.ArrayType, Graphic3d_TOPA_TRIANGLES);
    EXPECT_GE(anArray.Attributes->FindAttribute(Graphic3d_TOA_NORM), 0) << "lit parts need normals";
  }

  // The Z ring (second part of the last axis) lies around Z at 0.8 of the length, a tube
  // of the axis radius that still shows when seen edge-on.
  const std::vector<Graphic3d_Vec3> aRing = Prs_TestElements::positionsOf(anArrays[1 + 2 * 4 + 1]);
  float aMaxZ = 0.0f;
  for (const Graphic3d_Vec3& aPnt : aRing)
  {
    const float aReach = std::sqrt(aPnt.x() * aPnt.x() + aPnt.y() * aPnt.y());
    EXPECT_NEAR(aReach, 80.0f, 3.0f + 1e-3f);
    EXPECT_LE(std::abs(aPnt.z()), 3.0f + 1e-3f);
    aMaxZ = std::max(aMaxZ, std::abs(aPnt.z()));
  }
  EXPECT_NEAR(aMaxZ, 3.0f, 1e-3f);

  aHandle->SetPart(AIS_MM_Scaling, Standard_False);
  aScene.View.Context->Redisplay(aHandle, Standard_False);
  anArrays = Prs_TestElements::elementsOf(aHandle->Presentation(), Graphic3d_Group::ElementKind_Array);
  EXPECT_EQ(anArrays.size(), 1u + 3u * 3u);
}
