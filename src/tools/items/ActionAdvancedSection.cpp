#include "ActionAdvancedSection.h"

#include <CmdAppItem.h>
#include <CmdMakeSection.h>
#include <MeasureTool.h>
#include <PmiTempAnnotation.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <V3d_View.hxx>

#include <QMutexLocker>

#include <cmath>

namespace
{
  const double THE_PARALLEL_TOL = 1e-12;

  bool isAlongX(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
  {
    const double anAngle = thePlane->ToPlane().Axis().Direction().Angle(gp_Dir(1.0, 0.0, 0.0));
    return anAngle <= THE_PARALLEL_TOL || M_PI - anAngle <= THE_PARALLEL_TOL;
  }

  //! thePlane moved so that its point has theX as X coordinate, its orientation kept.
  void setPlaneX(const quorvane::handle<Graphic3d_ClipPlane>& thePlane, double theX)
  {
    gp_Pln aPlane = thePlane->ToPlane();
    gp_Pnt aPoint = aPlane.Location();
    aPoint.SetX(theX);
    aPlane.SetLocation(aPoint);
    thePlane->SetEquation(aPlane);
  }
} // namespace

ActionAdvancedSection::ActionAdvancedSection(QQuickItem* theParent)
: ActionBase(theParent)
{
}

CmdAppItem* ActionAdvancedSection::appItem() const
{
  CmdAppItem* anApp = dynamic_cast<CmdAppItem*>(zelvora());
  return anApp != nullptr && anApp->ItemViewer() != nullptr ? anApp : nullptr;
}

double ActionAdvancedSection::planeShift()
{
  return MeasureTool::UnitsFactor() * 100.0;
}

void ActionAdvancedSection::initData()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  VelkViewer* aViewer = anApp->ItemViewer();
  const quorvane::handle<ClippingConfig>& aClip = aViewer->ClippingConfiguration();
  gp_Pnt aMin(0.0, 0.0, 0.0), aMax(0.0, 0.0, 0.0);
  if (!aClip->SceneBndBox().IsVoid())
  {
    aMin = aClip->SceneBndBox().CornerMin();
    aMax = aClip->SceneBndBox().CornerMax();
  }
  myXLower = std::floor(aMin.X());
  myXUpper = std::ceil(aMax.X());
  myParamX = (aMin.X() + aMax.X()) * 0.5;

  const int aNbPlanes = aClip->NbPlanes();
  bool isAcrossX = aNbPlanes == 1 || aNbPlanes == 2;
  for (int anIndex = 0; anIndex < aNbPlanes && isAcrossX; ++anIndex)
    isAcrossX = isAlongX(aClip->Plane(anIndex));
  if (isAcrossX)
    updateXFromPlane(aClip->Plane(0));
  else
    QMetaObject::invokeMethod(zelvora(), "SetClipPlaneNormal", Qt::DirectConnection, Q_ARG(QString, "DX"), Q_ARG(int, 1));

  mySavedPlaneHidden = aViewer->ClippingPresentation()->myToHide;

  myIsReady = false;
  const quorvane::handle<ZelDocument>& aDoc = anApp->ItemDocument();
  if (!aDoc.IsNull())
  {
    for (ZelDocument::PropertyList::Iterator anIter(aDoc->ElementalProperties()); anIter.More() && !myIsReady; anIter.Next())
      myIsReady = !anIter.Value().IsNull() && anIter.Value()->myName == "Thickness";
  }
  if (!myIsReady)
    Message::DefaultMessenger()->Send(
      "Advanced Section error: 'Thickness' elemental property is undefined within the Document!", Message_Fail);
  Q_EMIT readyChanged();

  if (!myDragConnection)
    myDragConnection = connect(zelvora(), SIGNAL(objectDragged(int)), this, SLOT(onObjectDragged(int)), Qt::DirectConnection);
}

