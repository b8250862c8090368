// The general branch on the viewer's state, without drawing: what each row
// sets, values outside the ranges ignored, redraws and window updates only
// for a real change and under the item's lock, and the rows that reach the
// language, the models, the toolbar theme and the window.

#include "OptionCmdTestTools.h"

#include <DisplayModel.h>
#include <FileProperties.h>
#include <FilePropertiesModel.h>
#include <LangController.h>
#include <TreeModel.h>
#include <VelkTrihedron.h>
#include <VelkViewCube.h>

#include <Graphic3d_ZLayerId.hxx>

#include <QColor>
#include <QQuickWindow>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace OptionCmdTest;

namespace
{
  struct CmdApplyOptionGeneralTest : public ::testing::Test
  {
    void SetUp() override
    {
      myItem.reset(new CmdTest::CmdTestItem(true));
      ASSERT_NE(myItem->Viewer.get(), nullptr) << "no offscreen OpenGL context";
    }

    VelkViewer& viewer() const { return *myItem->Viewer; }
    Graphic3d_RenderingParams& stats() const { return viewer().DefaultStyle()->ChangeRenderingParams(); }

    int run(const char* theId, const QVariant& theValue)
    {
      return apply(*myItem, theId, theValue, CmdApplyOption::OptionGroup_General);
    }

    std::unique_ptr<CmdTest::CmdTestItem> myItem;
  };

  //! Values applied in turn, then what the state reads.
  struct StateCase
  {
    const char* Name;
    const char* Id;
    std::vector<QVariant> Values;
    std::function<double(VelkViewer&, CmdTest::CmdTestItem&)> Read;
    double Expected;
  };

  double highlightLayer(const quorvane::handle<VelkHighlightStyle>& theStyle)
  {
    return double(theStyle->ZLayer());
  }
}

