#ifndef CmdAppFixture_HeaderFile
#define CmdAppFixture_HeaderFile

// The real application item for command tests: a Zelvora in a QML root
// context holding the models it looks for, in a window that is never shown,
// drawing into an offscreen view of 320 x 240 pixels (llvmpipe). Files are
// read by the import task's own road, run on the calling thread, and the
// item receives the task's report as from the worker. Commands run by
// identifier, as the table holds them, or once with their arguments.

#include "CmdTestItem.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdBase.h>
#include <DisplayItem.h>
#include <DisplayModel.h>
#include <FilePropertiesModel.h>
#include <ImportTool.h>
#include <MsgModel.h>
#include <MsgPrinter.h>
#include <ProgressIndicator.h>
#include <StorageData.h>
#include <TaskManager.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <Zelvora.h>

#include <AIS_ListOfInteractive.hxx>

#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSharedPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CmdApp
{
  //! A sample file of the repository.
  inline QString Sample(const char* theRelative)
  {
    return QString::fromUtf8(ZELVORA_SAMPLES) + "/" + QString::fromUtf8(theRelative);
  }

  //! The item with the steps the render thread runs reachable by tests.
  class Item : public Zelvora
  {
  public:
    using Zelvora::initAisDisplayMode;
  };
}

//! The fixture: SetUp makes the item, its models and its view; every test
//! starts from an empty document.
class CmdAppFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CmdTest::ensureApp();
    myEngine.reset(new QQmlEngine());
    myTree = new TreeModel(myEngine.get());
    myDisplay = new DisplayModel(myEngine.get());
    myProps = new FilePropertiesModel(myEngine.get());
    myMessages = new MsgModel(myEngine.get());
    QQmlContext* aRoot = myEngine->rootContext();
    aRoot->setContextProperty(TreeModel::THE_PROPERTY_NAME, myTree);
    aRoot->setContextProperty(TreeModel::THE_ITEM_PROPERTY_NAME, myTree);
    aRoot->setContextProperty(DisplayModel::THE_PROPERTY_NAME, myDisplay);
    aRoot->setContextProperty(FilePropertiesModel::THE_PROPERTY_NAME, myProps);
    aRoot->setContextProperty(MsgModel::THE_PROPERTY_NAME, myMessages);

    myWindow.reset(new QQuickWindow());
    myWindow->resize(320, 240);
    myItem.reset(new CmdApp::Item());
    QQmlEngine::setContextForObject(myItem.get(), aRoot);
    myItem->setParentItem(myWindow->contentItem());
    QMetaObject::invokeMethod(myItem.get(), "onWindowChanged", Qt::DirectConnection,
                              Q_ARG(QQuickWindow*, myWindow.get()));
    {
      QMutexLocker aLock(&myItem->ItemMutex());
      myIsViewReady = myItem->initOffscreenViewer(Graphic3d_Vec2i(320, 240));
    }
    ASSERT_TRUE(myIsViewReady) << "no offscreen view";

    myToastSink.reset(new QObject());
    QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed, myToastSink.get(),
                     [this](const QString& theText) { Toasts.push_back(theText); });
  }

  void TearDown() override
  {
    myToastSink.reset();
    myItem.reset();
    myWindow.reset();
    myEngine.reset();
  }

