// the kernel headers first: Qt's "emit" keyword clashes with their threading library
#include <PmiController.h>

#include "OptionListModelVisualization.h"

#include <QmlContextFinder.h>


namespace
{
  const PersistentSettings::Storage THE_LOCAL = PersistentSettings::Storage_Local;
  const OptionListModel::EnableState THE_ON = OptionListModel::EnableState_Enabled;
  const OptionListModel::AppearanceClass THE_NORMAL = OptionListModel::AppearanceClass_Normal;
  const OptionListModel::AppearanceClass THE_ADVANCED = OptionListModel::AppearanceClass_Advanced;

  OptionListModel::EnableState enabledWhen(bool theCondition)
  {
    return theCondition ? OptionListModel::EnableState_Enabled : OptionListModel::EnableState_Disabled;
  }

  const char* const THE_RAY_TRACE_ONLY[] = {"isAdaptiveRayTraceAA", "isReflectionRender", "isShadowRender"};
  const char* const THE_PATH_TRACE_REST[] = {"pathTracingHasMax",        "isTwoSidedBsdf",   "isAdaptiveScreenSampling",
                                             "isAdaptiveScreenSamplingAtomic", "pathTraceNbTiles", "pathTraceTileSize1"};
}

const char* OptionListModelVisualization::THE_PROPERTY_NAME = "visOptionsModel";

OptionListModelVisualization* OptionListModelVisualization::getInstance(QQuickItem* theItem)
{
  return findContextObject<OptionListModelVisualization>(theItem, THE_PROPERTY_NAME);
}

OptionListModelVisualization::OptionListModelVisualization(PersistentSettings* theSettings)
  : OptionListModel(theSettings), myHasTessellatedPmi(false), myHasDimensionsPmi(false), myHasTolerancesPmi(false),
    myHasNotesPmi(false), myHasTagsPmi(false), myHasSectionsPmi(false)
{
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  addGeneralOptions();
  addLightingOptions();
  addMeshingOptions();
  addDynamicsOptions();
  newGroup("groupVisExtra", "Clipping planes");
  addBoolOption(THE_LOCAL, "isCappingWithTexture", "Enable hatch texture on capping", true);
  addBoolOption(THE_LOCAL, "isCappingGlobalMaterial", "Use default material for capping plane", false);
  addBoolOption(THE_LOCAL, "isCappingOn", "Enable capping", true);
  hideOption("isCappingOn");
  addBoolOption(THE_LOCAL, "isClipPlaneVisible", "Make clipping plane visible", true);
  hideOption("isClipPlaneVisible");
  addTavrixOptions();
  addStereoOptions();
  addRayTracingOptions();
  endInsertRows();
}

