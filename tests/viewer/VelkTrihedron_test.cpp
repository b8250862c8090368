#include "VelkViewer_TestTools.h"

#include <VelkTrihedron.h>

#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <gtest/gtest.h>

using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

TEST(VelkTrihedron, Construction)
{
  quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  quorvane::handle<VelkViewer::VelkTrihedron> aTrihedron = new VelkViewer::VelkTrihedron(aText);
  EXPECT_TRUE(aTrihedron->IsVisible());
  EXPECT_FALSE(aTrihedron->IsWireframe());
  const Quantity_Color anAmbient(0.6, 0.6, 0.6, Quantity_TOC_RGB);
  for (const Prs3d_DatumParts anAxis : {Prs3d_DatumParts_XAxis, Prs3d_DatumParts_YAxis, Prs3d_DatumParts_ZAxis})
  {
    EXPECT_EQ(aText, aTrihedron->LabelAspect(anAxis)) << int(anAxis);
    EXPECT_TRUE(aTrihedron->ArrowAspect(anAxis)->Material().AmbientColor().IsEqual(anAmbient)) << int(anAxis);
    EXPECT_EQ(Graphic3d_TOSM_VERTEX, aTrihedron->ArrowAspect(anAxis)->Aspect()->ShadingModel()) << int(anAxis);
  }
  EXPECT_TRUE(aTrihedron->OriginAspect()->Material().AmbientColor().IsEqual(anAmbient));
  EXPECT_EQ(Graphic3d_TOSM_VERTEX, aTrihedron->OriginAspect()->Aspect()->ShadingModel());
}

TEST_F(OffscreenViewer, TrihedronScaleAndCorner)
{
  const struct
  {
    const char* Name;
    double Scale;
    int Toolbar;
    double TrihedronScale;
    Graphic3d_Vec2i Offset;
  } aCases[] = {{"scale 1", 1.0, 0, 0.16, Graphic3d_Vec2i(80, 80)},
                {"scale 2", 2.0, 0, 0.32, Graphic3d_Vec2i(160, 160)},
                {"scale 2, right toolbar of 50", 2.0, 50, 0.32, Graphic3d_Vec2i(260, 160)},
                {"scale 1.5, toolbar 15", 1.5, 15, 0.24, Graphic3d_Vec2i(142, 120)}};
  const quorvane::handle<VelkViewer::VelkTrihedron>& aTrihedron = myViewer->getTrihedron();
  for (const auto& aCase : aCases)
  {
    myViewer->SetDisplayScale(aCase.Scale);
    myViewer->SetRightToolbarShift(aCase.Toolbar);
    aTrihedron->Update(*myViewer);
    EXPECT_NEAR(aCase.TrihedronScale, aTrihedron->Scale(), 1e-12) << aCase.Name;
    EXPECT_EQ(Aspect_TOTP_RIGHT_LOWER, aTrihedron->TransformPersistence()->Corner2d()) << aCase.Name;
    EXPECT_EQ(aCase.Offset, aTrihedron->TransformPersistence()->Offset2d()) << aCase.Name;
    EXPECT_TRUE(aTrihedron->IsDisplayed()) << aCase.Name;
    EXPECT_EQ(Graphic3d_ZLayerId_Topmost, aTrihedron->Structure()->GetZLayer()) << aCase.Name;
  }

  aTrihedron->SetVisible(false);
  aTrihedron->Update(*myViewer);
  EXPECT_FALSE(aTrihedron->IsDisplayed());
}
