#include "OptionListModelGeneral.h"

#include <FileTools.h>
#include <LangController.h>
#include <QmlContextFinder.h>
#include <StorageData.h>
#include <VersionHistory.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// The compiled-in maps live in this static library's resources.
static void initEnvMapResources()
{
  Q_INIT_RESOURCE(envmaps);
}

namespace
{
  const PersistentSettings::Storage THE_ROAMING = PersistentSettings::Storage_Roaming;
  const PersistentSettings::Storage THE_LOCAL = PersistentSettings::Storage_Local;
  const OptionListModel::EnableState THE_ON = OptionListModel::EnableState_Enabled;
  const OptionListModel::AppearanceClass THE_NORMAL = OptionListModel::AppearanceClass_Normal;
  const OptionListModel::AppearanceClass THE_ADVANCED = OptionListModel::AppearanceClass_Advanced;

  //! The rows whose use depends on dynamic highlighting being on.
  const char* const THE_HIGHLIGHT_FOLLOWERS[] = {"dynHighlightMode", "isDynHighlightPopup", "isDynHighlightPartName",
                                                 "isDynHighlightTrace"};

  bool fileExists(const TCollection_AsciiString& thePath)
  {
    return QFileInfo::exists(QString::fromUtf8(thePath.ToCString()));
  }
}

const char* OptionListModelGeneral::THE_PROPERTY_NAME = "mainOptionsModel";

OptionListModelGeneral* OptionListModelGeneral::getInstance(QQuickItem* theItem)
{
  return findContextObject<OptionListModelGeneral>(theItem, THE_PROPERTY_NAME);
}