void OptionListModelVisualization::addGeneralOptions()
{
  newGroup("groupVisGeneral", "General");
  addEnumOption(THE_LOCAL, "materials", "Default material",
                MakeOptionLabels({"Brass", "Bronze", "Copper", "Gold", "Pewter", "Plaster", "Plastic", "Silver", "Steel", "Stone",
                        "Shiny_plastified", "Satin", "Metalized", "Ionized", "Chrome", "Aluminium", "Obsidian", "Neon",
                        "Jade", "Charcoal", "Water", "Glass", "Diamond", "Transparent", "DEFAULT",
                        "Glass (Dark Green)"}),
                7);
  addEnumOption(THE_LOCAL, "supersamplingMode", "Rendering resolution",
                MakeOptionLabels({"25%", "50%", "75%", "100%", "150%", "200%"}), 3);
  addEnumOption(THE_LOCAL, "antialiasingMode", "Anti-aliasing method", MakeOptionLabels({"Off", "MSAA 2x", "MSAA 4x", "MSAA 8x"}),
                0, enabledWhen(getOptionValue("supersamplingMode").toInt() == 3));
  addBoolOption(THE_LOCAL, "toDisallowFlatShading", "[Advanced] Disallow using Flat shading GLSL program", false, THE_ON,
                THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toDisallowMeshEdges", "[Advanced] Disallow using Mesh Edges GLSL program", false, THE_ON,
                THE_ADVANCED);
  addRangeOption(THE_LOCAL, "meshEdgesWidth", "Mesh edges width", 1, 0, 10);
  addRangeOption(THE_LOCAL, "meshShrinkWidth", "Mesh shrinking width", 3, 0, 10);
  addBoolOption(THE_LOCAL, "isVSyncOn", "[Advanced] VSync", true, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toEnableDepthPrepass", "[Advanced] Depth pre-pass", false, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toEnableOit", "Order-independent transparency", false);
  addRangeOption(THE_LOCAL, "weightOitDepthFactor", "Weight OIT Depth Factor", 0, 0, 100,
                 enabledWhen(getOptionValue("toEnableOit").toBool()));
  addBoolOption(THE_LOCAL, "toBlendRgbaTextures", "[Advanced] Force blending for RGBA textures", false, THE_ON,
                THE_ADVANCED);
  addEnumOption(THE_LOCAL, "textureAnisoFilter", "Anisotropic filtering level of the texture",
                MakeOptionLabels({"Off", "Fast", "Middle", "Best"}), 0);
  addBoolOption(THE_LOCAL, "isPerspective", "Perspective mode", false);
  const EnableState aPerspective = enabledWhen(getOptionValue("isPerspective").toBool());
  addRangeOption(THE_LOCAL, "fieldOfView", "Field of view (degrees)", 30, 10, 70, aPerspective);
  addEnumOption(THE_LOCAL, "cullingFrustum2", "[Advanced] Frustum culling", MakeOptionLabels({"Off", "On", "Frozen"}), 1, THE_ON,
                THE_ADVANCED);
  addRangeOption(THE_LOCAL, "cullingDistance", "[Advanced] Culling distance, %", 100, 0, 100, aPerspective,
                 THE_ADVANCED);
  addRangeOption(THE_LOCAL, "cullingSize", "[Advanced] Culling size, px", 0, 0, 50, THE_ON, THE_ADVANCED);
  addEnumOption(THE_LOCAL, "navigateMode", "Navigation mode", MakeOptionLabels({"Orbit", "Flight", "Walk"}), 0);
  hideOption("navigateMode");
  addEnumOption(THE_LOCAL, "freeNodesStyle1", "Free nodes marker", MakeOptionLabels({"Point", "Plus"}), 0);
  addRangeOption(THE_LOCAL, "freeNodesScale1", "Free nodes size", 2, 1, 10);
  addRangeOption(THE_LOCAL, "maxTrisInPart", "[Advanced] Maximum number of triangles in the part to be grouped", 5000,
                 -1, 100000, THE_ON, THE_ADVANCED);
  addRangeOption(THE_LOCAL, "maxTrisInGroup", "[Advanced] Maximum number of triangles in presentation group", 5000, -1,
                 100000, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toUseCell3dLayers", "Enhanced precision on large models", true);
}

void OptionListModelVisualization::addLightingOptions()
{
  newGroup("groupVisLighting", "Lighting");
  addEnumOption(THE_LOCAL, "pbrShadingMode0", "PBR shading", MakeOptionLabels({"Disabled", "Enabled", "Auto", "Mixed"}), 0);
  addBoolOption(THE_LOCAL, "toDisablePhong", "[Advanced] Per-vertex shading instead of per-fragment", false, THE_ON,
                THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toDistinguishBack", "Distinguish backside of faces", false);
  addRangeOption(THE_LOCAL, "ambientLightIntensity", "Ambient light intensity, %", 70, 0, 100);
  addRangeOption(THE_LOCAL, "directionalLightIntensity", "Directional light intensity, %", 80, 0, 100);
  addRangeOption(THE_LOCAL, "directionalLightIntensityPBR", "PBR Directional light intensity", 2, 0, 200);
  addRangeOption(THE_LOCAL, "directionalLightSmoothAngle", "Directional light smooth angle, degrees", 6, 1, 90);
  addRangeOption(THE_LOCAL, "directionalLightTheta", "Directional light \xCE\xB8, degrees", -77, -90, 90);
  addRangeOption(THE_LOCAL, "directionalLightPhi", "Directional light \xCF\x86, degrees", -153, -180, 180);
  addBoolOption(THE_LOCAL, "isHeadLight", "Head light", true);
}

void OptionListModelVisualization::addMeshingOptions()
{
  newGroup("groupMeshing", "BRep triangulation");
  addEnumOption(THE_LOCAL, "meshQuality", "Shape Meshing Quality",
                MakeOptionLabels({"Very Rough", "Rough", "Normal", "High", "Very High"}), 2);
  addBoolOption(THE_LOCAL, "isoOnMesh", "Map isolines onto triangulation", false);
  addEnumOption(THE_LOCAL, "mesherMinSize", "Minimal edge size",
                MakeOptionLabels({"100.0", "10.0", "1.0", "0.1", "0.01", "0.001", "No limit"}), 3);
  addBoolOption(THE_LOCAL, "isMesherInParallel", "[Advanced] Multi-threading", true, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "isMesherInternalVerticesMode", "[Advanced] Take into account internal Face vertices", true,
                THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "isMesherControlSurfaceDeflection",
                "[Advanced] Check the deviation of triangulation and interior of the Face", true, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toForceFaceDeflection", "[Advanced] Use shape tolerance for computing face deflection",
                false, THE_ON, THE_ADVANCED);
  addEnumOption(THE_LOCAL, "faceBoundaryUpperContinuity", "Upper edge continuity class for face boundaries",
                MakeOptionLabels({"C0", "G1", "C1", "G2", "C2", "C3", "CN"}), 3);
}

void OptionListModelVisualization::addDynamicsOptions()
{
  newGroup("groupVisDynamics", "Dynamics", THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toComputeCollisionOnImport", "[Advanced] Precompute collision bodies during model import",
                false, THE_ON, THE_ADVANCED);
  addEnumOption(THE_LOCAL, "collisionStaticShape", "[Advanced] Collision shape for static bodies",
                MakeOptionLabels({"AABB", "OBB", "Convex Hull", "Mesh"}), 3, THE_ON, THE_ADVANCED);
  addRangeOption(THE_LOCAL, "firstPersonHeight", "[Advanced] First person height, cm", 175, 5, 300, THE_ON,
                 THE_ADVANCED);
  addRangeOption(THE_LOCAL, "firstPersonWidth", "[Advanced] First person width (diameter), cm", 46, 5, 300, THE_ON,
                 THE_ADVANCED);
  addRangeOption(THE_LOCAL, "firstPersonStepHeight", "[Advanced] First person step height, cm", 35, 1, 100, THE_ON,
                 THE_ADVANCED);
  // driven by the dynamics panel: hidden, and not revealed with the advanced rows
  addRangeOption(THE_LOCAL, "dynObjectYawConstraint", "[Advanced] Moved object yaw constraint, degrees", -1, -1, 90);
  hideOption("dynObjectYawConstraint");
  addRangeOption(THE_LOCAL, "dynObjectPitchConstraint", "[Advanced] Moved object pitch constraint, degrees", 15, -1, 90);
  hideOption("dynObjectPitchConstraint");
  addRangeOption(THE_LOCAL, "dynObjectRollConstraint", "[Advanced] Moved object roll constraint, degrees", 15, -1, 90);
  hideOption("dynObjectRollConstraint");
  addBoolOption(THE_LOCAL, "toFollowMovedObject", "[Advanced] Follow moved object", false);
  hideOption("toFollowMovedObject");
  addBoolOption(THE_LOCAL, "toLockCameraYaw", "[Advanced] Lock camera way to moved object direction", false);
  hideOption("toLockCameraYaw");
}

void OptionListModelVisualization::addTavrixOptions()
{
  newGroup("groupPmiGeneral", "PMI");
  const struct
  {
    const char* Id;
    const char* Label;
    bool Default;
  } THE_SHOW_FLAGS[] = {{"tavrixToShowPmiDim", "Show dimensions", true},
                        {"tavrixToShowPmiTol", "Show tolerances", true},
                        {"tavrixToShowPmiTess", "Show tessellated dimensions", false},
                        {"tavrixToShowNotes", "Show interactive notes", true},
                        {"tavrixToShowTags", "Show tags", true}};
  for (const auto& aFlag : THE_SHOW_FLAGS)
  {
    addBoolOption(THE_LOCAL, aFlag.Id, aFlag.Label, aFlag.Default);
    hideOption(aFlag.Id);
  }
  // sections are shown again on every start
  addBoolOption(PersistentSettings::Storage_Transient, "tavrixToShowSections", "Show sections", true);
  hideOption("tavrixToShowSections");
  addRangeOption(THE_LOCAL, "tavrixTextHeight", "Text height", 16, 5, 30);
  // glyph geometry: the texts grow and shrink with the model as the view zooms
  addBoolOption(THE_LOCAL, "tavrixIsScalable", "Scalable text", false);
  addRangeOption(THE_LOCAL, "tavrixArrowLength", "Arrow length", 7, 1, 30);
  addBoolOption(THE_LOCAL, "tavrixIsNoteBorder", "Draw border", false);
  addRangeOption(THE_LOCAL, "tavrixTessLineWidth", "Line width", 3, 1, 6);
}

void OptionListModelVisualization::addStereoOptions()
{
  newGroup("groupVisStereo", "Stereoscopic output");
  addEnumOption(THE_LOCAL, "stereoMode", "Stereo output mode",
                MakeOptionLabels({"Off", "Row-interlaced", "Column-interlaced", "ChessBoard", "Anaglyph Red-Cyan",
                        "Anaglyph Yellow-Blue", "Anaglyph Green-Magenta", "Side-by-side", "Over/Under",
                        "Shutter glasses"}),
                0);
  const EnableState aStereo = enabledWhen(getOptionValue("stereoMode").toInt() != 0);
  addBoolOption(THE_LOCAL, "stereoOutRev", "Stereoscopic output, reverse Left/Right", false, aStereo);
  addRangeOption(THE_LOCAL, "stereoCamIOD", "Stereoscopic camera, IOD [%]", 30, 1, 100, aStereo);
  addRangeOption(THE_LOCAL, "stereoCamZFocus", "Stereoscopic camera, ZFocus", 50, 1, 100, aStereo);
}

void OptionListModelVisualization::addRayTracingOptions()
{
  newGroup("groupVisRayTrace", "Ray-tracing rendering");
  addEnumOption(THE_LOCAL, "raytracingRender", "Raytracing render", MakeOptionLabels({"Off", "Ray-Tracing", "Path-Tracing"}), 0);
  const int aMode = getOptionValue("raytracingRender").toInt();
  const EnableState aRayTrace = enabledWhen(aMode == 1);
  const EnableState aPathTrace = enabledWhen(aMode == 2);
  addBoolOption(THE_LOCAL, "isAdaptiveRayTraceAA", "Adaptive RayTracing anti-aliasing", false, aRayTrace);
  addBoolOption(THE_LOCAL, "isReflectionRender", "Specular reflections", false, aRayTrace);
  addBoolOption(THE_LOCAL, "isShadowRender", "Shadows rendering", false, aRayTrace);
  addRangeOption(THE_LOCAL, "raytracingDepth", "Raytracing depth", 10, 1, 20, enabledWhen(aMode != 0));
  addRangeOption(THE_LOCAL, "pathTracingMin", "Path-tracing iterations (Min)", 1, 1, 100, aPathTrace);
  addRangeOption(THE_LOCAL, "pathTracingMax", "Path-tracing iterations (Max)", 1000, 1, 4096, aPathTrace);
  addBoolOption(THE_LOCAL, "pathTracingHasMax", "Path-tracing limit iterations", true, aPathTrace);
  if (!getOptionValue("pathTracingHasMax").toBool())
  {
    disableOption("pathTracingMax");
  }
  addBoolOption(THE_LOCAL, "isTwoSidedBsdf", "Path-tracing two-sided BSDF", false, aPathTrace);
  addBoolOption(THE_LOCAL, "isAdaptiveScreenSampling", "Path-tracing adaptive screen sampling", false, aPathTrace);
  addBoolOption(THE_LOCAL, "isAdaptiveScreenSamplingAtomic", "Path-tracing atomic adaptive screen sampling", false,
                aPathTrace);
  addRangeOption(THE_LOCAL, "pathTraceNbTiles", "Path-tracing Adaptive Screen Sampling tiles", 256, -1, 4096,
                 aPathTrace);
  // the sixth size applied is 128 pixels, and so is its label
  addEnumOption(THE_LOCAL, "pathTraceTileSize1", "Path-tracing Adaptive Screen Sampling tile size",
                MakeOptionLabels({"4x4", "8x8", "16x16", "32x32", "64x64", "128x128"}), 3, aPathTrace);
  (void)THE_NORMAL;
}

bool OptionListModelVisualization::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  if (theIndex.row() < 0 || theIndex.row() >= rowCount())
  {
    return false;
  }
  if (!OptionListModel::setData(theIndex, theValue, theRole))
  {
    return false;
  }
  if (theRole != ValueRole)
  {
    return true;
  }
  auto enable = [this](const char* theId, bool theIsOn) { setData(findOptionIndex(theId), theIsOn, EnabledRole); };
  const QString anId = data(theIndex, IDRole).toString();
  if (anId == "stereoMode")
  {
    const bool isOn = theValue.toInt() != 0;
    enable("stereoOutRev", isOn);
    enable("stereoCamIOD", isOn);
    enable("stereoCamZFocus", isOn);
  }
  else if (anId == "isPerspective")
  {
    enable("fieldOfView", theValue.toBool());
    enable("cullingDistance", theValue.toBool());
  }
  else if (anId == "supersamplingMode")
  {
    enable("antialiasingMode", theValue.toInt() == 3);
  }
  else if (anId == "toEnableOit")
  {
    enable("weightOitDepthFactor", theValue.toBool());
  }
  else if (anId == "raytracingRender")
  {
    const int aMode = theValue.toInt();
    for (const char* aRow : THE_RAY_TRACE_ONLY)
    {
      enable(aRow, aMode != 0 && aMode != 2);
    }
    enable("raytracingDepth", aMode != 0);
    enable("pathTracingMin", aMode == 2);
    enable("pathTracingMax", aMode == 2 && getOptionValue("pathTracingHasMax").toBool());
    for (const char* aRow : THE_PATH_TRACE_REST)
    {
      enable(aRow, aMode == 2);
    }
  }
  else if (anId == "pathTracingHasMax")
  {
    const bool isHasMaxEnabled = data(findOptionIndex("pathTracingHasMax"), EnabledRole).toBool();
    enable("pathTracingMax", theValue.toBool() && isHasMaxEnabled);
  }
  return true;
}

void OptionListModelVisualization::UpdatePmiStats(const quorvane::handle<PmiController>& theController)
{
  static const PmiController THE_EMPTY;
  const PmiController& aPmi = theController.IsNull() ? THE_EMPTY : *theController;
  const bool hasTessDims = !aPmi.myDimensionShapes.IsEmpty();
  const bool hasTessTols = !aPmi.myToleranceShapes.IsEmpty();
  const bool aFlags[6] = {hasTessDims || hasTessTols,
                          hasTessDims || !aPmi.myDimensions.IsEmpty(),
                          hasTessTols || !aPmi.myAnnotations.IsEmpty(),
                          !aPmi.myNotes.IsEmpty(),
                          !aPmi.myTags.IsEmpty(),
                          !aPmi.myTempPresentations.IsEmpty() || !aPmi.myTempObjects.IsEmpty()};
  bool* const aStored[6] = {&myHasTessellatedPmi, &myHasDimensionsPmi, &myHasTolerancesPmi,
                            &myHasNotesPmi,       &myHasTagsPmi,       &myHasSectionsPmi};
  bool isChanged = false;
  for (int aFlag = 0; aFlag < 6; ++aFlag)
  {
    if (*aStored[aFlag] != aFlags[aFlag])
    {
      *aStored[aFlag] = aFlags[aFlag];
      isChanged = true;
    }
  }
  if (isChanged)
    Q_EMIT pmiStatsChanged(myHasTessellatedPmi);
}
