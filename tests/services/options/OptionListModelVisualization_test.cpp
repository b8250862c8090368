#include <OptionListModelVisualization.h>

#include "OptionPageTestTools.h"


namespace
{
  class OptionListModelVisualizationTest : public OptionTest::SettingsFixture
  {
  public:
    std::unique_ptr<OptionListModelVisualization> makePage()
    {
      return watched(new OptionListModelVisualization(mySettings.get()));
    }

    static bool isEnabled(OptionListModel& thePage, const char* theId)
    {
      return thePage.data(thePage.findOptionIndex(theId), OptionListModel::EnabledRole).toBool();
    }
  };

  // 8 group headers and 84 option rows
  const OptionTest::Row THE_ROWS[] = {
    {"groupVisGeneral", 'g', 0, 0, 0, 0, 'F', ""},
    {"materials", 'c', 7, 26, 0, 0, 'F', ""},
    {"supersamplingMode", 'c', 3, 6, 0, 0, 'F', ""},
    {"antialiasingMode", 'c', 0, 4, 0, 0, 'F', ""},
    {"toDisallowFlatShading", 's', 0, 0, 0, 0, 'F', "a"},
    {"toDisallowMeshEdges", 's', 0, 0, 0, 0, 'F', "a"},
    {"meshEdgesWidth", 'r', 1, 0, 0, 10, 'F', ""},
    {"meshShrinkWidth", 'r', 3, 0, 0, 10, 'F', ""},
    {"isVSyncOn", 's', 1, 0, 0, 0, 'F', "a"},
    {"toEnableDepthPrepass", 's', 0, 0, 0, 0, 'F', "a"},
    {"toEnableOit", 's', 0, 0, 0, 0, 'F', ""},
    {"weightOitDepthFactor", 'r', 0, 0, 0, 100, 'F', "d"},
    {"toBlendRgbaTextures", 's', 0, 0, 0, 0, 'F', "a"},
    {"textureAnisoFilter", 'c', 0, 4, 0, 0, 'F', ""},
    {"isPerspective", 's', 0, 0, 0, 0, 'F', ""},
    {"fieldOfView", 'r', 30, 0, 10, 70, 'F', "d"},
    {"cullingFrustum2", 'c', 1, 3, 0, 0, 'F', "a"},
    {"cullingDistance", 'r', 100, 0, 0, 100, 'F', "ad"},
    {"cullingSize", 'r', 0, 0, 0, 50, 'F', "a"},
    {"navigateMode", 'c', 0, 3, 0, 0, 'F', "h"},
    {"freeNodesStyle1", 'c', 0, 2, 0, 0, 'F', ""},
    {"freeNodesScale1", 'r', 2, 0, 1, 10, 'F', ""},
    {"maxTrisInPart", 'r', 5000, 0, -1, 100000, 'F', "a"},
    {"maxTrisInGroup", 'r', 5000, 0, -1, 100000, 'F', "a"},
    {"toUseCell3dLayers", 's', 1, 0, 0, 0, 'F', ""},
    {"groupVisLighting", 'g', 0, 0, 0, 0, 'F', ""},
    {"pbrShadingMode0", 'c', 0, 4, 0, 0, 'F', ""},
    {"toDisablePhong", 's', 0, 0, 0, 0, 'F', "a"},
    {"toDistinguishBack", 's', 0, 0, 0, 0, 'F', ""},
    {"ambientLightIntensity", 'r', 70, 0, 0, 100, 'F', ""},
    {"directionalLightIntensity", 'r', 80, 0, 0, 100, 'F', ""},
    {"directionalLightIntensityPBR", 'r', 2, 0, 0, 200, 'F', ""},
    {"directionalLightSmoothAngle", 'r', 6, 0, 1, 90, 'F', ""},
    {"directionalLightTheta", 'r', -77, 0, -90, 90, 'F', ""},
    {"directionalLightPhi", 'r', -153, 0, -180, 180, 'F', ""},
    {"isHeadLight", 's', 1, 0, 0, 0, 'F', ""},
    {"groupMeshing", 'g', 0, 0, 0, 0, 'F', ""},
    {"meshQuality", 'c', 2, 5, 0, 0, 'F', ""},
    {"isoOnMesh", 's', 0, 0, 0, 0, 'F', ""},
    {"mesherMinSize", 'c', 3, 7, 0, 0, 'F', ""},
    {"isMesherInParallel", 's', 1, 0, 0, 0, 'F', "a"},
    {"isMesherInternalVerticesMode", 's', 1, 0, 0, 0, 'F', "a"},
    {"isMesherControlSurfaceDeflection", 's', 1, 0, 0, 0, 'F', "a"},
    {"toForceFaceDeflection", 's', 0, 0, 0, 0, 'F', "a"},
    {"faceBoundaryUpperContinuity", 'c', 3, 7, 0, 0, 'F', ""},
    {"groupVisDynamics", 'g', 0, 0, 0, 0, 'F', "a"},
    {"toComputeCollisionOnImport", 's', 0, 0, 0, 0, 'F', "a"},
    {"collisionStaticShape", 'c', 3, 4, 0, 0, 'F', "a"},
    {"firstPersonHeight", 'r', 175, 0, 5, 300, 'F', "a"},
    {"firstPersonWidth", 'r', 46, 0, 5, 300, 'F', "a"},
    {"firstPersonStepHeight", 'r', 35, 0, 1, 100, 'F', "a"},
    {"dynObjectYawConstraint", 'r', -1, 0, -1, 90, 'F', "h"},
    {"dynObjectPitchConstraint", 'r', 15, 0, -1, 90, 'F', "h"},
    {"dynObjectRollConstraint", 'r', 15, 0, -1, 90, 'F', "h"},
    {"toFollowMovedObject", 's', 0, 0, 0, 0, 'F', "h"},
    {"toLockCameraYaw", 's', 0, 0, 0, 0, 'F', "h"},
    {"groupVisExtra", 'g', 0, 0, 0, 0, 'F', ""},
    {"isCappingWithTexture", 's', 1, 0, 0, 0, 'F', ""},
    {"isCappingGlobalMaterial", 's', 0, 0, 0, 0, 'F', ""},
    {"isCappingOn", 's', 1, 0, 0, 0, 'F', "h"},
    {"isClipPlaneVisible", 's', 1, 0, 0, 0, 'F', "h"},
    {"groupPmiGeneral", 'g', 0, 0, 0, 0, 'F', ""},
    {"tavrixToShowPmiDim", 's', 1, 0, 0, 0, 'F', "h"},
    {"tavrixToShowPmiTol", 's', 1, 0, 0, 0, 'F', "h"},
    {"tavrixToShowPmiTess", 's', 0, 0, 0, 0, 'F', "h"},
    {"tavrixToShowNotes", 's', 1, 0, 0, 0, 'F', "h"},
    {"tavrixToShowTags", 's', 1, 0, 0, 0, 'F', "h"},
    {"tavrixToShowSections", 's', 1, 0, 0, 0, 'T', "h"},
    {"tavrixTextHeight", 'r', 16, 0, 5, 30, 'F', ""},
    {"tavrixIsScalable", 's', 0, 0, 0, 0, 'F', ""},
    {"tavrixArrowLength", 'r', 7, 0, 1, 30, 'F', ""},
    {"tavrixIsNoteBorder", 's', 0, 0, 0, 0, 'F', ""},
    {"tavrixTessLineWidth", 'r', 3, 0, 1, 6, 'F', ""},
    {"groupVisStereo", 'g', 0, 0, 0, 0, 'F', ""},
    {"stereoMode", 'c', 0, 10, 0, 0, 'F', ""},
    {"stereoOutRev", 's', 0, 0, 0, 0, 'F', "d"},
    {"stereoCamIOD", 'r', 30, 0, 1, 100, 'F', "d"},
    {"stereoCamZFocus", 'r', 50, 0, 1, 100, 'F', "d"},
    {"groupVisRayTrace", 'g', 0, 0, 0, 0, 'F', ""},
    {"raytracingRender", 'c', 0, 3, 0, 0, 'F', ""},
    {"isAdaptiveRayTraceAA", 's', 0, 0, 0, 0, 'F', "d"},
    {"isReflectionRender", 's', 0, 0, 0, 0, 'F', "d"},
    {"isShadowRender", 's', 0, 0, 0, 0, 'F', "d"},
    {"raytracingDepth", 'r', 10, 0, 1, 20, 'F', "d"},
    {"pathTracingMin", 'r', 1, 0, 1, 100, 'F', "d"},
    {"pathTracingMax", 'r', 1000, 0, 1, 4096, 'F', "d"},
    {"pathTracingHasMax", 's', 1, 0, 0, 0, 'F', "d"},
    {"isTwoSidedBsdf", 's', 0, 0, 0, 0, 'F', "d"},
    {"isAdaptiveScreenSampling", 's', 0, 0, 0, 0, 'F', "d"},
    {"isAdaptiveScreenSamplingAtomic", 's', 0, 0, 0, 0, 'F', "d"},
    {"pathTraceNbTiles", 'r', 256, 0, -1, 4096, 'F', "d"},
    {"pathTraceTileSize1", 'c', 3, 6, 0, 0, 'F', "d"},
  };

