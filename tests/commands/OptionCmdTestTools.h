#ifndef OptionCmdTestTools_HeaderFile
#define OptionCmdTestTools_HeaderFile

// What the option command's tests run it on: the commands' test item, with
// its Qt Quick item placed in a QML engine whose root context holds the
// settings and the three option pages, as start-up publishes them.

#include "CmdTestItem.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <CmdApplyOption.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

namespace OptionCmdTest
{
  //! A QML engine whose root context holds fresh settings (in a folder of
  //! their own) and the three pages built over them; theItem's Qt Quick
  //! item belongs to that context.
  class OptionWorld
  {
  public:
    explicit OptionWorld(CmdAppItem& theItem)
    {
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myDir.path());
      Settings = new PersistentSettings("Quorvane", "zeloptioncmd", &Engine);
      Exchange = new OptionListModelImportExport(Settings);
      General = new OptionListModelGeneral(Settings, nullptr, nullptr);
      Vis = new OptionListModelVisualization(Settings);
      QQmlContext* aRoot = Engine.rootContext();
      aRoot->setContextProperty(PersistentSettings::THE_PROPERTY_NAME, Settings);
      aRoot->setContextProperty(OptionListModelImportExport::THE_PROPERTY_NAME, Exchange);
      aRoot->setContextProperty(OptionListModelGeneral::THE_PROPERTY_NAME, General);
      aRoot->setContextProperty(OptionListModelVisualization::THE_PROPERTY_NAME, Vis);
      QQmlEngine::setContextForObject(theItem.ItemQuick(), aRoot);
    }

    //! What the item's slots do: each announced change of a page runs a
    //! value-form command of its group on theItem.
    void connectSlots(CmdAppItem& theItem)
    {
      const std::pair<OptionListModel*, CmdApplyOption::OptionGroup> aPages[] = {
        {General, CmdApplyOption::OptionGroup_General},
        {Vis, CmdApplyOption::OptionGroup_Visualization},
        {Exchange, CmdApplyOption::OptionGroup_Exchange}};
      for (const auto& aPage : aPages)
      {
        const CmdApplyOption::OptionGroup aGroup = aPage.second;
        QObject::connect(aPage.first, &OptionListModel::optionChanged,
                         [&theItem, aGroup](const QString& theId, const QVariant& theValue) {
                           quorvane::handle<CmdApplyOption> aCmd = new CmdApplyOption(&theItem, theId, theValue, aGroup);
                           aCmd->Perform();
                         });
      }
    }

    QTemporaryDir myDir;
    QQmlEngine Engine;
    PersistentSettings* Settings = nullptr;
    OptionListModelImportExport* Exchange = nullptr;
    OptionListModelGeneral* General = nullptr;
    OptionListModelVisualization* Vis = nullptr;
  };

  //! Performs a one-shot value-form (or, without a value, toggle-form) command.
  inline int apply(CmdAppItem& theItem, const char* theId, const QVariant& theValue, int theGroup)
  {
    quorvane::handle<CmdApplyOption> aCmd =
      new CmdApplyOption(&theItem, QString::fromLatin1(theId), theValue, CmdApplyOption::OptionGroup(theGroup));
    return aCmd->Perform();
  }
  inline int toggle(CmdAppItem& theItem, const char* theId, int theGroup)
  {
    quorvane::handle<CmdApplyOption> aCmd =
      new CmdApplyOption(&theItem, QString::fromLatin1(theId), CmdApplyOption::OptionGroup(theGroup));
    return aCmd->Perform();
  }

  //! Fail messages among those recorded.
  inline int nbFails(const IETest::MessageRecorder& theRecorder)
  {
    return theRecorder.Count("", Message_Fail);
  }
} // namespace OptionCmdTest

#endif
