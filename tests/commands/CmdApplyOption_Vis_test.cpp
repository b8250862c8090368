#include "CmdTestItem.h"
#include "../measure/PmiTestPresentations.h"

#include <CmdApplyOption.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>
#include <UnitsTools.h>
#include <VelkDynamicsWorld.h>

#include <CafShapePrs.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Interface_Static.hxx>

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

namespace
{
  //! The command's item with a PMI controller of its own.
  class VisTestItem : public CmdTest::CmdTestItem
  {
  public:
    quorvane::handle<PmiController> Pmi = new PmiController();

    quorvane::handle<PmiController> ItemPmiController() const override { return Pmi; }
  };

  void apply(VisTestItem& theItem, const QString& theId, const QVariant& theValue)
  {
    quorvane::handle<CmdApplyOption> aCmd =
      new CmdApplyOption(&theItem, theId, theValue, CmdApplyOption::OptionGroup_Visualization);
    aCmd->onVisOptionChanged();
  }

  struct VisCase
  {
    const char* Name;
    std::vector<std::pair<QString, QVariant>> Rows; //!< applied in order
    std::function<void(VisTestItem&)> Check;        //!< the viewer's state afterwards
    int Redraws;                                     //!< invalidateView calls; -1 not checked
    const char* Fail = nullptr;                      //!< the one fail message; null for none
  };

  class CmdApplyOptionVisTest : public ::testing::Test
  {
  public:
    void SetUp() override
    {
      myItem.reset(new VisTestItem());
      ASSERT_NE(myItem->Viewer.get(), nullptr) << "no offscreen OpenGL context";
    }

    VelkViewer& viewer() const { return *myItem->Viewer; }
    VelkDefaultStyle& style() const { return *myItem->Viewer->DefaultStyle(); }

    //! Runs each case on a fresh item; checks its state, redraws and messages.
    void runCases(const std::vector<VisCase>& theCases)
    {
      for (const VisCase& aCase : theCases)
      {
        SCOPED_TRACE(aCase.Name);
        SetUp();
        VelkViewer_TestTools::ScopedCollector aMessages;
        for (const auto& aRow : aCase.Rows)
          apply(*myItem, aRow.first, aRow.second);
        aCase.Check(*myItem);
        if (aCase.Redraws >= 0)
          EXPECT_EQ(myItem->calls("invalidateView"), aCase.Redraws);
        EXPECT_EQ(aMessages.CountGravity(Message_Fail), aCase.Fail != nullptr ? 1 : 0);
        for (const auto& anEntry : aMessages->Entries())
        {
          if (anEntry.Gravity == Message_Fail && aCase.Fail != nullptr)
            EXPECT_STREQ(anEntry.Text.ToCString(), aCase.Fail);
        }
      }
    }

    std::unique_ptr<VisTestItem> myItem;
  };

  //! Declares the document unit parameter when missing and sets it for the scope.
  struct ScopedDocumentUnit
  {
    LengthUnit Previous;
    explicit ScopedDocumentUnit(LengthUnit theUnit)
    {
      UnitsTools::DefineStaticUnitsOption("XSTEP", "xstep.quorvane.unit", LengthUnit_MM);
      Previous = UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
      UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", theUnit);
    }
    ~ScopedDocumentUnit() { UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", Previous); }
  };

  //! The visualization page over empty settings in a folder of its own.
  struct VisPage
  {
    QTemporaryDir Dir;
    PersistentSettings Settings;
    OptionListModelVisualization Page;
    explicit VisPage(const char* theName) : Settings("Quorvane", usePath(Dir) + theName), Page(&Settings) {}

    static QString usePath(const QTemporaryDir& theDir)
    {
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, theDir.path());
      return QString();
    }
  };

  //! A box presentation displayed in theItem's context.
  quorvane::handle<AIS_Shape> displayedBox(VisTestItem& theItem)
  {
    quorvane::handle<AIS_Shape> aPrs = new AIS_Shape(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape());
    theItem.Viewer->Context()->Display(aPrs, false);
    return aPrs;
  }
}