  const char* const THE_PATH_TRACE_ROWS[] = {"pathTracingMin", "pathTracingMax", "pathTracingHasMax",
                                             "isTwoSidedBsdf", "isAdaptiveScreenSampling",
                                             "isAdaptiveScreenSamplingAtomic", "pathTraceNbTiles",
                                             "pathTraceTileSize1"};
  const char* const THE_RAY_TRACE_ROWS[] = {"isAdaptiveRayTraceAA", "isReflectionRender", "isShadowRender"};
}

TEST_F(OptionListModelVisualizationTest, RowsOverAnEmptySettingsFile)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelVisualization> aPage = makePage();
  OptionTest::checkRows(*aPage, *this, THE_ROWS);
  EXPECT_EQ(aPage->data(aPage->findOptionIndex("pathTraceTileSize1"), OptionListModel::ValuesListRole)
              .toStringList()
              .value(5),
            "128x128");
  EXPECT_EQ(aPage->data(aPage->findOptionIndex("materials"), OptionListModel::ValuesListRole).toStringList().value(7),
            "Silver");
}

TEST_F(OptionListModelVisualizationTest, DependentRowsFollowTheRowsTheyDependOn)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelVisualization> aPage = makePage();
  OptionListModel& aModel = *aPage;

  ASSERT_TRUE(aPage->setOptionValue(QString("raytracingRender"), 2));
  EXPECT_TRUE(isEnabled(aModel, "raytracingDepth"));
  for (const char* anId : THE_PATH_TRACE_ROWS)
  {
    EXPECT_TRUE(isEnabled(aModel, anId)) << anId;
  }
  for (const char* anId : THE_RAY_TRACE_ROWS)
  {
    EXPECT_FALSE(isEnabled(aModel, anId)) << anId;
  }
  ASSERT_TRUE(aPage->setOptionValue(QString("pathTracingHasMax"), false));
  EXPECT_FALSE(isEnabled(aModel, "pathTracingMax"));
  EXPECT_TRUE(isEnabled(aModel, "pathTracingMin"));
  ASSERT_TRUE(aPage->setOptionValue(QString("raytracingRender"), 1));
  for (const char* anId : THE_PATH_TRACE_ROWS)
  {
    EXPECT_FALSE(isEnabled(aModel, anId)) << anId;
  }
  for (const char* anId : THE_RAY_TRACE_ROWS)
  {
    EXPECT_TRUE(isEnabled(aModel, anId)) << anId;
  }
  EXPECT_TRUE(isEnabled(aModel, "raytracingDepth"));
  // the limit switch is itself disabled now: switching it on enables nothing
  ASSERT_TRUE(aPage->setOptionValue(QString("pathTracingHasMax"), true));
  EXPECT_FALSE(isEnabled(aModel, "pathTracingMax"));

  struct Case
  {
    const char* Name;
    const char* Id;
    QVariant Value;
    std::vector<const char*> Rows;
    bool IsEnabled;
  };
  const Case THE_CASES[] = {
    {"stereo on", "stereoMode", 4, {"stereoOutRev", "stereoCamIOD", "stereoCamZFocus"}, true},
    {"stereo off", "stereoMode", 0, {"stereoOutRev", "stereoCamIOD", "stereoCamZFocus"}, false},
    {"perspective", "isPerspective", true, {"fieldOfView", "cullingDistance"}, true},
    {"orthographic", "isPerspective", false, {"fieldOfView", "cullingDistance"}, false},
    {"resolution 150%", "supersamplingMode", 4, {"antialiasingMode"}, false},
    {"resolution 100%", "supersamplingMode", 3, {"antialiasingMode"}, true},
    {"OIT on", "toEnableOit", true, {"weightOitDepthFactor"}, true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const QVariant anAntialiasing = aPage->getOptionValue("antialiasingMode");
    ASSERT_TRUE(aPage->setOptionValue(QString(aCase.Id), aCase.Value));
    for (const char* anId : aCase.Rows)
    {
      EXPECT_EQ(isEnabled(aModel, anId), aCase.IsEnabled) << anId;
    }
    EXPECT_EQ(aPage->getOptionValue("antialiasingMode"), anAntialiasing) << "the enabled state never changes a value";
  }
}