namespace
{
  //! The rows, each applied to a fresh item.
  std::vector<StateCase> stateCases()
  {
    using V = VelkViewer;
    using I = CmdTest::CmdTestItem;
    return {
      {"background mode", "backgroundMode", {1}, [](V& v, I&) { return v.backgroundMode(); }, 1},
      {"background mode 4 ignored", "backgroundMode", {3, 4}, [](V& v, I&) { return v.backgroundMode(); }, 3},
      {"background mode -1 ignored", "backgroundMode", {2, -1}, [](V& v, I&) { return v.backgroundMode(); }, 2},
      {"environment mode", "environmentMode", {1, 2}, [](V& v, I&) { return v.environmentMode(); }, 1},
      {"view cube shown", "toShowViewCube1", {2}, [](V& v, I&) { return v.getViewCube()->IsVisible() ? 1 : 0; }, 1},
      {"trihedron hides the cube", "toShowViewCube1", {2, 1},
       [](V& v, I&) { return v.getViewCube()->IsVisible() * 10 + v.getTrihedron()->IsVisible(); }, 1},
      {"view cube mode 4 ignored", "toShowViewCube1", {2, 4}, [](V& v, I&) { return v.getViewCube()->IsVisible(); }, 1},
      {"animation delay 0.5 s", "animDelay1", {4}, [](V& v, I&) { return v.DefaultAnimationDuration(); }, 0.5},
      {"animation delay 6 is none", "animDelay1", {5, 6}, [](V& v, I&) { return v.DefaultAnimationDuration(); }, 0},
      {"animation delay -1 is none", "animDelay1", {5, -1}, [](V& v, I&) { return v.DefaultAnimationDuration(); }, 0},
      {"touch Z rotation", "zRotation", {true}, [](V& v, I&) { return v.ToAllowTouchZRotation(); }, 1},
      {"inverted pitch", "toInvertPitch", {true}, [](V& v, I&) { return v.ToInvertPitch(); }, 1},
      {"orbit Z-up lock off", "toLockOrbitZUp", {true, false}, [](V& v, I&) { return v.ToLockOrbitZUp(); }, 0},
      {"mouse acceleration 0", "mouseAccel", {0}, [](V& v, I&) { return v.MouseAcceleration(); }, 0.01},
      {"mouse acceleration 1", "mouseAccel", {1}, [](V& v, I&) { return v.MouseAcceleration(); }, 0.01},
      {"mouse acceleration 250", "mouseAccel", {250}, [](V& v, I&) { return v.MouseAcceleration(); }, 2.5},
      {"orbit acceleration 300", "orbitAccel", {300}, [](V& v, I&) { return v.OrbitAcceleration(); }, 3.0},
      {"alternate rotation", "isAlternateRotate", {true}, [](V&, I& i) { return i.AlternateRotate; }, 1},
      {"rotation centre shown, anchor", "toShowRotateCenter", {true}, [](V& v, I&) { return v.ToShowPanAnchorPoint(); }, 1},
      {"rotation centre shown, centre", "toShowRotateCenter", {true}, [](V& v, I&) { return v.ToShowRotateCenter(); }, 1},
      {"rotation mode", "rotateMode", {3}, [](V& v, I&) { return v.RotationMode(); }, 3},
      {"rotation mode 5 ignored", "rotateMode", {4, 5}, [](V& v, I&) { return v.RotationMode(); }, 4},
      {"rotation mode -1 ignored", "rotateMode", {2, -1}, [](V& v, I&) { return v.RotationMode(); }, 2},
      {"label selection mode", "cafSelMode12", {2}, [](V& v, I&) { return v.CafSelMode(); }, 2},
      {"label selection mode 3 ignored", "cafSelMode12", {1, 3}, [](V& v, I&) { return v.CafSelMode(); }, 1},
      {"selection trees in the foreground", "toComputeBvhInBackground", {false},
       [](V& v, I&) { return v.DefaultStyle()->ToComputeBvhInBackground(); }, 0},
      {"hover in the object's own mode", "dynHighlightMode", {1},
       [](V& v, I&) { return v.DynamicHighlightStyle()->DisplayMode(); }, -1},
      {"hover in wireframe", "dynHighlightMode", {1, 0},
       [](V& v, I&) { return v.DynamicHighlightStyle()->DisplayMode(); }, 0},
      {"hover mode 2 is wireframe", "dynHighlightMode", {1, 2},
       [](V& v, I&) { return v.DynamicHighlightStyle()->DisplayMode(); }, 0},
      {"hover popup on the topmost layer", "isDynHighlightPopup", {true},
       [](V& v, I&) { return highlightLayer(v.DynamicHighlightStyle()); }, Graphic3d_ZLayerId_Topmost},
      {"hover without popup on the top layer", "isDynHighlightPopup", {true, false},
       [](V& v, I&) { return highlightLayer(v.DynamicHighlightStyle()); }, Graphic3d_ZLayerId_Top},
      {"hover part name", "isDynHighlightPartName", {true},
       [](V& v, I&) { return v.DynamicHighlightStyle()->ToShowPartName(); }, 1},
      {"hover trace", "isDynHighlightTrace", {true},
       [](V& v, I&) { return v.DynamicHighlightStyle()->ToShowInfoLabel(); }, 1},
      {"selection in the object's own mode", "selHighlightMode", {1},
       [](V& v, I&) { return v.SelectionHighlightStyle()->DisplayMode(); }, -1},
      {"counters: triangles", "osdPerfTris", {true},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().CollectedStats & 0x040; }, 0x040},
      {"counters: two bits, one cleared", "osdPerfFps", {true, false},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().CollectedStats & 0x001; }, 0},
      {"counters: frame time maximum", "osdPerfFrameTimeMax", {true},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().CollectedStats & 0x400; }, 0x400},
      {"chart of 100 frames", "osdPerfFrameTimeChart", {true},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsNbFrames; }, 100},
      {"chart of 1 frame", "osdPerfFrameTimeChart", {true, false},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsNbFrames; }, 1},
      {"chart limit 0", "osdPerfFrameTimeChartMaxDur", {0},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsMaxChartTime; }, 0},
      {"chart limit of 150 fps", "osdPerfFrameTimeChartMaxDur", {150},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsMaxChartTime; }, 0.007},
      {"chart limit of 30 fps", "osdPerfFrameTimeChartMaxDur", {30},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsMaxChartTime; }, 0.034},
      {"chart limit of 20 fps", "osdPerfFrameTimeChartMaxDur", {20},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsMaxChartTime; }, 0.05},
      {"chart limit negative", "osdPerfFrameTimeChartMaxDur", {20, -5},
       [](V& v, I&) { return v.DefaultStyle()->RenderingParams().StatsMaxChartTime; }, 0},
      {"fixed pipeline stays on", "toUseFfp", {true, false}, [](V& v, I&) { return v.toUseFfp(); }, 1},
      {"fixed pipeline leaves the core profile", "toUseFfp", {true}, [](V& v, I&) { return v.isCoreProfile(); }, 0},
      {"debug context stays on", "toDebugGl", {true, false}, [](V& v, I&) { return v.isDebugGl(); }, 1},
      {"GLSL warnings stay on", "toDebugGlsl", {true, false}, [](V& v, I&) { return v.isDebugGlsl(); }, 1},
      {"GLSL dump level", "glslDumpLevel", {2}, [](V& v, I&) { return v.glslDumpLevel(); }, 2},
      {"GLSL dump level 3 ignored", "glslDumpLevel", {1, 3}, [](V& v, I&) { return v.glslDumpLevel(); }, 1},
      {"continuous redraw", "isContinuousRedraw", {true}, [](V& v, I&) { return v.IsContinuousRedraw(); }, 1},
      {"physics debug drawing", "toEnableDebugDrawerDynamics", {true}, [](V& v, I&) { return v.isDebugDynamics(); }, 1},
      {"environment map index handed to the item", "environmentMap", {3},
       [](V&, I& i) { return i.EnvMapIndexes.size() == 1 ? i.EnvMapIndexes[0] : -100; }, 3},
    };
  }

  //! A row per case: each makes an item with a viewer of its own, and ctest runs the rows side by side.
  struct CmdApplyOptionGeneralRow : public CmdApplyOptionGeneralTest, public ::testing::WithParamInterface<StateCase>
  {
  };

  void PrintTo(const StateCase& theCase, std::ostream* theOut)
  {
    *theOut << theCase.Name;
  }
}