OptionListModelGeneral::OptionListModelGeneral(PersistentSettings* theSettings, VersionHistory* theHistory,
                                               LangController* theLanguages)
  : OptionListModel(theSettings),
    myUserEnvMapFolder(TCollection_AsciiString(StorageData::ResourcesStorage().toUtf8().constData()) + "/envmaps/"),
    myResEnvMapFolder(":/envmaps/"),
    myEnvMaps(256)
{
  initEnvMapResources();
  initEnvMapList();
  beginInsertRows(QModelIndex(), rowCount(), rowCount());

  newGroup("groupDisplay", "Display");
  {
    const QStringList aLanguages = theLanguages != nullptr ? theLanguages->getLanguages() : QStringList{"English"};
    const int aCurrent = theLanguages != nullptr ? theLanguages->CurrentLanguage() : 0;
    quorvane::handle<OptionValueLabels> aNames = new OptionValueLabels(0, aLanguages.size() - 1);
    for (int anIndex = 0; anIndex < aLanguages.size(); ++anIndex)
    {
      aNames->SetValue(anIndex, aLanguages[anIndex].toUtf8().constData());
    }
    addEnumOption(THE_LOCAL, "langEnum", "Language", aNames, aCurrent);
    // The row shows the language in use whatever the settings hold, and
    // restoring defaults never resets it.
    if (OptionItem* aRow = changeOption("langEnum"))
    {
      aRow->Value = aCurrent;
      aRow->DefaultValue = -1;
    }
  }
  addEnumOption(THE_ROAMING, "backgroundMode", "Viewer background", MakeOptionLabels({"Black", "Gradient", "SkyBox", "White"}), 1);
  addEnumOption(THE_ROAMING, "environmentMode", "Environment lighting", MakeOptionLabels({"As background", "SkyBox"}), 1);
  if (!myEnvMaps.IsEmpty())
  {
    quorvane::handle<OptionValueLabels> aMaps = new OptionValueLabels(0, myEnvMaps.Length() - 1);
    for (int anIndex = 0; anIndex < myEnvMaps.Length(); ++anIndex)
    {
      TCollection_AsciiString aLabel = myEnvMaps.Value(anIndex);
      aLabel.ChangeAll('_', ' ');
      aLabel.Capitalize();
      aMaps->SetValue(anIndex, aLabel);
    }
    addEnumOption(THE_LOCAL, "environmentMap", "SkyBox image", aMaps, 0);
  }
  addBoolOption(THE_ROAMING, "isTransparentToolbar", "Transparent toolbars", false);
  addBoolOption(THE_ROAMING, "toShowMsgPanel", "Show message panel", false);
  addEnumOption(THE_ROAMING, "toShowViewCube1", "Show trihedron", MakeOptionLabels({"Off", "Trihedron", "View Cube"}), 2);
  addBoolOption(THE_ROAMING, "toShowStick", "[Advanced] Show walk stick", false, THE_ON, THE_ADVANCED);
  addBoolOption(THE_ROAMING, "toShowGround", "Show ground quad", false);
  addBoolOption(THE_ROAMING, "toShowFileName", "Show file name", false);
  addBoolOption(THE_LOCAL, "toShowAssemblyTree", "Show assembly tree", false);
  hideOption("toShowAssemblyTree");
  addBoolOption(THE_LOCAL, "toShowDisplayModeTree", "Show display mode tree", false);
  hideOption("toShowDisplayModeTree");
  addBoolOption(THE_LOCAL, "toCollapseAssemblyBar", "Collapse assembly bar", false);
  hideOption("toCollapseAssemblyBar");
  addBoolOption(PersistentSettings::Storage_Transient, "isFullscreen1", "Fullscreen", false);
  hideOption("isFullscreen1");

  newGroup("groupInteraction", "Interaction");
  addBoolOption(THE_ROAMING, "isAutoSync", "Auto-sync with assembly tree", false);
  addEnumOption(THE_ROAMING, "assemblyNameFormat1", "Assembly name format",
                MakeOptionLabels({"Product", "Instance", "Both", "Extended"}), 0);
  addBoolOption(THE_ROAMING, "zRotation", "Enable z-rotation", false);
  addBoolOption(THE_ROAMING, "toInvertPitch", "Invert tilt (pitch)", true);
  addBoolOption(THE_ROAMING, "toLockOrbitZUp", "Turntable rotation mode (lock Z-up)", false);
  addRangeOption(THE_LOCAL, "orbitAccel", "Accelerate rotation (Orbit view), %", 300, 0, 500);
  addRangeOption(THE_LOCAL, "mouseAccel", "Mouse input sensitivity (First Person), %", 100, 0, 500);
  addBoolOption(THE_ROAMING, "isAlternateRotate", "Alternate rotation mode on right mouse click", false);
  addBoolOption(THE_ROAMING, "toShowRotateCenter", "Show rotation center point", true);
  addEnumOption(THE_LOCAL, "rotateMode", "Rotate around point",
                MakeOptionLabels({"Active", "Picked", "Picked center", "Camera at", "Scene center"}), 0);
  addEnumOption(THE_LOCAL, "cafSelMode12", "Picking presentations within 3D viewer",
                MakeOptionLabels({"Disable", "Enable", "Enable for 2+"}), 1);
  addBoolOption(THE_LOCAL, "toComputeBvhInBackground", "[Advanced] Compute selection BVH trees in background thread",
                true, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "isHighLight", "Dynamic selection highlight", true);
  const EnableState aFollow = getOptionValue("isHighLight").toBool() ? EnableState_Enabled : EnableState_Disabled;
  addBoolOption(THE_LOCAL, "isDynHighlightPopup", "Pop-up highlighting of detected parts", false, aFollow);
  addBoolOption(THE_LOCAL, "isDynHighlightPartName", "Show name of an object under mouse cursor", false, aFollow);
  const quorvane::handle<OptionValueLabels> aHighlightModes = MakeOptionLabels({"Wireframe", "As display mode"});
  addEnumOption(THE_LOCAL, "dynHighlightMode", "Highlighting of detected parts", aHighlightModes, 1, aFollow);
  addEnumOption(THE_LOCAL, "selHighlightMode", "Highlighting of selected parts", aHighlightModes, 1);
  addEnumOption(THE_ROAMING, "animDelay1", "Animated transaction duration, ms",
                MakeOptionLabels({"0", "50", "100", "200", "500", "1000"}), 2);

  newGroup("groupPerf", "Performance counters");
  addBoolOption(THE_ROAMING, "toShowOsdPerf", "Show performance counters", false);
  addBoolOption(THE_ROAMING, "osdPerfFps", "Framerate", true);
  addBoolOption(THE_ROAMING, "osdPerfCpu", "CPU (rendering thread)", true);
  addBoolOption(THE_ROAMING, "osdPerfLayers", "Rendered layers", false);
  addBoolOption(THE_ROAMING, "osdPerfStructs", "Rendered structures", false);
  addBoolOption(THE_ROAMING, "osdPerfGroups", "Rendered primitive groups", false);
  addBoolOption(THE_ROAMING, "osdPerfArrays", "Rendered primitive arrays", false);
  addBoolOption(THE_ROAMING, "osdPerfTris", "Rendered triangles", false);
  addBoolOption(THE_ROAMING, "osdPerfPnts", "Rendered points", false);
  addBoolOption(THE_ROAMING, "osdPerfMem", "GPU memory usage", false);
  addBoolOption(THE_ROAMING, "osdPerfFrameTime", "Frame time", false);
  addBoolOption(THE_ROAMING, "osdPerfFrameTimeMax", "Max frame time", false);
  addBoolOption(THE_ROAMING, "osdPerfFrameTimeChart", "Frame time chart", false);
  addRangeOption(THE_LOCAL, "osdPerfFrameTimeChartMaxDur", "Frame time chart target FPS", 20, 0, 150);

  newGroup("groupAdvanced", "Advanced");
  addBoolOption(THE_ROAMING, "isVerboseOutput", "Verbose output (log extra messages)", false);
  addBoolOption(THE_LOCAL, "toUseFfp", "[Advanced] Use deprecated OpenGL Fixed-Function-Pipeline", false, THE_ON,
                THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toDebugGl", "[Advanced] Create debug OpenGL context", false, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toDebugGlsl", "[Advanced] GLSL warnings log", false, THE_ON, THE_ADVANCED);
  addEnumOption(THE_ROAMING, "glslDumpLevel", "[Advanced] Dump GLSL program source code",
                MakeOptionLabels({"Off", "Brief", "Complete"}), 0, THE_ON, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "isContinuousRedraw", "[Advanced] Continuous rendering without immediate buffer caching",
                false, THE_ON, THE_ADVANCED);
  addBoolOption(THE_ROAMING, "isRootMounted", "Mount root in open-save dialogs", false);

  newGroup("groupAdvanced2", "Debugging Visualization", THE_ADVANCED);
  addBoolOption(THE_LOCAL, "isDynHighlightTrace", "[Advanced] Show diagnostic info within dynamic highlighting", false,
                aFollow, THE_ADVANCED);
  addBoolOption(THE_LOCAL, "toEnableDebugDrawerDynamics", "[Advanced] Enable debug visualizers for Dynamics", false,
                THE_ON, THE_ADVANCED);

  if (theHistory != nullptr && theHistory->possibleCheckUpdateType() == VersionHistory::AutoUpdate)
  {
    newGroup("groupUpdates", "Updates");
    addEnumOption(THE_ROAMING, "autoUpdate", "Check for updates and new versions",
                  MakeOptionLabels({"Never", "Daily", "Weekly", "Monthly"}), 2);
    addEnumOption(THE_ROAMING, "autoUpdateEvent", "Check for updates at", MakeOptionLabels({"Start", "Exit"}), 1);
    addEnumOption(THE_ROAMING, "autoUpdateChannel", "Update channel",
                  MakeOptionLabels({"Production", "Beta (Preview)", "Alpha (UNSTABLE)"}), 0);
  }
  (void)THE_NORMAL;
  endInsertRows();
}