public:
  // ---- reading files

  //! Reads thePaths as the import task does (path normalisation, reader by
  //! content, presentation into the item's context) on the calling thread,
  //! then hands the task's report to the item. True when it completed.
  bool Import(const QStringList& thePaths, bool theToAdd = false)
  {
    QStringList aPaths;
    for (const QString& aPath : thePaths)
    {
      aPaths.append(StorageData::NormalizedPath(aPath));
    }
    QSharedPointer<ImportTool> aTask(new ImportTool(myItem.get(), aPaths, FileFormat_UNKNOWN,
                                                    new ProgressIndicator(myItem->TaskMemoryLimitMiB()), theToAdd));
    LastImportStatus = TaskManager::PerformTask(*aTask);
    QMetaObject::invokeMethod(myItem.get(), "onFileImportFinished", Qt::DirectConnection,
                              Q_ARG(BackgroundTaskPtr, aTask), Q_ARG(TaskStatus, LastImportStatus));
    return LastImportStatus == TaskStatus_Completed;
  }

  bool Import(const QString& thePath, bool theToAdd = false) { return Import(QStringList{thePath}, theToAdd); }

  //! A file of tests/data/samples by its relative path.
  bool ImportSample(const char* theRelative) { return Import(CmdApp::Sample(theRelative)); }

  // ---- running commands

  //! The long-lived command of theId, as QML and the hot keys run it.
  bool Run(Zelvora::CmdId theId) { return myItem->zelRunCommand(theId); }

  //! A one-shot command made with the item and theArgs; Perform's result.
  template <typename T, typename... Args>
  int RunOnce(Args&&... theArgs)
  {
    quorvane::handle<T> aCmd = new T(static_cast<CmdAppItem*>(myItem.get()), std::forward<Args>(theArgs)...);
    return aCmd->Perform();
  }

  //! One frame of the render thread, drawn here on the test's thread.
  void Frame()
  {
    myItem->viewerMakeCurrentGlContext();
    myItem->beforeRender();
  }

  // ---- what the commands act on

  CmdApp::Item& Zel() { return *myItem; }
  CmdAppItem& AppItem() { return *myItem; }
  const quorvane::handle<VelkContext>& Context() { return myItem->Context(); }
  const quorvane::handle<V3d_View>& View() { return myItem->View(); }
  const quorvane::handle<ZelDocument>& Document() { return myItem->Document(); }
  TreeModel& Tree() { return *myTree; }
  DisplayModel& Display() { return *myDisplay; }
  MsgModel& Messages() { return *myMessages; }
  QQuickWindow& Window() { return *myWindow; }

  //! Replaces the tree selection as the tree's selection model does.
  void SelectRows(const QModelIndexList& theRows) { myTree->setSelectedTreeItems(theRows, !theRows.isEmpty()); }

  //! Every tree row below theParent, depth first (parents before children).
  QModelIndexList Rows(const QModelIndex& theParent = QModelIndex()) const
  {
    QModelIndexList aRows;
    for (int aRow = 0; aRow < myTree->rowCount(theParent); ++aRow)
    {
      const QModelIndex anIndex = myTree->index(aRow, 0, theParent);
      aRows.append(anIndex);
      aRows.append(Rows(anIndex));
    }
    return aRows;
  }

  //! The rows without children.
  QModelIndexList LeafRows() const
  {
    QModelIndexList aLeaves;
    for (const QModelIndex& anIndex : Rows())
    {
      if (myTree->rowCount(anIndex) == 0)
        aLeaves.append(anIndex);
    }
    return aLeaves;
  }

  //! Every label owner of every shape presentation of the context, in context order.
  std::vector<quorvane::handle<CafShapeOwner>> Owners() const
  {
    std::vector<quorvane::handle<CafShapeOwner>> anOwners;
    if (myItem->Context().IsNull())
      return anOwners;
    AIS_ListOfInteractive anObjects;
    myItem->Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Value());
      if (aPrs.IsNull())
        continue;
      for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anIter(aPrs->Owners()); anIter.More();
           anIter.Next())
      {
        anOwners.push_back(anIter.Value());
      }
    }
    return anOwners;
  }

  //! The display item of theId anywhere in the display model; null when none.
  DisplayItem* DisplayItemById(const QString& theId) const
  {
    const QModelIndex anIndex = myDisplay->findIndex(theId, QModelIndex());
    return anIndex.isValid() ? static_cast<DisplayItem*>(anIndex.internalPointer()) : nullptr;
  }

  //! Toasts shown since SetUp, in order.
  std::vector<QString> Toasts;

  //! The status of the last Import.
  TaskStatus LastImportStatus = TaskStatus_Failed;

private:
  std::unique_ptr<QQmlEngine> myEngine;
  TreeModel* myTree = nullptr;
  DisplayModel* myDisplay = nullptr;
  FilePropertiesModel* myProps = nullptr;
  MsgModel* myMessages = nullptr;
  std::unique_ptr<QQuickWindow> myWindow;
  std::unique_ptr<CmdApp::Item> myItem;
  std::unique_ptr<QObject> myToastSink;
  bool myIsViewReady = false;
};

#endif
