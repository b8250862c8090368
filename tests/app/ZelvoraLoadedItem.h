#ifndef ZelvoraLoadedItem_HeaderFile
#define ZelvoraLoadedItem_HeaderFile

#include "AppTestTools.h"

#include <CafShapePrs.h>
#include <DisplayModel.h>
#include <FilePropertiesModel.h>
#include <MsgModel.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <Zelvora.h>

#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace ZelvoraLoaded
{
  //! The item with the render-side steps and the drag state a test drives.
  class Item : public Zelvora
  {
  public:
    using Zelvora::OnObjectDragged;
    using Zelvora::OnSelectionChanged;

    void SetDragObject(const quorvane::handle<AIS_InteractiveObject>& theObj) { myDragObject = theObj; }
    const quorvane::handle<AIS_InteractiveObject>& DragObject() const { return myDragObject; }
    AIS_ViewInputBuffer& RenderInput() { return myGL; }

    //! Makes drawing throw, as a broken driver would.
    bool ToFailDrawing = false;

  protected:
    void viewerSetupLights() override
    {
      if (ToFailDrawing)
      {
        throw std::runtime_error("lights are broken");
      }
      Zelvora::viewerSetupLights();
    }
  };

  //! What the user sees of the open document.
  struct Snapshot
  {
    QString OpenedFile;
    QStringList Leaves; //!< path ids of the tree's leaf rows, in order
    int NbFreeShapes = 0;
    int NbObjects = 0; //!< shape presentations the context knows

    bool operator==(const Snapshot& theOther) const
    {
      return OpenedFile == theOther.OpenedFile && Leaves == theOther.Leaves && NbFreeShapes == theOther.NbFreeShapes
             && NbObjects == theOther.NbObjects;
    }
  };

  //! The item in a QML root context holding the models it looks for, in a
  //! window that is never shown; the view is an offscreen one, and a test
  //! draws a frame by calling the render hook itself.
  //! The application object exists before any member that needs it.
  struct AppFirst
  {
    AppFirst() { AppTestTools::ensureApp(); }
  };

  class LoadedItem : private AppFirst
  {
  public:
    LoadedItem()
    {
      Tree = new TreeModel(&Engine);
      Display = new DisplayModel(&Engine);
      Props = new FilePropertiesModel(&Engine);
      Messages = new MsgModel(&Engine);
      QQmlContext* aRoot = Engine.rootContext();
      aRoot->setContextProperty(TreeModel::THE_PROPERTY_NAME, Tree);
      aRoot->setContextProperty(TreeModel::THE_ITEM_PROPERTY_NAME, Tree);
      aRoot->setContextProperty(DisplayModel::THE_PROPERTY_NAME, Display);
      aRoot->setContextProperty(FilePropertiesModel::THE_PROPERTY_NAME, Props);
      aRoot->setContextProperty(MsgModel::THE_PROPERTY_NAME, Messages);

      Window.reset(new QQuickWindow());
      Window->resize(320, 240);
      Zel.reset(new Item());
      QQmlEngine::setContextForObject(Zel.get(), aRoot);
      Zel->setParentItem(Window->contentItem());
      QMetaObject::invokeMethod(Zel.get(), "onWindowChanged", Qt::DirectConnection,
                                Q_ARG(QQuickWindow*, Window.get()));
      QMutexLocker aLock(&Zel->ItemMutex());
      IsViewReady = Zel->initOffscreenViewer(Graphic3d_Vec2i(320, 240));
    }

    ~LoadedItem()
    {
      Zel.reset();
      Window.reset();
    }

    //! One frame of the render thread, here on the test's thread.
    void Frame()
    {
      Zel->viewerMakeCurrentGlContext();
      Zel->beforeRender();
    }

    //! A request and, when it became a task, the frame that hands it over
    //! and the wait for its report. False when no report came.
    bool Import(const QString& thePath, const QString& theType = QString(), bool theToAdd = false)
    {
      QSignalSpy aDone(Zel.get(), &Zelvora::importFinished);
      Zel->OnFileImport(thePath, theType, theToAdd);
      // Frames keep coming as in a window: a request parked behind an
      // earlier report is handed over by a later frame.
      QElapsedTimer aTimer;
      aTimer.start();
      while (aDone.count() == 0 && aTimer.elapsed() < 120000)
      {
        Frame();
        aDone.wait(20);
      }
      const bool isDone = aDone.count() > 0;
      waitIdle();
      return isDone;
    }

    //! The worker counts a task done only after its report left: frames draw from then on.
    void waitIdle()
    {
      for (int aTry = 0; aTry < 2000 && !Zel->Tasks().IsEmpty(); ++aTry)
      {
        QThread::msleep(5);
      }
    }

    Snapshot Take() const
    {
      Snapshot aShot;
      aShot.OpenedFile = Zel->openedFile();
      collectLeaves(Tree->rootItem(), aShot.Leaves);
      if (!Zel->Document().IsNull() && !Zel->Document()->Document().IsNull())
      {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool(Zel->Document()->Document()->Main())->GetFreeShapes(aFree);
        aShot.NbFreeShapes = aFree.Length();
      }
      if (!Zel->Context().IsNull())
      {
        AIS_ListOfInteractive anObjects;
        Zel->Context()->ObjectsInside(anObjects);
        for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
        {
          aShot.NbObjects += VelkContext::getShapePrs(anObjIter.Value()).IsNull() ? 0 : 1;
        }
      }
      return aShot;
    }

    static void collectLeaves(const TreeItem* theItem, QStringList& theLeaves)
    {
      if (theItem == nullptr)
      {
        return;
      }
      if (theItem->Children.isEmpty() && theItem->Parent != nullptr)
      {
        theLeaves.append(QString::fromUtf8(theItem->PathId->ToCString()));
      }
      for (const TreeItem* aChild : theItem->Children)
      {
        collectLeaves(aChild, theLeaves);
      }
    }

  public:
    QQmlEngine Engine;
    TreeModel* Tree = nullptr;
    DisplayModel* Display = nullptr;
    FilePropertiesModel* Props = nullptr;
    MsgModel* Messages = nullptr;
    std::unique_ptr<QQuickWindow> Window;
    std::unique_ptr<Item> Zel;
    bool IsViewReady = false;
  };
}

#endif
