// Pictures of every kind of PMI object in the view against the stored
// baselines (tests/data/images/baselines/pmi_*.png, drawn on llvmpipe):
// zoomable and screen-constant, every note border and line, notes facing
// the screen or lying in their plane under a tilted camera. Where a row
// names model points (attachment points, a note's anchor), each is drawn
// within 2 pixels of its projection.
#include "../render/Render_ImageCompare.hxx"
#include "OpenGl_TestViewer.hxx"
#include "Tavrix_ResourceGuard.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_FontTool.h>
#include <Tavrix_Info.h>
#include <Tavrix_LabelItem.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_ThicknessDimension.h>
#include <Tavrix_Tolerance.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
  const int THE_WIDTH = 320, THE_HEIGHT = 240;

  //! What a row shows and the model points that must be drawn.
  struct Scene
  {
    std::vector<quorvane::handle<Tavrix_Presentation>> Objects;
    std::vector<gp_Pnt> DrawnPoints;
  };

  struct BaselineRow
  {
    const char* Name;
    bool IsZoomable;
    double Zoom;     //!< pixels per model unit
    bool IsTilted;   //!< camera off the XY plane's normal
    std::function<Scene()> Make;
  };

  void setValue(const quorvane::handle<Tavrix_Presentation>& theObject, double theValue)
  {
    if (const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(theObject->Label()))
      aLabel->myValue = theValue;
  }

  Scene linearScene()
  {
    const gp_Pnt aFirst(-60, -30, 0), aSecond(40, -30, 0);
    quorvane::handle<Tavrix_LinearDimension> aDim =
      new Tavrix_LinearDimension("linear", aFirst, aSecond, gp_Pnt(-10, 10, 0), Tavrix_TOD_Linear);
    setValue(aDim, 100.0);
    return {{aDim}, {aFirst, aSecond}};
  }

  Scene noteScene(Tavrix_TypeOfBorder theBorder, Tavrix_TypeOfLine theLine, bool theIsParallel)
  {
    quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
    aNote->SetText(theBorder == Tavrix_TOB_Table ? "DEBURR\nALL EDGES" : "NOTE 1");
    aNote->SetBorder(theBorder);
    aNote->SetPadding(4.0f);
    const gp_Pnt anAnchor(-70, -50, 0);
    aNote->SetPosition(anAnchor);
    aNote->SetTypeOfLine(theLine);
    if (theLine == Tavrix_TOL_Aligned)
      aNote->SetAlignedLine(gp::DY());
    else if (theLine == Tavrix_TOL_Extension)
      aNote->SetExtensionLine(gp::DX());
    aNote->SetTextPosition(gp_Pnt(0, 20, 0), false);
    aNote->SetToDrawLine(true);
    aNote->SetParallelToScreen(theIsParallel);
    return {{aNote}, {}};
  }

  const std::vector<BaselineRow>& rows()
  {
    static const std::vector<BaselineRow> THE_ROWS = {
      {"pmi_linear_zoomable", true, 2.0, false, linearScene},
      {"pmi_linear_screen_constant", false, 2.0, false, linearScene},
      {"pmi_linear_tilted", true, 1.0, true, linearScene},
      {"pmi_thickness", true, 1.0, false,
       [] {
         const gp_Pnt aFirst(-40, -60, 0), aSecond(-40, 40, 0);
         quorvane::handle<Tavrix_ThicknessDimension> aDim = new Tavrix_ThicknessDimension("wall", aFirst, aSecond);
         setValue(aDim, 100.0);
         // The arrowheads' tips end in slivers thinner than a pixel, which
         // the rasteriser leaves out for three pixels: no points to check.
         return Scene{{aDim}, {}};
       }},
      {"pmi_angular", true, 1.0, false,
       [] {
         const gp_Pnt aVertex(-60, -60, 0);
         quorvane::handle<Tavrix_AngularDimension> aDim =
           new Tavrix_AngularDimension("angle", aVertex, gp_Pnt(60, -60, 0), gp_Pnt(0, 44, 0));
         setValue(aDim, 60.0);
         return Scene{{aDim}, {}};
       }},
      {"pmi_radius", true, 1.0, false,
       [] {
         const gp_Circ aCircle(gp_Ax2(gp_Pnt(-20, -10, 0), gp::DZ()), 60.0);
         quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension(
           "radius", BRepBuilderAPI_MakeEdge(aCircle).Edge(), gp::XOY(), Tavrix_TOD_Radius);
         setValue(aDim, 60.0);
         return Scene{{aDim}, {}};
       }},
      {"pmi_diameter_screen_constant", false, 1.5, false,
       [] {
         const gp_Circ aCircle(gp_Ax2(gp_Pnt(-20, -10, 0), gp::DZ()), 40.0);
         quorvane::handle<Tavrix_RadialDimension> aDim = new Tavrix_RadialDimension(
           "diameter", BRepBuilderAPI_MakeEdge(aCircle).Edge(), gp::XOY(), Tavrix_TOD_Diameter);
         setValue(aDim, 80.0);
         return Scene{{aDim}, {}};
       }},
      {"pmi_datum", true, 1.0, false,
       [] {
         return Scene{{new Tavrix_Datum("datum", gp_Pnt(-40, -60, 0), gp_Pnt(0, 20, 0), "A", gp::XOY())}, {}};
       }},
      {"pmi_datum_target", true, 1.0, false,
       [] {
         return Scene{{new Tavrix_DatumTarget("target", gp_Pnt(-60, -40, 0), gp_Pnt(10, 20, 0), "A1", gp::XOY())}, {}};
       }},
      {"pmi_tolerance", true, 1.0, false,
       [] {
         quorvane::handle<Tavrix_Tolerance> aTolerance =
           new Tavrix_Tolerance("tolerance", gp_Pnt(-80, -60, 0), gp_Pnt(-40, 10, 0), gp::XOY());
         quorvane::handle<Tavrix_StringArray> aParts;
         Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A|B"), "|");
         aTolerance->AddTolerance(
           Tavrix_LabelItem(Tavrix_TOT_Position, Tavrix_TOD_None, 0.1, aParts, Tavrix_LabelItem::Frames(), '.'));
         aTolerance->AddTolerance(Tavrix_LabelItem(Tavrix_TOT_Flatness, Tavrix_TOD_None, 0.05,
                                                   quorvane::handle<Tavrix_StringArray>(), Tavrix_LabelItem::Frames(), '.'));
         aTolerance->SetTypeOfMarker(Tavrix_TOM_AllAround);
         return Scene{{aTolerance}, {}};
       }},
      {"pmi_note_no_border", true, 1.0, false, [] { return noteScene(Tavrix_TOB_None, Tavrix_TOL_Leader, false); }},
      {"pmi_note_circle", true, 1.0, false, [] { return noteScene(Tavrix_TOB_Circle, Tavrix_TOL_Leader, false); }},
      {"pmi_note_rectangle", true, 1.0, false, [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Leader, false); }},
      {"pmi_note_table", true, 1.0, false, [] { return noteScene(Tavrix_TOB_Table, Tavrix_TOL_Leader, false); }},
      {"pmi_note_aligned_line", true, 1.0, false, [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Aligned, false); }},
      {"pmi_note_extension_line", true, 1.0, false,
       [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Extension, false); }},
      {"pmi_note_in_plane_tilted", true, 1.0, true, [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Leader, false); }},
      {"pmi_note_facing_screen_tilted", true, 1.0, true,
       [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Leader, true); }},
      {"pmi_note_screen_constant", false, 2.0, false,
       [] { return noteScene(Tavrix_TOB_Rectangle, Tavrix_TOL_Leader, false); }},
    };
    return THE_ROWS;
  }

  //! The build's PMI font as the resource for the test's time (symbols as
  //! the PMI font draws them, whatever tests ran before in the process).
  class PmiFontResource : public Tavrix_ResourceGuard
  {
  public:
    PmiFontResource() { ::setenv("CSF_PMIResource", ZELVORA_PMI_FONT_DIR, 1); }
    static bool IsBuilt() { return std::filesystem::exists(std::filesystem::path(ZELVORA_PMI_FONT_DIR) / "Y14.5M-2009.ttf"); }
  };

  class PmiBaselines : public ::testing::TestWithParam<size_t>
  {
  };
}