TEST_F(CmdApplyOptionVisTest, Lights)
{
  const double THE_TOL = 1.0e-3;
  runCases({
    {"ambient 0 switches it off", {{"ambientLightIntensity", 0}},
     [&](VisTestItem&) { EXPECT_FALSE(viewer().AmbientLight()->IsEnabled()); }, 1},
    {"ambient 70 decodes from sRGB", {{"ambientLightIntensity", 70}},
     [&](VisTestItem&) {
       EXPECT_TRUE(viewer().AmbientLight()->IsEnabled());
       EXPECT_NEAR(viewer().AmbientLight()->Intensity(), 0.448, THE_TOL);
     }, -1},
    {"ambient 100 is full", {{"ambientLightIntensity", 0}, {"ambientLightIntensity", 100}},
     [&](VisTestItem&) { EXPECT_NEAR(viewer().AmbientLight()->Intensity(), 1.0, 1e-6); }, 2},
    {"directional 1 is below the threshold", {{"directionalLightIntensity", 1}},
     [&](VisTestItem&) { EXPECT_FALSE(viewer().KeyLight()->IsEnabled()); }, 1},
    {"directional 3 is a dark grey", {{"directionalLightIntensity", 1}, {"directionalLightIntensity", 3}},
     [&](VisTestItem&) {
       EXPECT_TRUE(viewer().KeyLight()->IsEnabled());
       const Quantity_Color aColor = viewer().KeyLight()->Color();
       EXPECT_NEAR(aColor.Red(), 0.00232, 1e-5);
       EXPECT_NEAR(aColor.Green(), 0.00232, 1e-5);
       EXPECT_NEAR(aColor.Blue(), 0.00232, 1e-5);
     }, 2},
    {"PBR 0 switches it off", {{"directionalLightIntensityPBR", 0}},
     [&](VisTestItem&) { EXPECT_FALSE(viewer().PbrKeyLight()->IsEnabled()); }, 1},
    {"PBR 2 is not decoded", {{"directionalLightIntensityPBR", 0}, {"directionalLightIntensityPBR", 2}},
     [&](VisTestItem&) {
       EXPECT_TRUE(viewer().PbrKeyLight()->IsEnabled());
       EXPECT_NEAR(viewer().PbrKeyLight()->Intensity(), 2.0, 1e-6);
     }, 2},
    {"angles of both directional lights", {{"directionalLightTheta", -77}, {"directionalLightPhi", -153}},
     [&](VisTestItem&) {
       for (const quorvane::handle<Graphic3d_CLight>& aLight : {viewer().KeyLight(), viewer().PbrKeyLight()})
       {
         EXPECT_NEAR(aLight->Direction().X(), 0.102, THE_TOL);
         EXPECT_NEAR(aLight->Direction().Y(), -0.200, THE_TOL);
         EXPECT_NEAR(aLight->Direction().Z(), -0.974, THE_TOL);
       }
     }, -1},
    {"phi turned by 90 degrees", {{"directionalLightTheta", -77}, {"directionalLightPhi", -153}, {"directionalLightPhi", -63}},
     [&](VisTestItem&) {
       EXPECT_NEAR(viewer().PbrKeyLight()->Direction().X(), 0.200, THE_TOL);
       EXPECT_NEAR(viewer().PbrKeyLight()->Direction().Y(), 0.102, THE_TOL);
       EXPECT_NEAR(viewer().PbrKeyLight()->Direction().Z(), -0.974, THE_TOL);
       EXPECT_FLOAT_EQ(viewer().LightTheta(), -77.0f);
     }, -1},
    {"smoothing angle on the PBR light only", {{"directionalLightSmoothAngle", 30}},
     [&](VisTestItem&) { EXPECT_NEAR(viewer().PbrKeyLight()->Smoothness(), M_PI / 6.0, 1e-6); }, 1},
  });
}

// Applying every row at start must not redraw for values already in force.
TEST_F(CmdApplyOptionVisTest, EqualValuesChangeNothing)
{
  apply(*myItem, "ambientLightIntensity", 70);
  apply(*myItem, "directionalLightTheta", -77);
  apply(*myItem, "directionalLightPhi", -153);
  apply(*myItem, "isHeadLight", true);
  const int aRedraws = myItem->calls("invalidateView");
  const int anUpdates = myItem->calls("updateView");
  const std::pair<const char*, QVariant> THE_ROWS[] = {
    {"ambientLightIntensity", 70}, {"directionalLightTheta", -77}, {"directionalLightPhi", -153},
    {"isHeadLight", true},         {"antialiasingMode", 0},        {"supersamplingMode", 3},
    {"toEnableOit", false},        {"pathTracingMin", 1},          {"pathTracingMax", 1000},
    {"cullingFrustum2", 1},        {"isPerspective", false},       {"isClipPlaneVisible", true},
    {"stereoMode", 0},             {"pathTraceNbTiles", 256},      {"toDisablePhong", false}};
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.first);
    apply(*myItem, aRow.first, aRow.second);
    EXPECT_EQ(myItem->calls("invalidateView"), aRedraws);
    EXPECT_EQ(myItem->calls("updateView"), anUpdates);
  }
}