TEST_P(CmdApplyOptionGeneralRow, RowsSetTheirStateAndIgnoreValuesOutOfRange)
{
  const StateCase& aCase = GetParam();
  for (const QVariant& aValue : aCase.Values)
  {
    EXPECT_EQ(run(aCase.Id, aValue), 0);
  }
  EXPECT_NEAR(aCase.Read(viewer(), *myItem), aCase.Expected, 1.0e-6);
}

INSTANTIATE_TEST_SUITE_P(Rows, CmdApplyOptionGeneralRow, ::testing::ValuesIn(stateCases()),
                         [](const ::testing::TestParamInfo<StateCase>& theInfo) {
                           std::string aName;
                           for (const char* aChar = theInfo.param.Name; *aChar != 0; ++aChar)
                             aName += std::isalnum((unsigned char)*aChar) ? *aChar : '_';
                           return aName;
                         });

// A redraw or window update follows only a real change and happens with the
// item's lock held; a repeated value does nothing.
TEST_F(CmdApplyOptionGeneralTest, RedrawsOnlyOnChangeUnderTheLock)
{
  const struct
  {
    const char* Id;
    QVariant Value;
    const char* Call;
  } THE_CASES[] = {
    {"backgroundMode", 1, "updateView"},        {"environmentMode", 0, "updateView"},
    {"toShowViewCube1", 1, "invalidateView"},   {"toShowOsdPerf", true, "invalidateView"},
    {"toEnableDebugDrawerDynamics", true, ""},  {"rotateMode", 2, ""},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Id);
    myItem.reset(new CmdTest::CmdTestItem(true));
    ASSERT_NE(myItem->Viewer.get(), nullptr);
    EXPECT_EQ(run(aCase.Id, aCase.Value), 0);
    EXPECT_EQ(run(aCase.Id, aCase.Value), 0);
    const int aNbCalls = myItem->calls("updateView") + myItem->calls("invalidateView");
    if (*aCase.Call == '\0')
    {
      // an empty document: nothing to draw again
      EXPECT_EQ(aNbCalls, 0);
    }
    else
    {
      EXPECT_EQ(aNbCalls, 1);
      EXPECT_EQ(myItem->calls(aCase.Call), 1);
      EXPECT_EQ(myItem->callsLocked(aCase.Call), 1);
    }
  }
}