void ActionAdvancedSection::UpdatePresentation()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  VelkViewer* aViewer = anApp->ItemViewer();
  const quorvane::handle<ClippingConfig>& aClip = aViewer->ClippingConfiguration();
  if (myToShowHull)
  {
    aClip->SetDirection(gp_Dir(-1.0, 0.0, 0.0));
    aClip->myToMoveTogether = false;
  }
  else
  {
    aClip->SetDirections(false, gp_Dir(1.0, 0.0, 0.0), gp_Dir(-1.0, 0.0, 0.0));
    aClip->myToMoveTogether = aClip->NbPlanes() == 2;
  }
  const bool hasSecond = aClip->NbPlanes() >= 2;
  const double aShift = hasSecond ? planeShift() : 0.0;
  if (aClip->NbPlanes() >= 1)
    setPlaneX(aClip->Plane(0), myParamX - aShift);
  if (hasSecond)
    setPlaneX(aClip->Plane(1), myParamX + aShift);
  aViewer->ClippingPresentation()->myToHide = !myIsVisiblePlane;
  QMetaObject::invokeMethod(zelvora(), "setClipPlaneDraggable", Qt::DirectConnection, Q_ARG(bool, myIsVisiblePlane));
  anApp->invalidateView();
}

void ActionAdvancedSection::SetParameterX(double theX)
{
  myParamX = theX;
  UpdatePresentation();
  Q_EMIT paramXChanged();
}

void ActionAdvancedSection::setVisiblePlane(double theValue)
{
  myIsVisiblePlane = theValue != 0.0;
  UpdatePresentation();
  Q_EMIT visiblePlaneChanged();
}

void ActionAdvancedSection::setShowHull(double theValue)
{
  myToShowHull = theValue != 0.0;
  UpdatePresentation();
  Q_EMIT showHullChanged();
}

void ActionAdvancedSection::updateXFromPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || thePlane.IsNull() || !thePlane->IsOn())
    return;
  const double aX = thePlane->ToPlane().Location().X();
  if (myToShowHull)
    myParamX = aX;
  else
    myParamX = thePlane == anApp->ItemViewer()->ClippingConfiguration()->Plane(0) ? aX + planeShift() : aX - planeShift();
  UpdatePresentation();
  Q_EMIT paramXChangedExternal();
}

void ActionAdvancedSection::onObjectDragged(int theAction)
{
  (void)theAction;
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  // a plane under drag exists only while the clipping planes are the object dragged
  const quorvane::handle<ClippingPrs>& aPrs = anApp->ItemViewer()->ClippingPresentation();
  if (!aPrs.IsNull() && !aPrs->DraggedPlane().IsNull())
    updateXFromPlane(aPrs->DraggedPlane());
}

void ActionAdvancedSection::onApply()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  const quorvane::handle<V3d_View>& aView = anApp->ItemViewer()->View();
  if (aView.IsNull() || aView->ClipPlanes().IsNull() || aView->ClipPlanes()->IsEmpty())
  {
    setLastError(tr("No section plane: the section needs a clipping plane"));
    return;
  }
  gp_Pln aPlane = aView->ClipPlanes()->First()->ToPlane();
  gp_Pnt aPoint = aPlane.Location();
  aPoint.SetX(myParamX);
  aPlane.SetLocation(aPoint);
  const quorvane::handle<CmdMakeSection> aCmd = new CmdMakeSection(anApp, aPlane);
  aCmd->Perform();
}

void ActionAdvancedSection::onClear()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  if (!anApp->ItemPmiController().IsNull())
    PmiTempAnnotation::ClearTemporary(*anApp->ItemPmiController(), anApp->ItemViewer()->Context());
  anApp->UpdatePmiStats();
  anApp->invalidateView();
}

void ActionAdvancedSection::resetData()
{
  ActionBase::resetData();
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  if (myDragConnection)
    disconnect(myDragConnection);
  myDragConnection = QMetaObject::Connection();
  QMetaObject::invokeMethod(zelvora(), "SetClipPlaneNormal", Qt::DirectConnection, Q_ARG(QString, "OFF"), Q_ARG(int, 1));
  QMutexLocker aLock(&anApp->ItemMutex());
  anApp->ItemViewer()->ClippingPresentation()->myToHide = mySavedPlaneHidden;
}

void ActionAdvancedSection::cancel()
{
  endTool();
  resetData();
}