TEST_F(CmdApplyOptionVisTest, RenderingParameters)
{
  runCases({
    {"resolution scale by index", {{"supersamplingMode", 4}},
     [&](VisTestItem&) { EXPECT_FLOAT_EQ(style().RenderingParams().RenderResolutionScale, 1.5f); }, 1},
    {"resolution index outside the list", {{"supersamplingMode", 0}, {"supersamplingMode", 9}},
     [&](VisTestItem&) { EXPECT_FLOAT_EQ(style().RenderingParams().RenderResolutionScale, 1.0f); }, 2},
    {"samples by index", {{"antialiasingMode", 2}},
     [&](VisTestItem&) { EXPECT_EQ(style().RenderingParams().NbMsaaSamples, 4); }, 1},
    {"samples index outside the list", {{"antialiasingMode", 3}, {"antialiasingMode", 7}},
     [&](VisTestItem&) { EXPECT_EQ(style().RenderingParams().NbMsaaSamples, 0); }, 2},
    {"order-independent transparency reaches the view", {{"toEnableOit", true}},
     [&](VisTestItem&) {
       EXPECT_EQ(style().RenderingParams().TransparencyMethod, Graphic3d_RTM_BLEND_OIT);
       EXPECT_EQ(viewer().View()->RenderingParams().TransparencyMethod, Graphic3d_RTM_BLEND_OIT);
     }, 1},
    {"OIT depth factor in hundredths", {{"weightOitDepthFactor", 40}},
     [&](VisTestItem&) { EXPECT_FLOAT_EQ(viewer().View()->RenderingParams().OitDepthFactor, 0.4f); }, 1},
    {"frustum culling outside the list is on", {{"cullingFrustum2", 0}, {"cullingFrustum2", 7}},
     [&](VisTestItem&) {
       EXPECT_EQ(viewer().View()->RenderingParams().FrustumCullingState, Graphic3d_RenderingParams::FrustumCulling_On);
     }, 2},
    {"tile size 5 is 128", {{"pathTraceTileSize1", 5}},
     [&](VisTestItem&) {
       EXPECT_EQ(style().RenderingParams().RayTracingTileSize, 128);
       EXPECT_EQ(viewer().View()->RenderingParams().RayTracingTileSize, 128);
     }, 1},
    {"tile size 0 is 4", {{"pathTraceTileSize1", 0}},
     [&](VisTestItem&) { EXPECT_EQ(viewer().View()->RenderingParams().RayTracingTileSize, 4); }, 1},
    {"tile size clamped", {{"pathTraceTileSize1", 40}},
     [&](VisTestItem&) { EXPECT_EQ(style().RenderingParams().RayTracingTileSize, 4096); }, 1},
    {"ray-tracing switches reach the view", {{"isShadowRender", false}, {"raytracingDepth", 7}},
     [&](VisTestItem&) {
       EXPECT_FALSE(viewer().View()->RenderingParams().IsShadowEnabled);
       EXPECT_EQ(viewer().View()->RenderingParams().RaytracingDepth, 7);
     }, 2},
    {"path-tracing minimum compared with the minimum", {{"pathTracingMin", 1000}},
     [&](VisTestItem& theItem) {
       EXPECT_EQ(viewer().PathTracingMin(), 1000);
       EXPECT_EQ(theItem.calls("updateView"), 1);
     }, 0},
    {"reverse stereo in the style copy only", {{"stereoOutRev", true}},
     [&](VisTestItem&) {
       EXPECT_TRUE(style().RenderingParams().ToReverseStereo);
       EXPECT_FALSE(viewer().View()->RenderingParams().ToReverseStereo);
     }, 1},
    {"ray-tracing mode handed to the item", {{"raytracingRender", 2}},
     [&](VisTestItem& theItem) { EXPECT_EQ(theItem.RaytracingMode, 2); }, 0},
    {"navigation outside the list ignored", {{"navigateMode", 3}, {"navigateMode", -1}},
     [&](VisTestItem& theItem) { EXPECT_EQ(theItem.NavigationMode, -1); }, 0},
    {"walking handed to the item", {{"navigateMode", 2}},
     [&](VisTestItem& theItem) { EXPECT_EQ(theItem.NavigationMode, 2); }, 0},
  });
}