// Counters switched while statistics are hidden are stored without a
// redraw; showing statistics then redraws once with them.
TEST_F(CmdApplyOptionGeneralTest, CountersWaitForTheStatistics)
{
  EXPECT_EQ(run("osdPerfTris", true), 0);
  EXPECT_EQ(run("osdPerfMem", true), 0);
  EXPECT_EQ(myItem->calls("invalidateView"), 0);
  EXPECT_TRUE(stats().CollectedStats & Graphic3d_RenderingParams::PerfCounters_Triangles);
  EXPECT_TRUE(stats().CollectedStats & Graphic3d_RenderingParams::PerfCounters_EstimMem);

  EXPECT_EQ(run("toShowOsdPerf", true), 0);
  EXPECT_TRUE(stats().ToShowStats);
  EXPECT_EQ(myItem->calls("invalidateView"), 1);
  // with statistics shown a new counter differs from what the view draws
  EXPECT_EQ(run("osdPerfPnts", true), 0);
  EXPECT_EQ(myItem->calls("invalidateView"), 2);
  EXPECT_EQ(run("osdPerfPnts", true), 0);
  EXPECT_EQ(myItem->calls("invalidateView"), 2);
}

TEST_F(CmdApplyOptionGeneralTest, GroundShownAndRemovedOnChangeOnly)
{
  VelkContext& aCtx = *viewer().Context();
  const quorvane::handle<GroundQuadPrs>& aGround = viewer().Ground();
  const struct
  {
    bool Value;
    bool IsDisplayed;
    int Redraws;
  } THE_STEPS[] = {{false, false, 0}, {true, true, 1}, {true, true, 1}, {false, false, 2}, {true, true, 3}};
  for (const auto& aStep : THE_STEPS)
  {
    EXPECT_EQ(run("toShowGround", aStep.Value), 0);
    EXPECT_EQ(myItem->ShowGround, aStep.Value);
    EXPECT_EQ(aCtx.IsDisplayed(aGround), aStep.IsDisplayed);
    EXPECT_EQ(myItem->calls("invalidateView"), aStep.Redraws);
    EXPECT_EQ(myItem->callsLocked("invalidateView"), aStep.Redraws);
  }
}

// A dump level given on the command line stays.
TEST_F(CmdApplyOptionGeneralTest, DumpLevelOfTheCommandLineStays)
{
  viewer().setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel_Short);
  viewer().setGlslDumpLevelFixed(true);
  EXPECT_EQ(run("glslDumpLevel", 2), 0);
  EXPECT_EQ(viewer().glslDumpLevel(), OpenGl_ShaderProgramDumpLevel_Short);
}

// A new selection display mode clears the selection first.
TEST_F(CmdApplyOptionGeneralTest, SelectionModeChangeClearsTheSelection)
{
  // 1 keeps the object's own mode (-1), anything else is wireframe (0)
  const int aSame = viewer().SelectionHighlightStyle()->DisplayMode() == -1 ? 1 : 0;
  EXPECT_EQ(run("selHighlightMode", aSame), 0);
  EXPECT_EQ(myItem->calls("clearSelection"), 0);
  EXPECT_EQ(run("selHighlightMode", 1 - aSame), 0);
  EXPECT_EQ(viewer().SelectionHighlightStyle()->DisplayMode(), aSame == 1 ? 0 : -1);
  EXPECT_EQ(myItem->calls("clearSelection"), 1);
  EXPECT_EQ(myItem->callsLocked("clearSelection"), 1);
  EXPECT_EQ(run("selHighlightMode", 1 - aSame), 0);
  EXPECT_EQ(myItem->calls("clearSelection"), 1);
}

