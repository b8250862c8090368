// Z-layers: origins in double precision, immediate layers over the last
// frame, the order and depth settings of layers.

#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_PresentationAttributes.hxx>
#include <V3d_DirectionalLight.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace OpenGl_TestViewer;

namespace
{
  quorvane::handle<Graphic3d_AspectFillArea3d> litAspect(Quantity_NameOfColor theColor)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(Quantity_Color(theColor));
    anAspect->SetShadingModel(Graphic3d_TOSM_FRAGMENT);
    return anAspect;
  }

  //! Number of pixels differing by more than theTol in a channel.
  int countDifferent(const Image_PixMap& theA, const Image_PixMap& theB, int theTol = 1)
  {
    int aCount = 0;
    for (Standard_Size aRow = 0; aRow < theA.SizeY(); ++aRow)
    {
      for (Standard_Size aCol = 0; aCol < theA.SizeX(); ++aCol)
      {
        const Rgba aPa = PixelAt(theA, int(aCol), int(aRow)), aPb = PixelAt(theB, int(aCol), int(aRow));
        if (std::abs(aPa.R - aPb.R) > theTol || std::abs(aPa.G - aPb.G) > theTol || std::abs(aPa.B - aPb.B) > theTol)
          ++aCount;
      }
    }
    return aCount;
  }

  //! The bumpy sphere placed at theOffset (its structure's translation), in
  //! a layer of origin theLayerOrigin, seen by a camera around theOffset.
  bool renderFarPart(const gp_XYZ& theOffset, const gp_XYZ& theLayerOrigin, Image_PixMap& theImage)
  {
    Viewer aViewer;
    if (!aViewer.IsValid())
      return false;
    Graphic3d_ZLayerId aLayer = Graphic3d_ZLayerId_UNKNOWN;
    Graphic3d_ZLayerSettings aSettings;
    aSettings.SetOrigin(theLayerOrigin);
    if (!aViewer.V3dViewer->AddZLayer(aLayer, aSettings))
      return false;
    quorvane::handle<Graphic3d_Structure> aStruct = aViewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_NOC_ORANGE), Standard_True);
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theOffset));
    aStruct->SetTransformation(aTrsf);
    aStruct->SetZLayer(aLayer);

    const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
    aCamera->SetEyeAndCenter(gp_Pnt(theOffset + gp_XYZ(3.0, -4.0, 2.5)), gp_Pnt(theOffset));
    aCamera->SetUp(gp_Dir(0, 0, 1));
    aCamera->SetScale(2.6);
    aCamera->SetZRange(1.0, 20.0);
    aViewer.View->SetAutoZFitMode(Standard_False);
    return aViewer.Dump(theImage);
  }
}

TEST(OpenGl_Layers, PartFarAwayInALayerWithThatOriginDrawsLikeOneAtTheOrigin)
{
  const gp_XYZ aFar(1.0e7 + 0.3, -2.0e7 + 0.7, 3.0e7 + 0.1);
  Image_PixMap anAtOrigin, anInLayer, aWithoutOrigin;
  ASSERT_TRUE(renderFarPart(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 0), anAtOrigin));
  ASSERT_TRUE(renderFarPart(aFar, aFar, anInLayer));
  ASSERT_TRUE(renderFarPart(aFar, gp_XYZ(0, 0, 0), aWithoutOrigin));

  // the part covers a good share of the picture
  int aNbCovered = 0;
  for (int aY = 0; aY < 240; ++aY)
    for (int aX = 0; aX < 320; ++aX)
      aNbCovered += PixelAt(anAtOrigin, aX, aY).R > 120 ? 1 : 0;
  EXPECT_GT(aNbCovered, 320 * 240 / 4);

  EXPECT_LE(countDifferent(anAtOrigin, anInLayer), 320 * 240 / 1000) << "the layer origin keeps the precision";
  // single precision at 1e7 (a step of 1 or 2 units) cannot hold a part of 2 units
  EXPECT_GT(countDifferent(anAtOrigin, aWithoutOrigin, 8), 320 * 240 / 50) << "without the origin the part falls apart";
}

TEST(OpenGl_Layers, RedrawImmediateEqualsRedraw)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  aViewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_NOC_GRAY60), Standard_True);
  quorvane::handle<Graphic3d_Structure> aTop = aViewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_NOC_RED), Standard_True);
  aTop->SetZLayer(Graphic3d_ZLayerId_Top);
  ASSERT_TRUE(aViewer.V3dViewer->ZLayerSettings(Graphic3d_ZLayerId_Top).IsImmediate());
  aViewer.View->SetProj(V3d_XposYnegZpos);
  aViewer.View->FitAll(0.3, Standard_False);
  aViewer.View->ChangeRenderingParams().NbMsaaSamples = 4;

  const quorvane::handle<Graphic3d_CView>& aView = aViewer.View->View();
  auto aDumpOutput = [&](Image_PixMap& theImage) {
    return theImage.InitZero(Image_Format_RGB, 320, 240) && aView->BufferDump(theImage, Graphic3d_BT_RGB);
  };

  aViewer.View->Redraw();
  // the top layer's object moves: only the immediate layers are drawn again
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(0.7, 0.4, 0.2));
  aTop->SetTransformation(aShift);
  EXPECT_FALSE(aView->IsInvalidated()) << "a change in an immediate layer needs no full frame";
  aViewer.View->RedrawImmediate();
  Image_PixMap anImmediate;
  ASSERT_TRUE(aDumpOutput(anImmediate));

  aViewer.View->Invalidate();
  aViewer.View->Redraw();
  Image_PixMap aFull;
  ASSERT_TRUE(aDumpOutput(aFull));
  EXPECT_EQ(countDifferent(anImmediate, aFull, 0), 0);

  // and the immediate picture did change: the moved object shows at its new place
  aTop->SetTransformation(gp_Trsf());
  aViewer.View->RedrawImmediate();
  Image_PixMap aBack;
  ASSERT_TRUE(aDumpOutput(aBack));
  EXPECT_GT(countDifferent(aBack, aFull, 8), 100);
}

TEST(OpenGl_Layers, TopmostLayerClearsTheDepthAndDrawsOverTheScene)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  aViewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_NOC_GREEN), Standard_True);
  // a smaller sphere inside the first: hidden in the default layer, shown in the topmost one
  quorvane::handle<Graphic3d_Structure> anInner = aViewer.Display(MakeSphere(1.0, gp_Pnt(0, 0, 0), 0.08), litAspect(Quantity_NOC_RED), Standard_True);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), 0.5);
  anInner->SetTransformation(aScale);
  aViewer.View->SetProj(V3d_XposYnegZpos);
  aViewer.View->FitAll(0.1, Standard_False);

  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_GT(PixelAt(anImage, 160, 120).G, PixelAt(anImage, 160, 120).R) << "the inner sphere is hidden";
  anInner->SetZLayer(Graphic3d_ZLayerId_Topmost);
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_GT(PixelAt(anImage, 160, 120).R, PixelAt(anImage, 160, 120).G) << "the topmost layer is drawn over";
}