TEST_F(CmdApplyOptionVisTest, CameraAndStereo)
{
  runCases({
    {"eye distance and focus without stereo", {{"stereoCamIOD", 30}, {"stereoCamZFocus", 50}},
     [&](VisTestItem&) {
       EXPECT_NEAR(viewer().StereoIOD(), 0.097, 1e-9);
       EXPECT_NEAR(viewer().StereoFocus(), 1.5, 1e-9);
     }, 0},
    {"eye distance bounds", {{"stereoCamIOD", 1}, {"stereoCamZFocus", 100}},
     [&](VisTestItem&) {
       EXPECT_NEAR(viewer().StereoIOD(), 0.0129, 1e-9);
       EXPECT_NEAR(viewer().StereoFocus(), 2.5, 1e-9);
     }, 0},
    {"stereo on leaves the orthographic projection", {{"stereoMode", 2}},
     [&](VisTestItem&) {
       EXPECT_EQ(viewer().StereoMode(), 2);
       EXPECT_FALSE(viewer().IsOrthographic());
     }, 1},
    {"eye distance redraws while stereo is on", {{"stereoMode", 4}, {"stereoCamIOD", 60}},
     [&](VisTestItem&) { EXPECT_NEAR(viewer().StereoIOD(), 0.184, 1e-9); }, 2},
    {"perspective and field of view", {{"isPerspective", true}, {"fieldOfView", 45}},
     [&](VisTestItem&) {
       EXPECT_FALSE(viewer().IsOrthographic());
       EXPECT_EQ(viewer().FieldOfView(), 45);
     }, 1},
  });
}

// Quad buffer without stereo buffers is stored all the same, with the message
// of a program started without a stereo format.
TEST_F(CmdApplyOptionVisTest, QuadBufferWithoutStereoBuffers)
{
  QQuickWindow aWindow;
  myItem->Quick.setParentItem(aWindow.contentItem());
  VelkViewer_TestTools::ScopedCollector aMessages;
  apply(*myItem, "stereoMode", 9);
  EXPECT_EQ(viewer().StereoMode(), 9);
  EXPECT_EQ(1, aMessages->Count("The program should be restarted to activate stereo"));

  apply(*myItem, "stereoMode", 0);
  QSurfaceFormat aFormat = aWindow.requestedFormat();
  aFormat.setOption(QSurfaceFormat::StereoBuffers);
  aWindow.setFormat(aFormat);
  apply(*myItem, "stereoMode", 9);
  EXPECT_EQ(1, aMessages->Count("System does not support OpenGL QuadBuffer!"));
  myItem->Quick.setParentItem(nullptr);
}

// A stereo mode makes the published page's "isPerspective" row true.
TEST_F(CmdApplyOptionVisTest, StereoTurnsThePerspectiveRowOn)
{
  VisPage aVis("zelvora_vis_stereo");
  OptionListModelVisualization& aPage = aVis.Page;
  PersistentSettings& aSettings = aVis.Settings;
  QQmlEngine anEngine;
  anEngine.rootContext()->setContextProperty(OptionListModelVisualization::THE_PROPERTY_NAME, &aPage);
  QQmlEngine::setContextForObject(&myItem->Quick, anEngine.rootContext());
  ASSERT_FALSE(aPage.getOptionValue("isPerspective").toBool());

  apply(*myItem, "stereoMode", 2);
  EXPECT_TRUE(aPage.getOptionValue("isPerspective").toBool());
  EXPECT_TRUE(aSettings.value(PersistentSettings::Storage_Local, "isPerspective").toBool());
  EXPECT_FALSE(viewer().IsOrthographic());
}

