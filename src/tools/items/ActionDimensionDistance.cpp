#include "ActionDimensionDistance.h"

#include <CmdAppItem.h>
#include <CmdDefineDistance.h>
#include <MeasureTool.h>
#include <PmiController.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_LinearDimension.h>
#include <VelkContext.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <limits>

namespace
{
  bool isFinite(const gp_Pnt& thePoint)
  {
    return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y()) && std::isfinite(thePoint.Z());
  }
} // namespace

ActionDimensionDistance::ActionDimensionDistance(QQuickItem* theParent)
: ActionDimensionBase(theParent),
  myFromPrimitive(new ShapePrimitive()),
  myToPrimitive(new ShapePrimitive())
{
  myName = "Distance";
  myModes.append(DimensionMode{tr("Between two points")});
  myDimension = new Tavrix_LinearDimension(TCollection_AsciiString(), Tavrix_TOD_Linear);
}

ActionDimensionDistance::~ActionDimensionDistance() = default;

int ActionDimensionDistance::selections() const
{
  if (!myFrom.IsSet())
    return 0;
  return myTo.IsSet() ? 2 : 1;
}

void ActionDimensionDistance::setIndexFrom(int theIndex)
{
  if (theIndex == myIndexFrom)
    return;
  myIndexFrom = theIndex;
  Q_EMIT indexFromChanged();
}

void ActionDimensionDistance::setIndexTo(int theIndex)
{
  if (theIndex == myIndexTo)
    return;
  myIndexTo = theIndex;
  Q_EMIT indexToChanged();
}

QString ActionDimensionDistance::DimensionName(double theValue)
{
  return QString("Distance %1").arg(theValue, 0, 'g');
}

bool ActionDimensionDistance::isReadyToCreate() const
{
  return myFrom.IsSet() && myTo.IsSet();
}

void ActionDimensionDistance::cancel()
{
  endTool();
  resetData();
}

void ActionDimensionDistance::onPointReleased()
{
  if (getStatus() != ActionInfo::Activated || isReadyToCreate())
    return;
  const quorvane::handle<VelkContext> aCtx = context();
  quorvane::handle<CafShapeOwner> anOwner;
  gp_Vec aDirection;
  // a point of a broken mesh (not finite) is no candidate either
  if (aCtx.IsNull() || !aCtx->SelectedCafOwner(anOwner, myPicked.Shape, myPicked.Point, aDirection)
      || !isFinite(myPicked.Point))
  {
    // nothing under the click: no candidate, and nothing to say
    myPicked.Shape.Nullify();
    return;
  }
  myPicked.Path = anOwner->Label()->Id.IsNull() ? TCollection_AsciiString() : anOwner->Label()->Id->String();
  myPicked.Label = anOwner->Label()->Label;
  myPicked.Vertex = BRepBuilderAPI_MakeVertex(myPicked.Point).Shape();
  Q_EMIT picked();
}

void ActionDimensionDistance::pickFrom()
{
  pick(myFromPicked, myFrom, myFromPrimitive);
}

void ActionDimensionDistance::pickTo()
{
  pick(myToPicked, myTo, myToPrimitive);
}

void ActionDimensionDistance::pick(Data& thePicked, Data& theMeasured, const quorvane::handle<ShapePrimitive>& thePrimitive)
{
  const Data aCandidate = takePicked();
  if (!aCandidate.IsSet())
    return;
  thePicked = aCandidate;
  {
    QMutexLocker aLock(itemMutex());
    if (CmdAppItem* anApp = appItem())
      anApp->clearSelection();
    theMeasured.clear();
    theMeasured.Point = thePicked.Point;
    theMeasured.Shape = thePicked.Vertex;
    // from now on both hold the vertex at the picked point
    thePicked.Shape = thePicked.Vertex;
    if (theMeasured.IsSet())
    {
      thePrimitive->SetShape(theMeasured.Shape);
      displayPrs(thePrimitive);
    }
  }
  Q_EMIT readyChanged();
  Q_EMIT selectionsChanged();
}