TEST_F(OptionListModelVisualizationTest, StoredStateAtStart)
{
  openSettings("[General]\nraytracingRender=2\npathTracingHasMax=false\nmaterials=26\ntavrixToShowNotes=false\n"
               "supersamplingMode=4\nstereoMode=3\n");
  std::unique_ptr<OptionListModelVisualization> aPage = makePage();
  OptionListModel& aModel = *aPage;
  EXPECT_FALSE(isEnabled(aModel, "pathTracingMax"));
  EXPECT_TRUE(isEnabled(aModel, "pathTracingMin"));
  EXPECT_FALSE(isEnabled(aModel, "antialiasingMode"));
  EXPECT_TRUE(isEnabled(aModel, "stereoCamIOD"));
  EXPECT_EQ(aPage->getOptionValue("materials"), QVariant(7));
  EXPECT_EQ(fileValue("materials").toInt(), 7);
  EXPECT_EQ(aPage->getOptionValue("tavrixToShowNotes"), QVariant(false));
  EXPECT_EQ(aPage->getOptionValue("tavrixToShowSections"), QVariant(true));
}

TEST_F(OptionListModelVisualizationTest, RevealingAdvancedRowsLeavesHiddenRowsHidden)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelVisualization> aPage = makePage();
  aPage->UnhideAdvanced();
  auto isVisible = [&](const char* theId) {
    return aPage->data(aPage->findOptionIndex(theId), OptionListModel::VisibleRole).toBool();
  };
  for (const char* anId : {"groupVisDynamics", "toComputeCollisionOnImport", "collisionStaticShape",
                           "firstPersonHeight", "firstPersonWidth", "firstPersonStepHeight"})
  {
    EXPECT_TRUE(isVisible(anId)) << anId;
  }
  for (const char* anId : {"dynObjectYawConstraint", "toLockCameraYaw", "navigateMode", "tavrixToShowSections"})
  {
    EXPECT_FALSE(isVisible(anId)) << anId;
  }
}