// Every row of the page, at its value over empty settings, is one the branch
// knows: applying them all reports nothing and leaves the state the page
// describes.
TEST_F(CmdApplyOptionVisTest, EveryRowOfThePageIsHandled)
{
  VisPage aVis("zelvora_vis_all_rows");
  OptionListModelVisualization& aPage = aVis.Page;
  VelkViewer_TestTools::ScopedCollector aMessages;
  int aNbApplied = 0;
  for (int aRow = 0; aRow < aPage.rowCount(); ++aRow)
  {
    const QModelIndex anIndex = aPage.index(aRow, 0);
    if (aPage.data(anIndex, OptionListModel::CtrlRole).toString() == "group")
      continue;
    apply(*myItem, aPage.data(anIndex, OptionListModel::IDRole).toString(), aPage.data(anIndex, OptionListModel::ValueRole));
    ++aNbApplied;
  }
  EXPECT_EQ(aNbApplied, 84);
  EXPECT_EQ(aMessages->Count("Unhandled"), 0);
  // the capping hatch is the one other message, while the images are not compiled in
  EXPECT_EQ(aMessages.CountGravity(Message_Fail), QFile::exists(":/images/hatch.png") ? 0 : 1);

  EXPECT_NEAR(viewer().AmbientLight()->Intensity(), 0.448, 1e-3);
  EXPECT_NEAR(viewer().KeyLight()->Color().Red(), 0.604, 1e-3);
  EXPECT_NEAR(viewer().KeyLight()->Direction().Z(), -0.974, 1e-3);
  EXPECT_EQ(style().MaterialsMode(), 7);
  EXPECT_EQ(style().RenderingParams().RayTracingTileSize, 32);
  EXPECT_NEAR(style().MeshParameters().MinSize, 0.1 * UnitsTools::UnitsScaleFactor(LengthUnit_MM,
                                                  UnitsTools::StaticOptionUnits("xstep.quorvane.unit")), 1e-12);
  EXPECT_DOUBLE_EQ(myItem->Pmi->myTextHeight, 16.0);
  EXPECT_DOUBLE_EQ(myItem->Pmi->myArrowLength, 7.0);
  EXPECT_TRUE(myItem->Pmi->myShowDimensions);
  EXPECT_TRUE(myItem->Pmi->myShowSections);
  EXPECT_FALSE(myItem->Pmi->myHasNoteBorder);
}

TEST_F(CmdApplyOptionVisTest, Meshing)
{
  const double THE_DEG = M_PI / 180.0;
  runCases({
    {"very high quality", {{"meshQuality", 4}},
     [&](VisTestItem& theItem) {
       EXPECT_EQ(theItem.MeshQuality, 4);
       EXPECT_EQ(style().TypeOfDeflection(), Aspect_TOD_RELATIVE);
       EXPECT_DOUBLE_EQ(style().DeviationCoefficient(), 0.00001);
       EXPECT_NEAR(style().HLRAngle(), 10.0 * THE_DEG, 1e-12);
     }, 0},
    {"very rough quality", {{"meshQuality", 0}},
     [&](VisTestItem&) {
       EXPECT_DOUBLE_EQ(style().DeviationCoefficient(), 0.1);
       EXPECT_NEAR(style().HLRAngle(), 30.0 * THE_DEG, 1e-12);
     }, 0},
    {"a level outside 0..4 is refused before it is stored", {{"meshQuality", 4}, {"meshQuality", 7}},
     [&](VisTestItem& theItem) {
       EXPECT_EQ(theItem.MeshQuality, 4);
       EXPECT_DOUBLE_EQ(style().DeviationCoefficient(), 0.00001);
     }, 0, "Internal Error in CmdApplyOption::SetMeshQuality()!"},
    {"mesher switches", {{"isMesherInParallel", false}, {"toForceFaceDeflection", true}},
     [&](VisTestItem&) {
       EXPECT_FALSE(style().MeshParameters().InParallel);
       EXPECT_TRUE(style().MeshParameters().ForceFaceDeflection);
     }, 0},
  });
}

