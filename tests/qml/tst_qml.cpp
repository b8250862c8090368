// The QML test runner with module "Velk" and the services of start-up.
#include <ActionBase.h>
#include <DisplayModel.h>
#include <FileFormatModel.h>
#include <FilePropertiesModel.h>
#include <PersistentSettings.h>
#include <StorageData.h>
#include <TreeModel.h>
#include <TreeSelectionModel.h>
#include <WindowRect.h>
#include <ZelvoraGui.h>

#include <QApplication>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

//! What the QML tests ask of C++ beyond the published objects.
class QmlTestProbe : public QObject
{
  Q_OBJECT
public:
  explicit QmlTestProbe(PersistentSettings* theSettings) : mySettings(theSettings) {}

  //! Whether what is stored under theKey (local storage) is read back as a
  //! rectangle, as the next start needs it.
  Q_INVOKABLE bool isStoredRect(const QString& theKey) const
  {
    mySettings->sync();
    PersistentSettings aReread(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    return aReread.value(PersistentSettings::Storage_Local, theKey).type() == QVariant::Rect;
  }

  //! The start rectangle the next start would take from the settings.
  Q_INVOKABLE QRect nextStartRect() const
  {
    mySettings->sync();
    PersistentSettings aReread(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    return ZelvoraGui::StartWindowRect(aReread.value(PersistentSettings::Storage_Local, "windowPosition"));
  }

  Q_INVOKABLE QString samplesDir() const { return QString(ZELVORA_SAMPLES); }

private:
  PersistentSettings* mySettings;
};

//! A tool of the tests over the tool base ("ActionProbePrivate"): it
//! records the virtual operations the base and its panel call, in order.
class ActionProbe : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(QStringList calls READ calls)
public:
  using ActionBase::ActionBase;

  QStringList calls() const { return myCalls; }
  Q_INVOKABLE void clearCalls() { myCalls.clear(); }
  Q_INVOKABLE void setReady(bool theIsReady)
  {
    myIsReady = theIsReady;
    Q_EMIT readyChanged();
  }
  //! An error shown in place by the panel.
  Q_INVOKABLE void fail(const QString& theText) { setLastError(theText); }

  bool isReadyToCreate() const override { return myIsReady; }
  void initData() override { myCalls << "initData"; }
  void resetData() override
  {
    myCalls << "resetData";
    ActionBase::resetData();
  }
  void initConnections() override { myCalls << "init:" + itemName(); }
  void closeConnections() override { myCalls << "close:" + itemName(); }

private:
  QString itemName() const { return zelvora() != nullptr ? zelvora()->objectName() : QString("null"); }

private:
  QStringList myCalls;
  bool myIsReady = false;
};

class QmlTestSetup : public QObject
{
  Q_OBJECT
public:
  //! A widgets application as the program's own, made before the runner's
  //! and kept to the end, so that the leak checker still sees the platform
  //! plug-in's libraries (their own lasting buffers are told apart by name).
  QmlTestSetup()
  {
    static int anArgc = 1;
    static char anArg0[] = "test_qml";
    static char* anArgv[] = {anArg0, nullptr};
    static QApplication* THE_APP = new QApplication(anArgc, anArgv);
    (void)THE_APP;
  }

public slots:
  void applicationAvailable()
  {
    QCoreApplication::setOrganizationName("Quorvane");
    Q_INIT_RESOURCE(qml);
  }

  void qmlEngineAvailable(QQmlEngine* theEngine)
  {
    ZelvoraGui::RegisterQmlTypes();
    qmlRegisterType<ActionProbe>("Velk", 1, 0, "ActionProbePrivate");
    // Each test file has an engine of its own: a fresh set of services.
    myKept.emplace_back(new Kept());
    Kept& aKept = *myKept.back();
    aKept.Settings.reset(new PersistentSettings(QCoreApplication::organizationName(),
                                                QCoreApplication::applicationName()));
    aKept.SelectionModel.reset(new TreeSelectionModel(&aKept.Tree));
    aKept.Placement.SetStartRect(ZelvoraGui::StartWindowRect(QVariant()));
    aKept.Probe.reset(new QmlTestProbe(aKept.Settings.get()));
    ZelvoraGui::Services aServices;
    aServices.Settings = aKept.Settings.get();
    aServices.Tree = &aKept.Tree;
    aServices.TreeSelection = aKept.SelectionModel.get();
    aServices.Display = &aKept.Display;
    aServices.Storage = &aKept.Storage;
    aServices.FileFormats = &aKept.FileFormats;
    aServices.FileProperties = &aKept.FileProperties;
    aServices.Placement = &aKept.Placement;
    ZelvoraGui::PublishServices(theEngine->rootContext(), aServices, "1.4");
    theEngine->rootContext()->setContextProperty("testProbe", aKept.Probe.get());
  }

private:
  struct Kept
  {
    TreeModel Tree;
    DisplayModel Display;
    StorageData Storage;
    FileFormatModel FileFormats;
    FilePropertiesModel FileProperties;
    WindowRect Placement;
    std::unique_ptr<TreeSelectionModel> SelectionModel;
    std::unique_ptr<PersistentSettings> Settings;
    std::unique_ptr<QmlTestProbe> Probe;
  };
  std::vector<std::unique_ptr<Kept>> myKept;
};

QUICK_TEST_MAIN_WITH_SETUP(zelvora_qml, QmlTestSetup)

#include "tst_qml.moc"