void OptionListModelGeneral::initEnvMapList()
{
  QSet<QString> aBases;
  const TCollection_AsciiString* THE_FOLDERS[] = {&myResEnvMapFolder, &myUserEnvMapFolder};
  for (const TCollection_AsciiString* aFolder : THE_FOLDERS)
  {
    const QStringList anEntries = QDir(QString::fromUtf8(aFolder->ToCString())).entryList(QStringList{"*.*"});
    if (anEntries.contains("white_room_2k_cube.png") && !aBases.contains("white_room_2k"))
    {
      aBases.insert("white_room_2k");
      myEnvMaps.Append("white_room_2k.png");
    }
    for (const QString& anEntry : anEntries)
    {
      if (anEntry == "." || anEntry == "..")
      {
        continue;
      }
      TCollection_AsciiString aName, anExt;
      FileTools::GetFileNameAndExtension(anEntry.toUtf8().constData(), aName, anExt);
      if (anExt.IsEmpty())
      {
        continue;
      }
      if (aName.EndsWith("_sphere"))
      {
        aName.Trunc(aName.Length() - 7);
      }
      else if (aName.EndsWith("_cube"))
      {
        aName.Trunc(aName.Length() - 5);
      }
      // a file named only "_cube" or "_sphere" names no map
      const QString aBase = QString::fromUtf8(aName.ToCString());
      if (aBase.isEmpty() || aBases.contains(aBase))
      {
        continue;
      }
      aBases.insert(aBase);
      myEnvMaps.Append(aName + "." + anExt);
    }
  }
}

TCollection_AsciiString OptionListModelGeneral::envMapPath(int theIndex) const
{
  if (theIndex < 0 || theIndex >= myEnvMaps.Length())
  {
    return TCollection_AsciiString();
  }
  const TCollection_AsciiString& anEntry = myEnvMaps.Value(theIndex);
  TCollection_AsciiString aName, anExt;
  FileTools::GetFileNameAndExtension(anEntry, aName, anExt);
  const TCollection_AsciiString aCube = aName + "_cube." + anExt;
  const TCollection_AsciiString aSphere = aName + "_sphere." + anExt;
  const TCollection_AsciiString THE_CANDIDATES[] = {myUserEnvMapFolder + aCube, myResEnvMapFolder + aCube,
                                                    myUserEnvMapFolder + anEntry, myResEnvMapFolder + anEntry,
                                                    myUserEnvMapFolder + aSphere, myResEnvMapFolder + aSphere};
  for (const TCollection_AsciiString& aCandidate : THE_CANDIDATES)
  {
    if (fileExists(aCandidate))
    {
      return aCandidate;
    }
  }
  return anEntry;
}

bool OptionListModelGeneral::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  if (theIndex.row() < 0 || theIndex.row() >= rowCount())
  {
    return false;
  }
  if (!OptionListModel::setData(theIndex, theValue, theRole))
  {
    return false;
  }
  if (theRole == ValueRole && data(theIndex, IDRole).toString() == "isHighLight")
  {
    const bool isOn = theValue.toBool();
    for (const char* anId : THE_HIGHLIGHT_FOLLOWERS)
    {
      setData(findOptionIndex(anId), isOn, EnabledRole);
    }
  }
  return true;
}
