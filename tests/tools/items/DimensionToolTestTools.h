#ifndef DimensionToolTestTools_HeaderFile
#define DimensionToolTestTools_HeaderFile

// The angle and radius tools on the real application item: shapes written to
// a file and read by the import road, clicks made as the render thread makes
// them (a pick at the pixel of a 3D point, the detected owner selected, then
// the tool's slot, all under the item's lock).

#include <CmdAppFixture.h>

#include <ActionDimensionBase.h>

#include <BRepTools.hxx>
#include <TopoDS_Shape.hxx>

#include <QMutexLocker>
#include <QTemporaryDir>

#include <memory>

class DimensionToolFixture : public CmdAppFixture
{
protected:
  //! Reads theShape through a B-Rep file, as a part of its own.
  bool ImportShape(const TopoDS_Shape& theShape)
  {
    const QString aPath = myDir.path() + QString("/shape%1.brep").arg(myNbFiles++);
    if (!BRepTools::Write(theShape, aPath.toUtf8().constData()))
      return false;
    return Import(aPath);
  }

  //! Looks at the scene from theToEye (towards the eye) and fits it, the view cube hidden (it takes a corner of
  //! the small view).
  void LookFrom(const gp_Dir& theToEye)
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    Zel().setTrihedronVisible(VelkViewer::ViewCubeMode_None);
    View()->SetProj(theToEye.X(), theToEye.Y(), theToEye.Z());
    View()->FitAll(0.1, false);
    Frame();
  }

  //! A click at the pixel of thePoint as the render thread handles it: the
  //! owner under it becomes the selection, then the tool's slot runs.
  void ClickAt(ActionDimensionBase& theTool, const gp_Pnt& thePoint)
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    int aX = 0, aY = 0;
    View()->Convert(thePoint.X(), thePoint.Y(), thePoint.Z(), aX, aY);
    Context()->ClearSelected(false);
    Context()->MoveTo(aX, aY, View(), false);
    Context()->SelectDetected();
    theTool.onPointReleased();
  }

  //! A click where nothing is: the selection emptied, then the tool's slot.
  void ClickNowhere(ActionDimensionBase& theTool)
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    Context()->ClearSelected(false);
    theTool.onPointReleased();
  }

  //! Whether theObject is shown in the view.
  bool IsShown(const quorvane::handle<AIS_InteractiveObject>& theObject)
  {
    QMutexLocker aLock(&Zel().ItemMutex());
    return !theObject.IsNull() && Context()->IsDisplayed(theObject);
  }

private:
  QTemporaryDir myDir;
  int myNbFiles = 0;
};

//! The fixture with a tool of type T, made for each test.
template <class T>
class DimensionToolTest : public DimensionToolFixture
{
protected:
  void SetUp() override
  {
    DimensionToolFixture::SetUp();
    myTool.reset(new T());
  }

  void TearDown() override
  {
    myTool.reset();
    DimensionToolFixture::TearDown();
  }

  //! The tool on the item, activated as the panel does.
  void Activate()
  {
    myTool->setZelvora(&Zel());
    myTool->setStatus(ActionInfo::Activated);
    myTool->initData();
  }

  std::unique_ptr<T> myTool;
};

#endif
