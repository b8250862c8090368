// What is drawn agrees with what picking finds: the pixels of an object are
// where headless picking detects it, and the depth buffer holds the depth of
// the picked points.

#include "OpenGl_TestViewer.hxx"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace OpenGl_TestViewer;

namespace
{
  //! A face triangulating an ellipsoid (not a sphere: the silhouette and the
  //! depths vary in every direction).
  TopoDS_Face makeEllipsoid(const gp_Pnt& theCentre, const gp_XYZ& theRadii)
  {
    const int aNbU = 48, aNbV = 24;
    NCollection_Array1<gp_Pnt> aNodes(1, (aNbU + 1) * (aNbV + 1));
    for (int aV = 0; aV <= aNbV; ++aV)
    {
      for (int aU = 0; aU <= aNbU; ++aU)
      {
        const double aLon = 2.0 * M_PI * aU / aNbU, aLat = -M_PI / 2 + M_PI * aV / aNbV;
        const gp_XYZ aDir(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
        aNodes.SetValue(1 + aV * (aNbU + 1) + aU,
                        gp_Pnt(theCentre.XYZ() + gp_XYZ(aDir.X() * theRadii.X(), aDir.Y() * theRadii.Y(), aDir.Z() * theRadii.Z())));
      }
    }
    Poly_Array1OfTriangle aTris(1, aNbU * aNbV * 2);
    int aTri = 1;
    for (int aV = 0; aV < aNbV; ++aV)
    {
      for (int aU = 0; aU < aNbU; ++aU)
      {
        const int a00 = 1 + aV * (aNbU + 1) + aU, a01 = a00 + 1, a10 = a00 + aNbU + 1, a11 = a10 + 1;
        aTris.SetValue(aTri++, Poly_Triangle(a00, a01, a11));
        aTris.SetValue(aTri++, Poly_Triangle(a00, a11, a10));
      }
    }
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, new Poly_Triangulation(aNodes, aTris));
    return aFace;
  }

  struct PickScene
  {
    Viewer Gl;
    quorvane::handle<AIS_InteractiveContext> Context;

    PickScene()
    {
      Context = new AIS_InteractiveContext(Gl.V3dViewer);
      Context->SetPixelTolerance(0); // what is under the pixel only, as the rasteriser covers it
      const quorvane::handle<AIS_Shape> aShapes[2] = {
        new AIS_Shape(makeEllipsoid(gp_Pnt(10, -5, 3), gp_XYZ(60, 35, 25))),
        new AIS_Shape(makeEllipsoid(gp_Pnt(-70, 30, -20), gp_XYZ(20, 30, 45))) };
      for (const quorvane::handle<AIS_Shape>& aShape : aShapes)
      {
        Context->Display(aShape, AIS_Shaded, 0, Standard_False);
        // no margin around the triangles beyond the picked pixel itself
        Context->SetSelectionSensitivity(aShape, 0, 0);
      }
      const quorvane::handle<Graphic3d_Camera>& aCamera = Gl.View->Camera();
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
      Gl.View->SetProj(V3d_XposYnegZpos);
      Gl.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
      Gl.View->FitAll(0.01, Standard_False);
      aCamera->SetScale(aCamera->Scale() * 0.5); // the objects fill most of the view
      Gl.View->AutoZFit();
    }
  };
}

TEST(OpenGl_Picking, DrawnPixelsAgreeWithPickingOnASampledGrid)
{
  PickScene aScene;
  ASSERT_TRUE(aScene.Gl.IsValid());
  Image_PixMap anImage;
  ASSERT_TRUE(aScene.Gl.Dump(anImage));

  int aNbSamples = 0, aNbAgree = 0, aNbOnObject = 0;
  for (int aY = 4; aY < 240; aY += 8)
  {
    for (int aX = 4; aX < 320; aX += 8)
    {
      // picking takes (x, y) as a point between four pixel centres, drawing
      // covers pixels by their centres: the point is drawn when one of the
      // four pixels around it is
      bool isDrawn = false;
      for (int aCorner = 0; aCorner < 4; ++aCorner)
      {
        const Rgba aPix = PixelAt(anImage, aX - 1 + (aCorner & 1), aY - 1 + (aCorner >> 1));
        isDrawn = isDrawn || aPix.R + aPix.G + aPix.B > 0;
      }
      aScene.Context->MoveTo(aX, aY, aScene.Gl.View, Standard_False);
      const bool isPicked = aScene.Context->HasDetected();
      ++aNbSamples;

      aNbAgree += isDrawn == isPicked ? 1 : 0;
      aNbOnObject += isPicked ? 1 : 0;
    }
  }
  // enough of the grid on the objects for the comparison to mean something
  EXPECT_GT(aNbOnObject, aNbSamples / 3);
  EXPECT_GE(aNbAgree * 100, aNbSamples * 99) << aNbAgree << " of " << aNbSamples;
}

TEST(OpenGl_Picking, DepthDumpHoldsTheDepthOfPickedPoints)
{
  PickScene aScene;
  ASSERT_TRUE(aScene.Gl.IsValid());
  Image_PixMap aDepth;
  ASSERT_TRUE(aScene.Gl.Dump(aDepth, Graphic3d_BT_Depth));

  int aNbChecked = 0, aNbAgree = 0;
  for (int aY = 6; aY < 240; aY += 12)
  {
    for (int aX = 6; aX < 320; aX += 12)
    {
      // inside a surface, away from silhouettes and from where one object hides another
      float aMin = 1.0f, aMax = 0.0f;
      for (int aDy = -2; aDy <= 2; ++aDy)
      {
        for (int aDx = -2; aDx <= 2; ++aDx)
        {
          aMin = std::min(aMin, DepthAt(aDepth, aX + aDx, aY + aDy));
          aMax = std::max(aMax, DepthAt(aDepth, aX + aDx, aY + aDy));
        }
      }
      if (aMax >= 1.0f || aMax - aMin > 0.02f)
        continue;
      aScene.Context->MoveTo(aX, aY, aScene.Gl.View, Standard_False);
      if (!aScene.Context->HasDetected())
        continue;
      const gp_Pnt aPicked = aScene.Context->MainSelector()->PickedPoint(1);
      const gp_Pnt aNdc = aScene.Gl.View->Camera()->Project(aPicked);
      const double anExpected = aNdc.Z() * 0.5 + 0.5;
      // faces are pushed back by their polygon offset (the depth's change over a
      // pixel), and picking takes a pixel's corner where drawing takes its centre
      const double aSlope = std::max(std::abs(DepthAt(aDepth, aX + 1, aY) - DepthAt(aDepth, aX - 1, aY)),
                                     std::abs(DepthAt(aDepth, aX, aY + 1) - DepthAt(aDepth, aX, aY - 1)));
      ++aNbChecked;
      aNbAgree += std::abs(DepthAt(aDepth, aX, aY) - anExpected) <= 1.0e-4 + 1.5 * aSlope ? 1 : 0;
    }
  }
  EXPECT_GT(aNbChecked, 100);
  // a point pick may report the depth of a neighbouring triangle's edge
  // within its pixel-wide volume: rare, hence the margin
  EXPECT_GE(aNbAgree * 100, aNbChecked * 99) << aNbAgree << " of " << aNbChecked;
}
