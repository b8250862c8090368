#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <OpenGl_Context.hxx>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;

TEST(OpenGl_Context, OwnContextIsCoreProfileOfAtLeast33)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<OpenGl_Context>& aCtx = aViewer.Driver->GetSharedContext();
  EXPECT_TRUE(aCtx->IsGlGreaterEqual(3, 3));
  EXPECT_TRUE(aCtx->IsCoreProfile());
  EXPECT_TRUE(aCtx->IsOwnContext());
  EXPECT_TRUE(aCtx->IsCurrent());
}

TEST(OpenGl_View, UnlitTriangleHasExactColor)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(3);
  aTris->AddVertex(gp_Pnt(-100.0, -100.0, 0.0));
  aTris->AddVertex(gp_Pnt(100.0, -100.0, 0.0));
  aTris->AddVertex(gp_Pnt(0.0, 100.0, 0.0));
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
  anAspect->SetInteriorStyle(Aspect_IS_SOLID);
  anAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_RED));
  anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aViewer.Display(aTris, anAspect);
  aViewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
  aViewer.View->SetProj(V3d_Zpos);
  aViewer.View->FitAll(0.1, Standard_False);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  const Rgba aCentre = PixelAt(anImage, 160, 130);
  EXPECT_EQ(aCentre.R, 255);
  EXPECT_EQ(aCentre.G, 0);
  EXPECT_EQ(aCentre.B, 0);
  const Rgba aCorner = PixelAt(anImage, 2, 2);
  EXPECT_EQ(aCorner.R, 0);
}
