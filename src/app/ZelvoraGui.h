#ifndef ZelvoraGui_HeaderFile
#define ZelvoraGui_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

class DisplayModel;
class FileFormatModel;
class FilePropertiesModel;
class LangController;
class OptionListModelGeneral;
class OptionListModelImportExport;
class OptionListModelVisualization;
class ScaleController;
class VersionHistory;
class OSD_Timer;
class PersistentSettings;
class TreeModel;
class TreeSelectionModel;
class QQmlApplicationEngine;
class QQmlContext;
class QQmlEngine;
class QQuickWindow;
class StorageData;
class WindowRect;
class Zelvora;

//! The interactive road of `main`: the QML engine with its services and
//! models as root-context properties, the types of module "Velk" 1.0, the
//! window placement, "qrc:///main.qml", the window and the application
//! item, and the event loop.
class ZelvoraGui
{
public:
  //! The QML module of the program's types, "Velk" 1.0.
  static const char* THE_QML_MODULE;

  //! True when a window can be shown: DISPLAY or WAYLAND_DISPLAY is set
  //! (or QT_QPA_PLATFORM names a platform other than "offscreen").
  static bool CanShowWindow();

  //! Runs the interactive road after batch conversion declined (steps
  //! 13-19 of start-up): engine (base URL "file:///", theExeDir + "/../qml"
  //! first among the import paths), settings, tree, selection, display,
  //! message, file-format and file-properties models, registrations,
  //! placement, scene, SetOpenConvFile(theFileToOpen) when not empty,
  //! InitAppState(elapsed of theStartTimer), the event loop. theVerbose 1
  //! stores "isVerboseOutput" true. Returns the loop's exit code; 1 after
  //! "QML Engine script loading fails" or an exception (reported through
  //! ZelApplicationQt::EmitCriticalError once the loop is over).
  static int Run(const QString& theExeDir, const QString& theShortVersion, const TCollection_AsciiString& theFileToOpen,
                 int theVerbose, OSD_Timer& theStartTimer, StorageData& theStorage, WindowRect& theWindowRect);

  //! Base URL "file:///" and the import paths: theExeDir + "/../qml" first,
  //! then the engine's own (they hold the system's QtQuick modules).
  static void ConfigureEngine(QQmlEngine& theEngine, const QString& theExeDir);

  //! Installs the application's message printer as the one of its type in
  //! the default messenger; theVerbose 1 stores "isVerboseOutput" true in
  //! theSettings (written at once); the printer's verbosity follows the
  //! stored value.
  static void SetUpMessages(PersistentSettings& theSettings, int theVerbose);

  //! The registrations of module "Velk" 1.0, in order: "Zelvora",
  //! "FileFormatModel", "FilePropertiesModel", "FolderListModel",
  //! "UNCListModel", "PersistentSettings", the tool items
  //! ("ActionInfo", "Action...Private", TagItem without name),
  //! "TreeModelType", "TreeFlatProxy", "OptionListModel", "VersionHistory",
  //! "ScaleController" and LangController without name; and the meta types QQuickItem*,
  //! QQuickWindow* and QModelIndexList. Safe to call twice.
  static void RegisterQmlTypes();

  //! The objects published to QML as root-context properties; the caller
  //! owns them and keeps them alive as long as the engine.
  struct Services
  {
    PersistentSettings* Settings = nullptr;
    TreeModel* Tree = nullptr;
    TreeSelectionModel* TreeSelection = nullptr;
    DisplayModel* Display = nullptr;
    StorageData* Storage = nullptr;
    FileFormatModel* FileFormats = nullptr;
    FilePropertiesModel* FileProperties = nullptr;
    WindowRect* Placement = nullptr;
    ScaleController* Scale = nullptr;
    LangController* Languages = nullptr;
    VersionHistory* History = nullptr;
    OptionListModelImportExport* ExchangeOptions = nullptr;
    OptionListModelGeneral* GeneralOptions = nullptr;
    OptionListModelVisualization* VisOptions = nullptr;
  };

  //! The language controller, the version history (after the application
  //! version is set) and the import/export, general and visualization
  //! pages, each a child of theServices.Settings, which must be set; the
  //! controller and the history belong to the application object.
  static void CreateOptionServices(Services& theServices);

  //! The themed icon providers "icons" (white), "icons-black", "icons-white"
  //! and "icons-white-shadowed"; the engine owns them.
  static void AddImageProviders(QQmlEngine& theEngine);

  //! Publishes theServices on theContext under their names ("TreeModel" and
  //! "TreeItemModel" both the tree), the message model of the printer as
  //! "messageModel", and the build properties (SetBuildProperties); the
  //! objects not made are left out.
  static void PublishServices(QQmlContext* theContext, const Services& theServices, const QString& theShortVersion);

  //! " [BETA]" when theShortVersion ends with "dev" or "beta" (case-sensitive), else empty.
  static QString BuildModeText(const QString& theShortVersion);

  //! The root-context properties of the build: the feature flags
  //! "HAVE_BULLET" ... "HAVE_VTK" (ints), "ZELVORA_PRODUCT", "ZELVORA_COMPANY",
  //! "ZELV_BUILD_MODE", "TheVersionOfApp" (theShortVersion), and the
  //! versions of the libraries linked: "TheVersionOfQt", "TheVersionOfFreeType",
  //! "TheVersionOfRPly", "TheVersionOfFreeImage", "TheVersionOfBullet",
  //! "TheVersionOfAssimp", "TheVersionOfOpenNurbs".
  static void SetBuildProperties(QQmlContext* theContext, const QString& theShortVersion);

  //! Versions of the libraries linked, as "major.minor.patch" (Bullet "major.minor").
  static QString QtVersion();
  static QString FreeTypeVersion();
  static QString BulletVersion();

  //! The first-start rectangle: min(available width, 1000) x min(available
  //! height, 600), left = available left + (screen width - width) / 2, top =
  //! available top + (screen height - height) / 2 (integer division).
  static QRect DefaultWindowRect(const QRect& theAvailable, const QSize& theScreenSize);

  //! theRect when its centre lies on a screen (edges included), else
  //! moved with its size to the primary screen's available top-left + (256, 256).
  static QRect FitToScreens(const QRect& theRect);

  //! The start rectangle: the stored "windowPosition" (local storage) when it
  //! is a rectangle, else the default one on the primary screen; fitted.
  static QRect StartWindowRect(const QVariant& theStored);

  //! Loads "qrc:///main.qml" into theEngine; the first root object must be
  //! a QQuickWindow holding a Zelvora named "zelvora". Applies theVisibility
  //! (4 maximized, 5 full screen, others normal) and shows the window. Null
  //! on failure; theItem is set on success.
  static QQuickWindow* LoadScene(QQmlApplicationEngine& theEngine, int theVisibility, Zelvora*& theItem);

  //! As LoadScene, with the scene at theUrl.
  static QQuickWindow* LoadScene(QQmlApplicationEngine& theEngine, const QUrl& theUrl, int theVisibility,
                                 Zelvora*& theItem);

  //! The scene Run loads, "qrc:///main.qml" unless set otherwise (tests load
  //! broken scenes through it).
  static QUrl SceneUrl();
  static void SetSceneUrl(const QUrl& theUrl);

  //! The text reported when the scene cannot be used.
  static const char* THE_LOADING_FAILURE; //!< "QML Engine script loading fails"
};

#endif