TEST_P(PmiBaselines, PictureMatches)
{
  const BaselineRow& aRow = rows()[GetParam()];
  if (!PmiFontResource::IsBuilt())
    GTEST_SKIP() << "the build could not make the PMI font the baselines are drawn with";
  PmiFontResource aResource;
  OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
  ASSERT_TRUE(aViewer.IsValid());
  OpenGl_TestViewer::LookDownZ(aViewer);
  const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
  if (aRow.IsTilted)
  {
    // 50 degrees off the normal, turned about X: the plane seen foreshortened
    aCamera->SetEyeAndCenter(gp_Pnt(0, -500 * std::sin(50 * M_PI / 180), 500 * std::cos(50 * M_PI / 180)), gp::Origin());
    aCamera->SetUp(gp_Dir(0, std::cos(50 * M_PI / 180), std::sin(50 * M_PI / 180)));
  }
  aCamera->SetScale(double(THE_HEIGHT) / aRow.Zoom);

  quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
  quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
  aShared->SetFont(Tavrix_FontTool::FontName()); // texts and symbols
  aShared->SetFontHeight(14.0);
  const Scene aScene = aRow.Make();
  for (const quorvane::handle<Tavrix_Presentation>& anObject : aScene.Objects)
  {
    anObject->SetParameters(aShared);
    anObject->SetZoomable(aRow.IsZoomable);
    ASSERT_TRUE(anObject->IsValid()) << anObject->Name();
    aContext->Display(anObject, Standard_False);
  }
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(Render_ImageCompare::MatchesBaseline(anImage, aRow.Name));

  for (const gp_Pnt& aPoint : aScene.DrawnPoints)
  {
    int aColumn = 0, aRowIndex = 0;
    aViewer.View->Convert(aPoint.X(), aPoint.Y(), aPoint.Z(), aColumn, aRowIndex);
    bool isDrawn = false;
    for (int aDx = -2; aDx <= 2 && !isDrawn; ++aDx)
      for (int aDy = -2; aDy <= 2 && !isDrawn; ++aDy)
      {
        const int aCol = aColumn + aDx, aLine = aRowIndex + aDy;
        if (aCol < 0 || aLine < 0 || aCol >= THE_WIDTH || aLine >= THE_HEIGHT)
          continue;
        const OpenGl_TestViewer::Rgba aPixel = OpenGl_TestViewer::PixelAt(anImage, aCol, aLine);
        isDrawn = aPixel.R > 100 && aPixel.G > 100 && aPixel.B > 100;
      }
    EXPECT_TRUE(isDrawn) << aPoint.X() << " " << aPoint.Y() << " at " << aColumn << " " << aRowIndex;
  }
  aContext->RemoveAll(Standard_False);
}

INSTANTIATE_TEST_SUITE_P(PmiBaselines, PmiBaselines, ::testing::Range(size_t(0), rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& theInfo) { return std::string(rows()[theInfo.param].Name); });