bool ActionDimensionDistance::measure()
{
  MeasureTool::ShapeShapeDistance aResult;
  const MeasureTool::Status aStatus = MeasureTool::ComputeDistance(aResult, myFrom.Shape, myTo.Shape, false);
  if (aStatus != MeasureTool::Status_Done)
  {
    setLastError(tr("Distance cannot be created.\n") + QString::fromUtf8(MeasureTool::StatusToString(aStatus)));
    return false;
  }
  if (!std::isfinite(aResult.Value) || !isFinite(aResult.Point1) || !isFinite(aResult.Point2))
  {
    // a point of a broken mesh: nothing to measure, and a zero output
    setLastError(tr("Distance cannot be created.\n")
                 + QString::fromUtf8(MeasureTool::StatusToString(MeasureTool::Status_DistanceFailed)));
    return false;
  }
  myOutput = aResult.Value;
  myPnt1 = aResult.Point1;
  myPnt2 = aResult.Point2;
  if (myOutput <= std::numeric_limits<double>::min())
  {
    setLastError(tr("Distance cannot be created.\nSelected items are too close to each other."));
    return false;
  }
  myPlane = adaptPlaneToViewDir(myPnt1, myPnt2);
  myOutput = RoundLength(myOutput);
  return true;
}

void ActionDimensionDistance::computeMeasure()
{
  setLastError(QString());
  myOutput = 0.0;
  bool isShown = false;
  try
  {
    isShown = measure();
  }
  catch (const Standard_Failure& theFailure)
  {
    myOutput = 0.0;
    setLastError(tr("Distance cannot be created.\n") + QString::fromUtf8(theFailure.GetMessageString()));
  }
  {
    QMutexLocker aLock(itemMutex());
    const quorvane::handle<Tavrix_LinearDimension> aDim = quorvane::handle<Tavrix_LinearDimension>::DownCast(myDimension);
    CmdAppItem* anApp = appItem();
    quorvane::handle<PmiController> aPmi;
    if (anApp != nullptr)
      aPmi = anApp->ItemPmiController();
    if (isShown && !aDim.IsNull())
    {
      aDim->SetFirstPoint(myPnt1);
      aDim->SetSecondPoint(myPnt2);
      aDim->SetPlane(myPlane);
      const quorvane::handle<Tavrix_DimensionLabel> aLabel =
        quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label());
      if (!aLabel.IsNull())
      {
        aLabel->myValue = myOutput;
        aLabel->SetToUpdate();
      }
      if (!aPmi.IsNull())
        aPmi->SetParameters(aDim);
      isShown = aDim->IsValid();
      if (isShown)
      {
        if (!aPmi.IsNull())
          aPmi->PlaceText(view(), aDim);
        myTextPosition = aDim->TextPosition();
        displayPrs(aDim);
      }
    }
    // an invalid dimension never stays on screen with an older value
    if (!isShown)
      removePrs(myDimension);
  }
  Q_EMIT outputChanged();
}

void ActionDimensionDistance::createPMI()
{
  const quorvane::handle<Tavrix_Dimension> aDim = quorvane::handle<Tavrix_Dimension>::DownCast(myDimension);
  CmdAppItem* anApp = appItem();
  int aResult = 1;
  if (anApp != nullptr && !aDim.IsNull())
  {
    const QByteArray aName = DimensionName(myOutput).toUtf8();
    myTextPosition = aDim->TextPosition();
    const quorvane::handle<CmdDefineDistance> aCmd =
      new CmdDefineDistance(anApp, TCollection_ExtendedString(aName.constData(), true), myOutput, myPlane,
                            myFromPicked.Label, myFromPicked.Shape, myPnt1, myToPicked.Label, myToPicked.Shape, myPnt2,
                            myTextPosition);
    aResult = aCmd->Perform();
  }
  if (aResult != 0)
  {
    setLastError(tr("Distance presentation cannot be computed.\n"));
    return;
  }
  Q_EMIT finalized();
}

void ActionDimensionDistance::clearSelection()
{
  myFromPicked.clear();
  myToPicked.clear();
  myFrom.clear();
  myTo.clear();
  {
    QMutexLocker aLock(itemMutex());
    removePrs(myFromPrimitive);
    removePrs(myToPrimitive);
    removePrs(myDimension);
  }
  setLastError(QString());
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
}

void ActionDimensionDistance::clearSelectionFrom()
{
  myFromPicked.clear();
  myFrom.clear();
  {
    QMutexLocker aLock(itemMutex());
    if (CmdAppItem* anApp = appItem())
      anApp->clearSelection();
    removePrs(myFromPrimitive);
  }
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
}

void ActionDimensionDistance::clearSelectionTo()
{
  myToPicked.clear();
  myTo.clear();
  myOutput = 0.0;
  {
    QMutexLocker aLock(itemMutex());
    if (CmdAppItem* anApp = appItem())
      anApp->clearSelection();
    removePrs(myToPrimitive);
    removePrs(myDimension);
  }
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
  Q_EMIT outputChanged();
}
