#include "ActionDimensionBase.h"

#include <CmdAppItem.h>
#include <MeasureTool.h>
#include <VelkContext.h>
#include <VelkViewer.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_View.hxx>

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <limits>

ActionDimensionBase::ActionDimensionBase(QQuickItem* theParent)
: ActionBase(theParent)
{
}

ActionDimensionBase::~ActionDimensionBase() = default;

void ActionDimensionBase::setCurrentMode(int theMode)
{
  myCurrentMode = theMode;
  resetData();
  initData();
  Q_EMIT currentModeChanged();
}

QString ActionDimensionBase::activeModeName() const
{
  if (myCurrentMode < 0 || myCurrentMode >= myModes.size())
    return QString();
  return myModes.at(myCurrentMode).Name;
}

QStringList ActionDimensionBase::itemNames() const
{
  QStringList aNames;
  for (const DimensionMode& aMode : myModes)
    aNames.append(aMode.Name);
  return aNames;
}

void ActionDimensionBase::selectItem(int theIndex)
{
  (void)theIndex;
}

double ActionDimensionBase::RoundValue(double theValue, int theNbDecimals)
{
  const double aScale = std::pow(10.0, theNbDecimals);
  double aValue = theValue * aScale;
  aValue = aValue > 0.0 ? aValue + 0.5 : aValue - 0.5;
  aValue = aValue > 0.0 ? std::floor(aValue) : std::ceil(aValue);
  return aValue / aScale;
}

double ActionDimensionBase::RoundLength(double theLength)
{
  const double aFactor = MeasureTool::GuiUnitsFactor();
  if (!(aFactor > 0.0) || !std::isfinite(aFactor) || aFactor == 1.0)
    return RoundValue(theLength, 3);
  return RoundValue(theLength * aFactor, 3) / aFactor;
}

CmdAppItem* ActionDimensionBase::appItem() const
{
  return dynamic_cast<CmdAppItem*>(zelvora());
}

quorvane::handle<VelkContext> ActionDimensionBase::context() const
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || anApp->ItemViewer() == nullptr)
    return quorvane::handle<VelkContext>();
  return anApp->ItemViewer()->Context();
}

quorvane::handle<V3d_View> ActionDimensionBase::view() const
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || anApp->ItemViewer() == nullptr)
    return quorvane::handle<V3d_View>();
  return anApp->ItemViewer()->View();
}

QMutex* ActionDimensionBase::itemMutex() const
{
  CmdAppItem* anApp = appItem();
  return anApp != nullptr ? &anApp->ItemMutex() : nullptr;
}

ActionDimensionBase::Data ActionDimensionBase::Picked() const
{
  QMutexLocker aLock(itemMutex());
  return myPicked;
}

ActionDimensionBase::Data ActionDimensionBase::takePicked()
{
  QMutexLocker aLock(itemMutex());
  const Data aPicked = myPicked;
  myPicked.clear();
  return aPicked;
}

void ActionDimensionBase::initData()
{
  initViewerSelection();
}

void ActionDimensionBase::initViewerSelection()
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (aCtx.IsNull())
    return;
  QMutexLocker aLock(itemMutex());
  if (aCtx->CafSelModeRequested() == 2 && aCtx->NbImportedObjects() == 1)
  {
    // one object imported: the automatic mode picked it whole; measuring needs its faces and edges
    aCtx->SetNbImportedObjects(2);
    aCtx->SetCafSelMode(2);
  }
}

void ActionDimensionBase::resetData()
{
  setLastError(QString());
  if (CmdAppItem* anApp = appItem())
    anApp->clearSelection();
}

void ActionDimensionBase::initConnections()
{
  if (zelvora() != nullptr)
    connect(zelvora(), SIGNAL(pointReleased()), this, SLOT(onPointReleased()),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void ActionDimensionBase::clearSelectedNoSync()
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (aCtx.IsNull())
    return;
  QMutexLocker aLock(itemMutex());
  aCtx->ClearSelected(false);
}

void ActionDimensionBase::displayPrs(const quorvane::handle<AIS_InteractiveObject>& theObject) const
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (theObject.IsNull() || aCtx.IsNull())
    return;
  if (aCtx->IsDisplayed(theObject))
  {
    aCtx->Redisplay(theObject, false);
  }
  else
  {
    // an empty set of its own, so that the view's clipping planes never cut it
    quorvane::handle<Graphic3d_SequenceOfHClipPlane> aNoPlanes = new Graphic3d_SequenceOfHClipPlane();
    aNoPlanes->SetOverrideGlobal(true);
    theObject->SetClipPlanes(aNoPlanes);
    aCtx->Display(theObject, false);
  }
  const quorvane::handle<V3d_View> aView = view();
  if (!aView.IsNull())
    aView->Invalidate();
}

void ActionDimensionBase::removePrs(const quorvane::handle<AIS_InteractiveObject>& theObject) const
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (theObject.IsNull() || aCtx.IsNull() || !aCtx->IsDisplayed(theObject))
    return;
  aCtx->Remove(theObject, false);
  aCtx->PendingUpdatePerform();
  const quorvane::handle<V3d_View> aView = view();
  if (!aView.IsNull())
    aView->Invalidate();
}

gp_Ax2 ActionDimensionBase::adaptPlaneToViewDir(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2) const
{
  if (thePnt1.Distance(thePnt2) <= std::numeric_limits<double>::min())
    throw Standard_ConstructionError("gp_Dir() - input vector has zero norm");
  const gp_Dir aDir(gp_Vec(thePnt1, thePnt2));
  const quorvane::handle<V3d_View> aView = view();
  gp_Dir aSight(0.0, 0.0, -1.0);
  gp_Dir anUp(0.0, 1.0, 0.0);
  if (!aView.IsNull() && !aView->Camera().IsNull())
  {
    aSight = aView->Camera()->Direction();
    anUp = aView->Camera()->Up();
  }
  const double anAngle = aDir.Angle(aSight);
  if (anAngle <= 1.0e-12 || M_PI - anAngle <= 1.0e-12)
    aSight = anUp; // the segment lies along the line of sight
  const gp_Dir aNormal = aDir.Crossed(aSight);
  const gp_Dir aMain = aNormal.Crossed(aDir);
  return gp_Ax2(gp::Origin(), aMain);
}

bool ActionDimensionBase::selectedFace(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Face& theFace,
                                       gp_Pnt& thePoint) const
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (aCtx.IsNull())
    return false;
  TopoDS_Shape aShape;
  gp_Vec aDirection;
  if (!aCtx->SelectedCafOwner(theOwner, aShape, thePoint, aDirection))
    return false;
  if (aShape.IsNull())
    return false;
  if (aShape.ShapeType() == TopAbs_FACE)
  {
    theFace = TopoDS::Face(aShape);
    return true;
  }
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(thePoint).Shape();
  double aBest = 1.0e100;
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    BRepExtrema_DistShapeShape aDist(anExp.Current(), aVertex, 1.0e-7);
    if (aDist.IsDone() && aDist.Value() < aBest)
    {
      aBest = aDist.Value();
      theFace = TopoDS::Face(anExp.Current());
    }
  }
  return !theFace.IsNull();
}
