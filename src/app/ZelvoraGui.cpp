#include "ZelvoraGui.h"

#include "ActionInfo.h"
#include "CmdApplyOption.h"
#include "DisplayModel.h"
#include "FileFormatModel.h"
#include "FilePropertiesModel.h"
#include "FolderListModel.h"
#include "IconProvider.h"
#include "LangController.h"
#include "MsgModel.h"
#include "MsgPrinter.h"
#include "OptionListModelGeneral.h"
#include "OptionListModelImportExport.h"
#include "OptionListModelVisualization.h"
#include "PersistentSettings.h"
#include "ScaleController.h"
#include "StorageData.h"
#include "ActionAdvancedSection.h"
#include "ActionDimensionAngle.h"
#include "ActionDimensionBase.h"
#include "ActionDimensionDistance.h"
#include "ActionDimensionRadius.h"
#include "ActionMaterialEditor.h"
#include "ActionMeshDecimation.h"
#include "ActionObjectDynamics.h"
#include "ActionObjectTags.h"
#include "TreeFlatProxy.h"
#include "TreeModel.h"
#include "TreeSelectionModel.h"
#include "UNCListModel.h"
#include "VersionHistory.h"
#include "WindowRect.h"
#include "ZelApplicationQt.h"
#include "ZelVersion.h"
#include "Zelvora.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_Timer.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml>

#include <LinearMath/btScalar.h>
#include <assimp/version.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <typeinfo>

//! The resources of the QML scene live in a static library: they are
//! registered by hand before the first load (the macro declares a global).
static void initSceneResources()
{
  static const bool THE_IS_DONE = []() {
    Q_INIT_RESOURCE(qml);
    return true;
  }();
  (void)THE_IS_DONE;
}

const char* ZelvoraGui::THE_QML_MODULE = "Velk";
const char* ZelvoraGui::THE_LOADING_FAILURE = "QML Engine script loading fails";

namespace
{
  QUrl& sceneUrl()
  {
    static QUrl THE_URL(QStringLiteral("qrc:///main.qml"));
    return THE_URL;
  }
}