TEST_F(CmdApplyOptionGeneralTest, NameFormatResetsTheTreeOnChangeOnly)
{
  TreeModel& aTree = myItem->Tree;
  int aNbResets = 0;
  QObject::connect(&aTree, &QAbstractItemModel::modelReset, [&aNbResets]() { ++aNbResets; });
  const struct
  {
    int Value;
    TreeModel::NameFormat Format;
    int Resets;
  } THE_STEPS[] = {{int(aTree.getNameFormat()), aTree.getNameFormat(), 0},
                   {3, TreeModel::NameFormat_ProductInstanceLentry, 1},
                   {3, TreeModel::NameFormat_ProductInstanceLentry, 1},
                   {4, TreeModel::NameFormat_ProductInstanceLentry, 1},
                   {-1, TreeModel::NameFormat_ProductInstanceLentry, 1},
                   {0, TreeModel::NameFormat_Product, 2}};
  for (const auto& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Value);
    EXPECT_EQ(run("assemblyNameFormat1", aStep.Value), 0);
    EXPECT_EQ(aTree.getNameFormat(), aStep.Format);
    EXPECT_EQ(aNbResets, aStep.Resets);
  }
}

TEST_F(CmdApplyOptionGeneralTest, ToolbarThemeWritesItsPropertiesOnce)
{
  QQmlEngine anEngine;
  QQmlContext* aCtx = anEngine.rootContext();
  const struct
  {
    bool IsTransparent;
    bool Result;
    const char* Theme;
    QColor Color;
    double Opacity;
    double Radius;
  } THE_STEPS[] = {
    {true, true, "white-shadowed", QColor(255, 255, 255, 0), 1.0, 48.0},
    {true, false, "white-shadowed", QColor(255, 255, 255, 0), 1.0, 48.0},
    {false, true, "white", QColor(0x42, 0x42, 0x42), 0.8, 0.0},
    {false, false, "white", QColor(0x42, 0x42, 0x42), 0.8, 0.0},
  };
  for (const auto& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Theme);
    // a write after the theme was set shows whether the properties are written again
    aCtx->setContextProperty("TheToolbarIconOpacity", -1.0);
    EXPECT_EQ(CmdApplyOption::setToolbarTheme(aCtx, aStep.IsTransparent), aStep.Result);
    EXPECT_EQ(aCtx->contextProperty("TheToolbarIconTheme").toString(), QString(aStep.Theme));
    EXPECT_EQ(aCtx->contextProperty("TheToolbarColor").value<QColor>(), aStep.Color);
    EXPECT_EQ(aCtx->contextProperty("TheToolbarFlickColor").value<QColor>(), QColor(127, 127, 127, 255));
    EXPECT_DOUBLE_EQ(aCtx->contextProperty("TheToolbarIconOpacity").toDouble(), aStep.Result ? aStep.Opacity : -1.0);
    EXPECT_DOUBLE_EQ(aCtx->contextProperty("TheToolbarButtonRadius").toDouble(), aStep.Radius);
  }
  EXPECT_FALSE(CmdApplyOption::setToolbarTheme(nullptr, true));
}