TEST_F(CmdApplyOptionVisTest, MinimumMeshSizeInTheDocumentUnit)
{
  struct Case
  {
    const char* Name;
    LengthUnit Unit;
    int Index;
    double Size;
  };
  const Case THE_CASES[] = {
    {"0.1 mm in millimetres", LengthUnit_MM, 3, 0.1},
    {"0.1 mm in metres", LengthUnit_M, 3, 0.0001},
    {"100 mm in inches", LengthUnit_INCH, 0, 100.0 / 25.4},
    {"no limit in metres", LengthUnit_M, 6, 1.0e-7},
    {"an index outside the list", LengthUnit_MM, 12, 1.0e-7},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ScopedDocumentUnit aUnit(aCase.Unit);
    apply(*myItem, "mesherMinSize", aCase.Index);
    EXPECT_EQ(myItem->MinSizeIndex, aCase.Index);
    EXPECT_NEAR(style().MeshParameters().MinSize, aCase.Size, aCase.Size * 1e-9);
  }
}

TEST_F(CmdApplyOptionVisTest, StyleAndDynamics)
{
  runCases({
    {"free-node scale below 1 is refused", {{"freeNodesScale1", 3}, {"freeNodesScale1", 0}},
     [&](VisTestItem&) { EXPECT_FLOAT_EQ(style().ShadingAspect()->Aspect()->MarkerScale(), 3.0f); }, -1,
     "Bad value for MarkerScale 0"},
    {"free-node style outside the list ignored", {{"freeNodesStyle1", 1}, {"freeNodesStyle1", 5}},
     [&](VisTestItem&) { EXPECT_EQ(style().FreeNodesStyle(), VelkDefaultStyle::MarkerStyle_Plus); }, -1},
    {"mesh-edge width 0 becomes half a pixel", {{"meshEdgesWidth", 0}},
     [&](VisTestItem&) { EXPECT_FLOAT_EQ(style().MeshEdgesWidth(), 0.5f); }, 0},
    {"collision shapes 2 and 3 stored like 0 and 1", {{"collisionStaticShape", 2}},
     [&](VisTestItem&) { EXPECT_EQ(style().StaticCollShape(), VelkDefaultStyle::CollShape_ConvexHull); }, 0},
    {"collision shape outside the list ignored", {{"collisionStaticShape", 0}, {"collisionStaticShape", 4}},
     [&](VisTestItem&) { EXPECT_EQ(style().StaticCollShape(), VelkDefaultStyle::CollShape_AABB); }, 0},
    {"constraints kept apart", {{"dynObjectPitchConstraint", 40}, {"dynObjectRollConstraint", -1}},
     [&](VisTestItem&) {
       EXPECT_EQ(style().YawConstraint(), -1);
       EXPECT_EQ(style().PitchConstraint(), 40);
       EXPECT_EQ(style().RollConstraint(), -1);
     }, 0},
    {"grouping limits reach the context", {{"maxTrisInPart", 1234}, {"toUseCell3dLayers", false}},
     [&](VisTestItem&) {
       EXPECT_EQ(viewer().MaxTrisInPart(), 1234);
       EXPECT_EQ(viewer().Context()->MaxTrisInPart(), 1234);
       EXPECT_FALSE(viewer().Context()->ToUseCell3dLayers());
     }, 0},
    {"walker size in centimetres", {{"firstPersonHeight", 120}, {"firstPersonStepHeight", 20}},
     [&](VisTestItem&) {
       EXPECT_FLOAT_EQ(style().FirstPersonHeight(), 1.2f);
       const quorvane::handle<VelkDynamicsWorld>& aWorld = viewer().Context()->DynamicsWorld();
       EXPECT_NEAR(aWorld->Character()->Height(), 1.2, 1e-6);
       EXPECT_NEAR(aWorld->Character()->StepHeight(), 0.2, 1e-6);
     }, 0},
    {"capping off and on without a clipping plane", {{"isCappingOn", false}, {"materials", 25}, {"isCappingOn", true}},
     [&](VisTestItem& theItem) {
       EXPECT_TRUE(style().CappingPlane()->IsCapping());
       EXPECT_EQ(style().MaterialsMode(), 25);
       // the dark-green glass on the style's faces and on the capping
       const Quantity_Color aColor = style().ShadingAspect()->Material(Aspect_TOFM_FRONT_SIDE).Color();
       EXPECT_NEAR(aColor.Red(), 0.45, 1e-3);
       EXPECT_NEAR(style().CappingPlane()->CappingMaterial().Color().Green(), 0.4, 1e-3);
       EXPECT_EQ(theItem.Refreshes, 0);
     }, 0},
    {"global capping material", {{"isCappingGlobalMaterial", true}},
     [&](VisTestItem&) { EXPECT_FALSE(style().CappingPlane()->ToUseObjectMaterial()); }, -1},
    {"clipping plane hidden", {{"isClipPlaneVisible", false}},
     [&](VisTestItem&) { EXPECT_TRUE(viewer().ClippingPresentation()->myToHide); }, 1},
  });
}

