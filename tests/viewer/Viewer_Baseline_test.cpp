// Pictures of the offscreen viewer, as batch images draw them, against their
// baselines: the seven display modes of a sample mesh, a box clipping with
// capping, the view cube, and measurement primitives over a model.

#include "VelkViewer_TestTools.h"
#include "Viewer_Baseline_TestTools.h"
#include "Viewer_Sample_TestTools.h"

#include <AnnMarkPrs.h>
#include <CafShapePrs.h>
#include <ClippingConfig.h>
#include <ShapePrimitive.h>
#include <SkyBoxPrs.h>
#include <VelkViewCube.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>

#include <Image_AlienPixMap.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
  constexpr int THE_WIDTH = 320;
  constexpr int THE_HEIGHT = 240;

  //! One picture: a name (the baseline's) and what to show in the viewer.
  struct BaselineRow
  {
    std::string Name;
    std::function<bool(VelkViewer&)> Show;
  };

  std::ostream& operator<<(std::ostream& theStream, const BaselineRow& theRow)
  {
    return theStream << theRow.Name;
  }

  //! The sample in display mode theMode, fitted in the isometric view, without indicator.
  bool showSample(VelkViewer& theViewer, const std::string& theSample, int theMode)
  {
    const quorvane::handle<ZelDocument> aDoc = Viewer_Sample_TestTools::ReadSample(theSample);
    if (aDoc.IsNull())
      return false;
    theViewer.Context()->SetDisplayMode(theMode, Standard_False);
    Viewer_Sample_TestTools::ShowLeaves(theViewer.Context(), aDoc);
    theViewer.setTrihedronVisible(VelkViewer::ViewCubeMode_None);
    theViewer.viewerUpdateTrihedron();
    theViewer.View()->SetProj(V3d_XposYnegZpos);
    theViewer.View()->FitAll(0.01, Standard_False);
    return true;
  }

  //! The sample smooth-shaded with the octant of its box nearest the eye cut away and capped.
  bool showBoxClipping(VelkViewer& theViewer)
  {
    // mesh parts are drawn closed (so that they can be capped) while capping is active
    theViewer.DefaultStyle()->SetCappingActive(true);
    if (!showSample(theViewer, "off/Wuson.off", CafShapePrs::DisplayMode_SmoothShaded))
      return false;
    const Bnd_Box aScene = theViewer.View()->View()->MinMaxValues(Standard_False);
    if (aScene.IsVoid())
      return false;
    const gp_Pnt aCentre((aScene.CornerMin().XYZ() + aScene.CornerMax().XYZ()) * 0.5);
    const quorvane::handle<ClippingConfig>& aConfig = theViewer.ClippingConfiguration();
    aConfig->SetSceneBndBox(aScene);
    aConfig->SetBoxClipping(true, aCentre,
                            gp_Pnt(aScene.CornerMax().X() + 1.0, aScene.CornerMin().Y() - 1.0, aScene.CornerMax().Z() + 1.0));
    aConfig->ApplyCappingMaterial(theViewer.DefaultStyle());
    theViewer.View()->SetClipPlanes(aConfig->ClipPlanes());
    return true;
  }

  //! The view cube alone, seen from an oblique side.
  bool showViewCube(VelkViewer& theViewer)
  {
    theViewer.setTrihedronVisible(VelkViewer::ViewCubeMode_ViewCube);
    theViewer.viewerUpdateTrihedron();
    theViewer.View()->SetProj(V3d_XposYnegZpos);
    return true;
  }

  //! The Wuson with measurement primitives over it: a point, a circle, a plane
  //! region and an edge, and the annotation mark.
  bool showPrimitives(VelkViewer& theViewer)
  {
    if (!showSample(theViewer, "off/Wuson.off", CafShapePrs::DisplayMode_SmoothShaded))
      return false;
    const Bnd_Box aScene = theViewer.View()->View()->MinMaxValues(Standard_False);
    if (aScene.IsVoid())
      return false;
    const gp_Pnt aMin = aScene.CornerMin(), aMax = aScene.CornerMax();
    const gp_Pnt aCentre((aMin.XYZ() + aMax.XYZ()) * 0.5);
    const double aSize = aMin.Distance(aMax);

    quorvane::handle<ShapePrimitive> aPoint = new ShapePrimitive();
    aPoint->SetPoint(aMax);
    quorvane::handle<ShapePrimitive> aCircle = new ShapePrimitive();
    aCircle->SetCircle(new Geom_Circle(gp_Ax2(aCentre, gp_Dir(0, 0, 1)), aSize * 0.25));
    quorvane::handle<ShapePrimitive> aPlane = new ShapePrimitive();
    aPlane->SetPlane(new Geom_Plane(gp_Ax3(aCentre, gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
    Bnd_Box aHalf;
    aHalf.Add(aMin);
    aHalf.Add(aCentre);
    aPlane->SetPlaneExtent(aHalf);
    quorvane::handle<ShapePrimitive> anEdge = new ShapePrimitive();
    anEdge->SetShape(BRepBuilderAPI_MakeEdge(aMin, gp_Pnt(aMax.X(), aMin.Y(), aMax.Z())).Edge());
    quorvane::handle<AnnMarkPrs> aMark = new AnnMarkPrs();
    aMark->SetPosition(aCentre);
    for (const quorvane::handle<AIS_InteractiveObject>& anObject :
         {quorvane::handle<AIS_InteractiveObject>(aPoint), quorvane::handle<AIS_InteractiveObject>(aCircle),
          quorvane::handle<AIS_InteractiveObject>(aPlane), quorvane::handle<AIS_InteractiveObject>(anEdge),
          quorvane::handle<AIS_InteractiveObject>(aMark)})
      theViewer.Context()->Display(anObject, 0, -1, Standard_False);
    return true;
  }

  std::vector<BaselineRow> baselineRows()
  {
    const struct
    {
      const char* Name;
      int Mode;
    } THE_MODES[] = {{"wireframe", CafShapePrs::DisplayMode_Wireframe},
                     {"hollow_mesh", CafShapePrs::DisplayMode_HollowMesh},
                     {"flat_shaded", CafShapePrs::DisplayMode_FlatShaded},
                     {"smooth_shaded", CafShapePrs::DisplayMode_SmoothShaded},
                     {"shaded_with_edges", CafShapePrs::DisplayMode_ShadedWithEdges},
                     {"mesh_edges", CafShapePrs::DisplayMode_MeshEdges},
                     {"shrinked", CafShapePrs::DisplayMode_Shrinked}};
    std::vector<BaselineRow> aRows;
    for (const auto& aMode : THE_MODES)
    {
      const int aModeValue = aMode.Mode;
      aRows.push_back({std::string("viewer_spider_") + aMode.Name, [aModeValue](VelkViewer& theViewer) {
                         return showSample(theViewer, "stl/Spider_binary.stl", aModeValue);
                       }});
    }
    aRows.push_back({"viewer_wuson_box_capping", showBoxClipping});
    aRows.push_back({"viewer_view_cube", showViewCube});
    aRows.push_back({"viewer_shape_primitives", showPrimitives});
    return aRows;
  }

  class ViewerBaselines : public ::testing::TestWithParam<BaselineRow>
  {
  };
} // namespace

TEST_P(ViewerBaselines, PictureMatches)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer());
                      ASSERT_TRUE(aViewer->initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT))));
  ASSERT_TRUE(GetParam().Show(*aViewer));
  Image_AlienPixMap anImage;
  ASSERT_TRUE(aViewer->View()->ToPixMap(anImage, THE_WIDTH, THE_HEIGHT));
  EXPECT_TRUE(Viewer_Baseline_TestTools::MatchesBaselineTwice(anImage, GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(ViewerBaselines, ViewerBaselines, ::testing::ValuesIn(baselineRows()),
                         [](const ::testing::TestParamInfo<BaselineRow>& theInfo) { return theInfo.param.Name; });