// Through the branch the theme needs the item's engine; a change updates the window.
TEST_F(CmdApplyOptionGeneralTest, ToolbarRowUpdatesTheWindowOnChange)
{
  EXPECT_EQ(run("isTransparentToolbar", true), 0);
  EXPECT_EQ(myItem->calls("updateView"), 0);

  OptionWorld aWorld(*myItem);
  for (int aPass = 0; aPass < 2; ++aPass)
  {
    EXPECT_EQ(run("isTransparentToolbar", true), 0);
    EXPECT_EQ(aWorld.Engine.rootContext()->contextProperty("TheToolbarIconTheme").toString(),
              QStringLiteral("white-shadowed"));
    EXPECT_EQ(myItem->calls("updateView"), 1);
  }
}

TEST_F(CmdApplyOptionGeneralTest, FullscreenRowFollowsTheWindowState)
{
  EXPECT_EQ(run("isFullscreen1", true), 0); // no window: nothing

  QQuickWindow aWindow;
  myItem->Quick.setParentItem(aWindow.contentItem());
  aWindow.resize(200, 100);
  aWindow.show();
  const struct
  {
    const char* Name;
    bool Value;
    bool IsFull;
  } THE_STEPS[] = {{"false while windowed", false, false},
                   {"true enters", true, true},
                   {"true while full screen", true, true},
                   {"false leaves", false, false}};
  for (const auto& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Name);
    EXPECT_EQ(run("isFullscreen1", aStep.Value), 0);
    EXPECT_EQ(aWindow.visibility() == QWindow::FullScreen, aStep.IsFull);
  }
  myItem->Quick.setParentItem(nullptr);
}

// A language index re-publishes the texts of every option page that is a
// child of the settings, the display and file-properties models and the
// view cube; without a language controller nothing happens.
TEST_F(CmdApplyOptionGeneralTest, LanguageRetranslatesPagesModelsAndViewCube)
{
  OptionWorld aWorld(*myItem);
  FilePropertiesModel aProps;
  quorvane::handle<FileProperties> aFileProps = new FileProperties();
  aFileProps->SetValue(FileProperty::THE_AUTHOR_ID, "Ann");
  aProps.setFileProperties(aFileProps);
  aWorld.Engine.rootContext()->setContextProperty(FilePropertiesModel::THE_PROPERTY_NAME, &aProps);
  std::map<std::string, int> aTextChanges;
  const auto aWatch = [&aTextChanges](QAbstractItemModel* theModel, const char* theName) {
    QObject::connect(theModel, &QAbstractItemModel::dataChanged,
                     [&aTextChanges, theName]() { ++aTextChanges[theName]; });
  };
  aWatch(aWorld.General, "general");
  aWatch(aWorld.Vis, "visualization");
  aWatch(aWorld.Exchange, "import/export");
  aWatch(&myItem->Display, "display");
  aWatch(&aProps, "file properties");

  EXPECT_EQ(run("langEnum", 0), 0);
  EXPECT_TRUE(aTextChanges.empty());
  EXPECT_EQ(myItem->NbAisTranslations, 0);

  LangController aLang(aWorld.Settings);
  aWorld.Engine.rootContext()->setContextProperty(LangController::THE_PROPERTY_NAME, &aLang);
  EXPECT_EQ(run("langEnum", 0), 0);
  EXPECT_EQ(aLang.CurrentLanguage(), 0);
  for (const char* aName : {"general", "visualization", "import/export", "display", "file properties"})
  {
    EXPECT_GE(aTextChanges[aName], 1) << aName;
  }
  EXPECT_EQ(myItem->NbAisTranslations, 1);
}

// Hovering switched off forgets the last hover point, so that the next
// move detects again; switched on it keeps it.
TEST_F(CmdApplyOptionGeneralTest, HighlightOffForgetsTheLastHoverPoint)
{
  viewer().contextLazyMoveTo(viewer().Context(), viewer().View(), Graphic3d_Vec2i(10, 12));
  ASSERT_TRUE(viewer().HasPreviousMoveTo());
  EXPECT_EQ(run("isHighLight", true), 0);
  EXPECT_TRUE(viewer().HasPreviousMoveTo());
  EXPECT_EQ(run("isHighLight", false), 0);
  EXPECT_FALSE(viewer().HasPreviousMoveTo());
}