// The hatch comes from the compiled-in images; without them the capping stays
// bare with the message.
TEST_F(CmdApplyOptionVisTest, CappingHatch)
{
  VelkViewer_TestTools::ScopedCollector aMessages;
  apply(*myItem, "isCappingWithTexture", true);
  const quorvane::handle<Graphic3d_ClipPlane>& aPlane = style().CappingPlane();
  if (QFile::exists(":/images/hatch.png"))
  {
    ASSERT_FALSE(aPlane->CappingTexture().IsNull());
    EXPECT_TRUE(aPlane->CappingTexture()->GetParams()->IsModulate());
    EXPECT_EQ(myItem->calls("invalidateView"), 1);
    apply(*myItem, "isCappingWithTexture", false);
    EXPECT_TRUE(aPlane->CappingTexture().IsNull());
    EXPECT_EQ(myItem->calls("invalidateView"), 2);
  }
  else
  {
    EXPECT_TRUE(aPlane->CappingTexture().IsNull());
    EXPECT_EQ(1, aMessages->Count("Internal Error. hatch.png is not found!"));
    EXPECT_EQ(myItem->calls("invalidateView"), 0);
  }
}

TEST_F(CmdApplyOptionVisTest, UnknownIdIsReported)
{
  VelkViewer_TestTools::ScopedCollector aMessages;
  apply(*myItem, "notAnOption", 1);
  EXPECT_EQ(1, aMessages->Count("Internal Error. Unhandled visualization option \nnotAnOption"));
  EXPECT_EQ(myItem->calls("invalidateView"), 0);

  quorvane::handle<CmdApplyOption> aCmd =
    new CmdApplyOption(myItem.get(), "notAnOption", 1, CmdApplyOption::OptionGroup_Visualization);
  EXPECT_FALSE(aCmd->onPmiOptionChanged());
}

TEST_F(CmdApplyOptionVisTest, PmiShowSwitches)
{
  PmiController& aPmi = *myItem->Pmi;
  aPmi.myShowSections = true;
  quorvane::handle<AIS_Shape> aSection = displayedBox(*myItem);
  aPmi.myTempObjects.Add(aSection);
  quorvane::handle<Tavrix_Info> aNote = PmiTest::Note("0:1:9:1", "note");
  aPmi.myNotes.Add("0:1:9:1", aNote);

  apply(*myItem, "tavrixToShowSections", false);
  EXPECT_FALSE(aPmi.myShowSections);
  EXPECT_FALSE(viewer().Context()->IsDisplayed(aSection));
  // the other kinds are left as they were
  EXPECT_FALSE(aPmi.myShowNotes);
  EXPECT_TRUE(aPmi.myShowTags);
  EXPECT_FALSE(viewer().Context()->IsDisplayed(aNote));

  apply(*myItem, "tavrixToShowNotes", true);
  EXPECT_TRUE(aPmi.myShowNotes);
  EXPECT_TRUE(viewer().Context()->IsDisplayed(aNote));
  EXPECT_FALSE(viewer().Context()->IsDisplayed(aSection));
}