bool ZelvoraGui::CanShowWindow()
{
  const QByteArray aPlatform = qgetenv("QT_QPA_PLATFORM");
  if (!aPlatform.isEmpty() && !aPlatform.startsWith("offscreen") && !aPlatform.startsWith("minimal"))
  {
    return true;
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ZelvoraGui::ConfigureEngine(QQmlEngine& theEngine, const QString& theExeDir)
{
  theEngine.setBaseUrl(QUrl(QStringLiteral("file:///")));
  // Ours first; Qt's own paths stay, as they hold the system's QtQuick modules.
  QStringList anImportPaths = theEngine.importPathList();
  anImportPaths.prepend(theExeDir + QStringLiteral("/../qml"));
  theEngine.setImportPathList(anImportPaths);
}

void ZelvoraGui::SetUpMessages(PersistentSettings& theSettings, int theVerbose)
{
  const quorvane::handle<MsgPrinter>& aPrinter = MsgPrinter::Instance();
  Message::DefaultMessenger()->RemovePrinters(QRV_TYPE(MsgPrinter));
  Message::DefaultMessenger()->AddPrinter(aPrinter);
  if (theVerbose == 1)
  {
    theSettings.setValue(PersistentSettings::Storage_Roaming, "isVerboseOutput", true);
    theSettings.sync();
  }
  MsgPrinter::SetVerboseOutput(theSettings.value(PersistentSettings::Storage_Roaming, "isVerboseOutput", false).toBool());
}

void ZelvoraGui::RegisterQmlTypes()
{
  static bool THE_IS_REGISTERED = false;
  if (THE_IS_REGISTERED)
  {
    return;
  }
  THE_IS_REGISTERED = true;
  qmlRegisterType<Zelvora>(THE_QML_MODULE, 1, 0, "Zelvora");
  qmlRegisterType<FileFormatModel>(THE_QML_MODULE, 1, 0, "FileFormatModel");
  qmlRegisterType<FilePropertiesModel>(THE_QML_MODULE, 1, 0, "FilePropertiesModel");
  qmlRegisterType<FolderListModel>(THE_QML_MODULE, 1, 0, "FolderListModel");
  qmlRegisterType<UNCListModel>(THE_QML_MODULE, 1, 0, "UNCListModel");
  qmlRegisterType<PersistentSettings>(THE_QML_MODULE, 1, 0, "PersistentSettings");
  qmlRegisterType<ActionInfo>(THE_QML_MODULE, 1, 0, "ActionInfo");
  qmlRegisterType<ActionMaterialEditor>(THE_QML_MODULE, 1, 0, "ActionMaterialEditorPrivate");
  qmlRegisterType<ActionMeshDecimation>(THE_QML_MODULE, 1, 0, "ActionMeshDecimationPrivate");
  qmlRegisterType<ActionObjectDynamics>(THE_QML_MODULE, 1, 0, "ActionObjectDynamicsPrivate");
  qmlRegisterType<ActionObjectTags>(THE_QML_MODULE, 1, 0, "ActionObjectTagsPrivate");
  qmlRegisterAnonymousType<TagItem>(THE_QML_MODULE, 1);
  qmlRegisterType<TreeModel>(THE_QML_MODULE, 1, 0, "TreeModelType");
  qmlRegisterAnonymousType<ActionDimensionBase>(THE_QML_MODULE, 1);
  qmlRegisterType<ActionDimensionDistance>(THE_QML_MODULE, 1, 0, "ActionDimensionDistancePrivate");
  qmlRegisterType<ActionDimensionAngle>(THE_QML_MODULE, 1, 0, "ActionDimensionAnglePrivate");
  qmlRegisterType<ActionDimensionRadius>(THE_QML_MODULE, 1, 0, "ActionDimensionRadiusPrivate");
  qmlRegisterType<ActionAdvancedSection>(THE_QML_MODULE, 1, 0, "ActionAdvancedSectionPrivate");
  qmlRegisterType<TreeFlatProxy>(THE_QML_MODULE, 1, 0, TreeFlatProxy::THE_QML_NAME);
  qmlRegisterType<OptionListModel>(THE_QML_MODULE, 1, 0, "OptionListModel");
  qmlRegisterType<VersionHistory>(THE_QML_MODULE, 1, 0, "VersionHistory");
  qmlRegisterType<ScaleController>(THE_QML_MODULE, 1, 0, "ScaleController");
  qmlRegisterAnonymousType<LangController>(THE_QML_MODULE, 1);
  qRegisterMetaType<QQuickItem*>("QQuickItem*");
  qRegisterMetaType<QQuickWindow*>("QQuickWindow*");
  qRegisterMetaType<QModelIndexList>("QModelIndexList");
}

QString ZelvoraGui::BuildModeText(const QString& theShortVersion)
{
  if (theShortVersion.endsWith(QLatin1String("dev")) || theShortVersion.endsWith(QLatin1String("beta")))
  {
    return QStringLiteral(" [BETA]");
  }
  return QString();
}

QString ZelvoraGui::QtVersion()
{
  return QString::fromLatin1(qVersion());
}

QString ZelvoraGui::FreeTypeVersion()
{
  FT_Library aLibrary = nullptr;
  if (FT_Init_FreeType(&aLibrary) != 0)
  {
    return QString();
  }
  FT_Int aMajor = 0, aMinor = 0, aPatch = 0;
  FT_Library_Version(aLibrary, &aMajor, &aMinor, &aPatch);
  FT_Done_FreeType(aLibrary);
  return QStringLiteral("%1.%2.%3").arg(aMajor).arg(aMinor).arg(aPatch);
}

QString ZelvoraGui::BulletVersion()
{
  const int aVersion = btGetVersion();
  return QStringLiteral("%1.%2").arg(aVersion / 100).arg(aVersion % 100, 2, 10, QLatin1Char('0'));
}

void ZelvoraGui::SetBuildProperties(QQmlContext* theContext, const QString& theShortVersion)
{
  if (theContext == nullptr)
  {
    return;
  }
  static const std::pair<const char*, int> THE_FLAGS[] = {
    { "HAVE_BULLET", 1 },          { "HAVE_OPENAL", 0 },     { "HAVE_FFMPEG", 0 },
    { "HAVE_QRVJT", 1 },           { "HAVE_QRVTAVRIX", 1 },  { "ZELV_ANIM", 0 },
    { "HAVE_QRVPOINTCLOUD", 0 },   { "HAVE_QRVVOLUMERENDER", 0 }, { "HAVE_QRVDXF", 1 },
    { "HAVE_QRVXT", 1 },           { "HAVE_QRVACIS", 1 },    { "HAVE_QRVIFC", 0 },
    { "HAVE_ASSIMP", 1 },          { "HAVE_OPENNURBS", 1 },  { "HAVE_FBXSDK", 0 },
    { "HAVE_VTK", 0 },
  };
  for (const auto& aFlag : THE_FLAGS)
  {
    theContext->setContextProperty(QString::fromLatin1(aFlag.first), QVariant(aFlag.second));
  }
  theContext->setContextProperty("ZELVORA_PRODUCT", QVariant(QStringLiteral("Zelvora")));
  theContext->setContextProperty("ZELVORA_COMPANY", QVariant(QStringLiteral("QUORVANE SAS")));
  theContext->setContextProperty("ZELV_BUILD_MODE", QVariant(BuildModeText(theShortVersion)));
  theContext->setContextProperty("TheVersionOfApp", QVariant(theShortVersion));
  theContext->setContextProperty("TheVersionOfQt", QVariant(QtVersion()));
  theContext->setContextProperty("TheVersionOfFreeType", QVariant(FreeTypeVersion()));
  theContext->setContextProperty("TheVersionOfRPly", QVariant(QStringLiteral("RPly 1.1.4")));
  theContext->setContextProperty("TheVersionOfFreeImage", QVariant(QStringLiteral("3.17")));
  theContext->setContextProperty("TheVersionOfBullet", QVariant(BulletVersion()));
  theContext->setContextProperty(
    "TheVersionOfAssimp", QVariant(QStringLiteral("%1.%2").arg(aiGetVersionMajor()).arg(aiGetVersionMinor())));
  theContext->setContextProperty("TheVersionOfOpenNurbs", QVariant(QStringLiteral("%1.%2").arg(6).arg(1)));
}

void ZelvoraGui::PublishServices(QQmlContext* theContext, const Services& theServices, const QString& theShortVersion)
{
  if (theContext == nullptr)
  {
    return;
  }
  const auto publish = [theContext](const char* theName, QObject* theObject) {
    if (theObject != nullptr)
    {
      theContext->setContextProperty(QString::fromLatin1(theName), theObject);
    }
  };
  publish(TreeModel::THE_PROPERTY_NAME, theServices.Tree);
  publish(TreeModel::THE_ITEM_PROPERTY_NAME, theServices.Tree);
  publish(TreeSelectionModel::THE_PROPERTY_NAME, theServices.TreeSelection);
  publish(DisplayModel::THE_PROPERTY_NAME, theServices.Display);
  publish(MsgModel::THE_PROPERTY_NAME, MsgPrinter::Instance()->Model());
  publish(StorageData::THE_PROPERTY_NAME, theServices.Storage);
  publish(FileFormatModel::THE_PROPERTY_NAME, theServices.FileFormats);
  SetBuildProperties(theContext, theShortVersion);
  publish(FilePropertiesModel::THE_PROPERTY_NAME, theServices.FileProperties);
  publish(PersistentSettings::THE_PROPERTY_NAME, theServices.Settings);
  publish(WindowRect::THE_PROPERTY_NAME, theServices.Placement);
  publish(LangController::THE_PROPERTY_NAME, theServices.Languages);
  if (theServices.Languages != nullptr && theContext->engine() != nullptr)
  {
    // The scene's texts follow a new language at once: its bindings are
    // evaluated again, after the change has run to its end.
    QObject::connect(theServices.Languages, &LangController::languageChanged, theContext->engine(),
                     &QQmlEngine::retranslate, Qt::QueuedConnection);
  }
  publish(VersionHistory::THE_PROPERTY_NAME, theServices.History);
  publish(OptionListModelImportExport::THE_PROPERTY_NAME, theServices.ExchangeOptions);
  publish(OptionListModelGeneral::THE_PROPERTY_NAME, theServices.GeneralOptions);
  publish(OptionListModelVisualization::THE_PROPERTY_NAME, theServices.VisOptions);
  publish(ScaleController::THE_PROPERTY_NAME, theServices.Scale);
}

void ZelvoraGui::CreateOptionServices(Services& theServices)
{
  PersistentSettings* aSettings = theServices.Settings;
  QObject* anOwner = QCoreApplication::instance();
  theServices.Languages = new LangController(aSettings);
  theServices.Languages->setParent(anOwner);
  theServices.History = new VersionHistory(aSettings, anOwner);
  theServices.ExchangeOptions = new OptionListModelImportExport(aSettings);
  theServices.GeneralOptions = new OptionListModelGeneral(aSettings, theServices.History, theServices.Languages);
  theServices.VisOptions = new OptionListModelVisualization(aSettings);
}

void ZelvoraGui::AddImageProviders(QQmlEngine& theEngine)
{
  theEngine.addImageProvider(QStringLiteral("icons"), new IconProvider(IconProvider::Theme_White));
  theEngine.addImageProvider(QStringLiteral("icons-black"), new IconProvider(IconProvider::Theme_Black));
  theEngine.addImageProvider(QStringLiteral("icons-white"), new IconProvider(IconProvider::Theme_White));
  theEngine.addImageProvider(QStringLiteral("icons-white-shadowed"), new IconProvider(IconProvider::Theme_WhiteShadowed));
}

QRect ZelvoraGui::DefaultWindowRect(const QRect& theAvailable, const QSize& theScreenSize)
{
  const int aWidth = qMin(theAvailable.width(), 1000);
  const int aHeight = qMin(theAvailable.height(), 600);
  return QRect(theAvailable.left() + (theScreenSize.width() - aWidth) / 2,
               theAvailable.top() + (theScreenSize.height() - aHeight) / 2, aWidth, aHeight);
}

QRect ZelvoraGui::FitToScreens(const QRect& theRect)
{
  const QPoint aCenter = theRect.center();
  for (const QScreen* aScreen : QGuiApplication::screens())
  {
    if (aScreen->geometry().contains(aCenter))
    {
      return theRect;
    }
  }
  const QScreen* aPrimary = QGuiApplication::primaryScreen();
  const QPoint aTopLeft = aPrimary != nullptr ? aPrimary->availableGeometry().topLeft() : QPoint(0, 0);
  QRect aMoved(theRect);
  aMoved.moveTopLeft(aTopLeft + QPoint(256, 256));
  return aMoved;
}

QRect ZelvoraGui::StartWindowRect(const QVariant& theStored)
{
  QRect aRect;
  if (theStored.type() == QVariant::Rect)
  {
    aRect = theStored.toRect();
  }
  else if (const QScreen* aPrimary = QGuiApplication::primaryScreen())
  {
    aRect = DefaultWindowRect(aPrimary->availableGeometry(), aPrimary->size());
  }
  else
  {
    aRect = QRect(0, 0, 1000, 600);
  }
  return FitToScreens(aRect);
}

QUrl ZelvoraGui::SceneUrl()
{
  return sceneUrl();
}

void ZelvoraGui::SetSceneUrl(const QUrl& theUrl)
{
  sceneUrl() = theUrl;
}

QQuickWindow* ZelvoraGui::LoadScene(QQmlApplicationEngine& theEngine, int theVisibility, Zelvora*& theItem)
{
  return LoadScene(theEngine, QUrl(QStringLiteral("qrc:///main.qml")), theVisibility, theItem);
}

QQuickWindow* ZelvoraGui::LoadScene(QQmlApplicationEngine& theEngine, const QUrl& theUrl, int theVisibility,
                                    Zelvora*& theItem)
{
  theItem = nullptr;
  initSceneResources();
  theEngine.load(theUrl);
  const QList<QObject*> aRoots = theEngine.rootObjects();
  if (aRoots.isEmpty())
  {
    return nullptr;
  }
  QQuickWindow* aWindow = qobject_cast<QQuickWindow*>(aRoots.first());
  if (aWindow == nullptr)
  {
    return nullptr;
  }
  if (theVisibility == QWindow::Maximized)
  {
    aWindow->setWindowState(Qt::WindowMaximized);
  }
  else if (theVisibility == QWindow::FullScreen)
  {
    aWindow->setWindowState(Qt::WindowFullScreen);
  }
  aWindow->setVisible(true);
  // Without a window manager (a virtual screen) nothing gives the window the
  // focus, and the application, never active, would not open its file.
  aWindow->requestActivate();
  theItem = aWindow->findChild<Zelvora*>(QStringLiteral("zelvora"), Qt::FindChildrenRecursively);
  return theItem != nullptr ? aWindow : nullptr;
}

int ZelvoraGui::Run(const QString& theExeDir, const QString& theShortVersion, const TCollection_AsciiString& theFileToOpen,
                    int theVerbose, OSD_Timer& theStartTimer, StorageData& theStorage, WindowRect& theWindowRect)
{
  // Made before the engine so that they are gone only after the scene that
  // binds to them.
  FileFormatModel aFileFormatModel;
  FilePropertiesModel aFilePropertiesModel;
  QQmlApplicationEngine anEngine;
  ConfigureEngine(anEngine, theExeDir);

  QQmlContext* aContext = anEngine.rootContext();
  // The models outlive the engine and the scene: the application owns them.
  QObject* anOwner = QCoreApplication::instance();
  Services aServices;
  aServices.Scale = new ScaleController(anOwner);
  AddImageProviders(anEngine);
  aServices.Settings =
    new PersistentSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName(), anOwner);
  aServices.Tree = new TreeModel(anOwner);
  aServices.TreeSelection = new TreeSelectionModel(aServices.Tree, anOwner);
  aServices.Display = new DisplayModel(anOwner);
  PersistentSettings* aSettings = aServices.Settings;

  SetUpMessages(*aSettings, theVerbose);

  aServices.Storage = &theStorage;
  aServices.FileFormats = &aFileFormatModel;
  aServices.FileProperties = &aFilePropertiesModel;
  aServices.Placement = &theWindowRect;
  QString aCriticalText;
  int anExitCode = 1;
  ZelApplicationQt* anApp = dynamic_cast<ZelApplicationQt*>(QCoreApplication::instance());
  try
  {
    QRV_CATCH_SIGNALS
    RegisterQmlTypes();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORA_VERSION));
    CmdApplyOption::setToolbarTheme(
      aContext, aSettings->value(PersistentSettings::Storage_Roaming, "isTransparentToolbar", false).toBool());
    CreateOptionServices(aServices);
    const QVariant aStoredRect = aSettings->value(PersistentSettings::Storage_Local, "windowPosition", QVariant());
    const int aVisibility = aSettings->value(PersistentSettings::Storage_Local, "windowVisibility", 2).toInt();
    // the controller takes the scale of the screen the window opens on
    theWindowRect.SetStartRect(aServices.Scale->AdjustedWindowPosition(StartWindowRect(aStoredRect)));
    PublishServices(aContext, aServices, theShortVersion);

    Zelvora* anItem = nullptr;
    if (LoadScene(anEngine, SceneUrl(), aVisibility, anItem) == nullptr)
    {
      aCriticalText = QString::fromLatin1(THE_LOADING_FAILURE);
      anExitCode = 1;
    }
    else
    {
      if (!theFileToOpen.IsEmpty())
      {
        anItem->SetOpenConvFile(theFileToOpen);
      }
      if (anApp != nullptr)
      {
        anApp->SetAppItem(anItem);
      }
      theStartTimer.Stop();
      anItem->InitAppState(theStartTimer.ElapsedTime());
      anExitCode = QCoreApplication::exec();
      if (anApp != nullptr)
      {
        anApp->SetAppItem(nullptr);
      }
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    aCriticalText = QString::fromUtf8(theFailure.DynamicType()->Name()) + QStringLiteral(" : ")
                  + QString::fromUtf8(theFailure.GetMessageString());
    anExitCode = 1;
  }
  catch (const std::exception& theError)
  {
    aCriticalText = QStringLiteral("%1 : %2").arg(QString::fromLatin1(typeid(theError).name()),
                                                  QString::fromUtf8(theError.what()));
    anExitCode = 1;
  }
  catch (...)
  {
    aCriticalText = QStringLiteral("Unknown exception");
    anExitCode = 1;
  }
  if (anApp != nullptr)
  {
    anApp->SetAppItem(nullptr);
  }
  if (!aCriticalText.isEmpty())
  {
    ZelApplicationQt::EmitCriticalError(aCriticalText);
  }
  return anExitCode;
}