TEST_F(CmdApplyOptionVisTest, PmiStyleValues)
{
  PmiController& aPmi = *myItem->Pmi;
  quorvane::handle<Tavrix_Dimension> aDimension = PmiTest::Dimension("0:1:4:1");
  viewer().Context()->Display(aDimension, false);
  aPmi.myDimensions.Add("0:1:4:1", aDimension);

  apply(*myItem, "tavrixTextHeight", 16.0);
  EXPECT_DOUBLE_EQ(aPmi.myTextHeight, 16.0);
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->TextAspect()->Height(), 16.0);
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  apply(*myItem, "tavrixTextHeight", 16.00000005);
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  apply(*myItem, "tavrixTextHeight", 17);
  EXPECT_DOUBLE_EQ(aPmi.TextDrawer()->TextAspect()->Height(), 17.0);
  EXPECT_EQ(myItem->calls("invalidateView"), 2);

  apply(*myItem, "tavrixArrowLength", 9);
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->ArrowAspect()->Length(), 9.0);
  // notes share the arrows
  EXPECT_DOUBLE_EQ(aPmi.TextDrawer()->ArrowAspect()->Length(), 9.0);
  EXPECT_EQ(myItem->calls("invalidateView"), 3);

  // no tessellated shapes: stored, nothing to redraw
  apply(*myItem, "tavrixTessLineWidth", 2);
  EXPECT_DOUBLE_EQ(aPmi.myTessLineWidth, 2.0);
  EXPECT_DOUBLE_EQ(aPmi.myPmiDrawer->WireAspect()->Aspect()->Width(), 2.0);
  EXPECT_EQ(myItem->calls("invalidateView"), 3);

  // no notes: the border is stored without a redraw
  apply(*myItem, "tavrixIsNoteBorder", false);
  EXPECT_FALSE(aPmi.myHasNoteBorder);
  EXPECT_EQ(myItem->calls("invalidateView"), 3);
}

// Changes the render thread reads while drawing are made under the item's
// lock; flags read between frames are not.
TEST_F(CmdApplyOptionVisTest, LockHeldWhereTheRenderThreadReads)
{
  apply(*myItem, "ambientLightIntensity", 0);
  apply(*myItem, "supersamplingMode", 5);
  apply(*myItem, "isClipPlaneVisible", false);
  EXPECT_EQ(myItem->calls("invalidateView"), 3);
  EXPECT_EQ(myItem->callsLocked("invalidateView"), 3);

  apply(*myItem, "pathTracingMax", 10);
  apply(*myItem, "toDisablePhong", true);
  EXPECT_EQ(myItem->calls("updateView"), 2);
  EXPECT_EQ(myItem->callsLocked("updateView"), 0);
}

// With a clipping plane, capping changes redraw the view.
TEST_F(CmdApplyOptionVisTest, CappingRedrawsWithAClippingPlane)
{
  viewer().ClippingConfiguration()->SetNbPlanes(1, false);
  ASSERT_FALSE(viewer().ClippingConfiguration()->ClipPlanes()->IsEmpty());
  apply(*myItem, "isCappingOn", false);
  EXPECT_FALSE(style().CappingPlane()->IsCapping());
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  apply(*myItem, "isCappingOn", false);
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  EXPECT_EQ(myItem->Refreshes, 0);
  EXPECT_FLOAT_EQ(style().ShadingAspect()->Material().Transparency(), 0.0f);

  // a model hidden behind the capping: fully transparent, presentations refreshed
  style().SetHideModelWhenClipping(true);
  apply(*myItem, "isCappingOn", true);
  EXPECT_EQ(myItem->calls("invalidateView"), 2);
  EXPECT_EQ(myItem->Refreshes, 1);
  EXPECT_FLOAT_EQ(style().ShadingAspect()->Material().Transparency(), 1.0f);
  EXPECT_FLOAT_EQ(style().CappingPlane()->CappingMaterial().Transparency(), 0.0f);
  apply(*myItem, "isCappingOn", false);
  EXPECT_FLOAT_EQ(style().ShadingAspect()->Material().Transparency(), 0.0f);
}

// Isolines recompute the shape presentations only, and redraw when there is one.
TEST_F(CmdApplyOptionVisTest, IsolinesRecomputeShapePresentations)
{
  displayedBox(*myItem);
  apply(*myItem, "isoOnMesh", true);
  EXPECT_TRUE(style().IsoOnTriangulation());
  EXPECT_EQ(myItem->calls("invalidateView"), 0);

  quorvane::handle<CafShapePrs> aPrs = new CafShapePrs(CafShapeStyle(), VelkPrsDataSource_Mesh, 1);
  aPrs->Attributes()->SetLink(viewer().Context()->DefaultDrawer());
  aPrs->AddEntity(VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(0.0, 0.0, 0.0), 1.0));
  viewer().Context()->Display(aPrs, 0, -1, false);
  apply(*myItem, "isoOnMesh", false);
  EXPECT_FALSE(style().IsoOnTriangulation());
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  EXPECT_EQ(myItem->callsLocked("invalidateView"), 1);
}
