#include "ActionDimensionAngle.h"

#include <CafShapeOwner.h>
#include <CmdAppItem.h>
#include <CmdDefineAngle.h>
#include <MeasureTool.h>
#include <PmiController.h>
#include <VelkContext.h>
#include <VelkViewer.h>

#include <Graphic3d_Camera.hxx>
#include <Tavrix_AngularDimension.h>
#include <Tavrix_DimensionLabel.h>

#include <QMutexLocker>

namespace
{
  //! Degrees in a radian.
  const double THE_DEGREES_PER_RADIAN = 57.29577951308232;

  //! The angle the dimension draws: at the vertex, from the first point to
  //! the second, each on its face. Two faces meeting at an edge give the
  //! angle between them there (30 degrees for a 30 degree wedge, whose
  //! normals turned to the viewer are 150 degrees apart). The normals'
  //! angle when a point lies on the common line.
  double drawnAngle(const MeasureTool::ShapeShapeAngle& theAngle)
  {
    const gp_Vec aToFirst(theAngle.Center, theAngle.Point1);
    const gp_Vec aToSecond(theAngle.Center, theAngle.Point2);
    if (aToFirst.Magnitude() <= gp::Resolution() || aToSecond.Magnitude() <= gp::Resolution())
      return theAngle.Angle;
    return aToFirst.Angle(aToSecond);
  }
} // namespace

ActionDimensionAngle::ActionDimensionAngle(QQuickItem* theParent)
: ActionDimensionBase(theParent),
  myFromPrimitive(new ShapePrimitive()),
  myToPrimitive(new ShapePrimitive())
{
  myName = "Angle";
  DimensionMode aMode;
  aMode.Name = tr("Between two planar faces");
  myModes.append(aMode);
  myDimension = new Tavrix_AngularDimension(TCollection_AsciiString());
}

ActionDimensionAngle::~ActionDimensionAngle() = default;

int ActionDimensionAngle::selections() const
{
  if (myFrom.Shape.IsNull())
    return 0;
  return myTo.Shape.IsNull() ? 1 : 2;
}

void ActionDimensionAngle::setIndexFrom(int theIndex)
{
  if (theIndex == myIndexFrom)
    return;
  myIndexFrom = theIndex;
  Q_EMIT indexFromChanged();
}

void ActionDimensionAngle::setIndexTo(int theIndex)
{
  if (theIndex == myIndexTo)
    return;
  myIndexTo = theIndex;
  Q_EMIT indexToChanged();
}

bool ActionDimensionAngle::isReadyToCreate() const
{
  return !myFrom.Shape.IsNull() && !myTo.Shape.IsNull();
}

void ActionDimensionAngle::cancel()
{
  endTool();
  resetData();
}

void ActionDimensionAngle::onPointReleased()
{
  if (getStatus() != ActionInfo::Activated || isReadyToCreate())
    return;
  quorvane::handle<CafShapeOwner> anOwner;
  TopoDS_Face aFace;
  gp_Pnt aPoint;
  if (!selectedFace(anOwner, aFace, aPoint))
    return;
  if (!MeasureTool::IsPlanarFace(aFace))
  {
    clearSelectedNoSync();
    setLastError(tr("Selected face is not planar."));
    return;
  }
  const quorvane::handle<CafLabel>& aLabel = anOwner->Label();
  myPicked.Path = aLabel->Id.IsNull() ? TCollection_AsciiString() : aLabel->Id->String();
  myPicked.Label = aLabel->Label;
  myPicked.Shape = aFace;
  myPicked.Point = aPoint;
  Q_EMIT picked();
}

void ActionDimensionAngle::pickInto(Data& theItem, const quorvane::handle<ShapePrimitive>& thePrimitive)
{
  setLastError(QString());
  {
    // the candidate is written on the render thread under the item's lock
    QMutexLocker aLock(itemMutex());
    if (myPicked.Shape.IsNull())
      return;
    theItem = myPicked;
    myPicked.clear();
    clearSelectedNoSync();
    thePrimitive->SetShape(theItem.Shape);
    displayPrs(thePrimitive);
  }
  Q_EMIT readyChanged();
  Q_EMIT selectionsChanged();
}

void ActionDimensionAngle::pickFrom()
{
  pickInto(myFrom, myFromPrimitive);
}

void ActionDimensionAngle::pickTo()
{
  pickInto(myTo, myToPrimitive);
}

void ActionDimensionAngle::computeMeasure()
{
  setLastError(QString());
  myOutput = 0.0;
  MeasureTool::ShapeShapeAngle anAngle;
  anAngle.Angle = std::numeric_limits<double>::max();
  gp_Dir aToViewer(0.0, 0.0, 1.0);
  {
    QMutexLocker aLock(itemMutex());
    const quorvane::handle<V3d_View> aView = view();
    if (!aView.IsNull())
      aToViewer = aView->Camera()->Direction().Reversed();
  }
  const MeasureTool::Status aStatus =
    MeasureTool::ComputeAngle(anAngle, aToViewer, myFrom.Shape, myFrom.Point, myTo.Shape, myTo.Point);

  QMutexLocker aLock(itemMutex());
  if (aStatus != MeasureTool::Status_Done)
  {
    // no angle: the one of the faces picked before goes too
    removePrs(myDimension);
    aLock.unlock();
    setLastError(tr("Angle cannot be computed.\n") + QString::fromUtf8(MeasureTool::StatusToString(aStatus)));
    Q_EMIT outputChanged();
    return;
  }

  myPnt1 = anAngle.Center;
  myPnt2 = anAngle.Point1;
  myPnt3 = anAngle.Point2;
  myPlane = anAngle.Plane;
  myOutput = RoundValue(drawnAngle(anAngle) * THE_DEGREES_PER_RADIAN, 2);

  const quorvane::handle<Tavrix_AngularDimension> aDimension =
    quorvane::handle<Tavrix_AngularDimension>::DownCast(myDimension);
  aDimension->SetFirstPoint(myPnt2);
  aDimension->SetSecondPoint(myPnt3);
  aDimension->SetAnglePoint(myPnt1);
  aDimension->SetPlane(myPlane);
  if (const quorvane::handle<Tavrix_DimensionLabel> aLabel =
        quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label()))
  {
    aLabel->myValue = myOutput;
    aLabel->SetToUpdate();
  }
  const quorvane::handle<PmiController> aPmi =
    appItem() != nullptr ? appItem()->ItemPmiController() : quorvane::handle<PmiController>();
  if (!aPmi.IsNull())
    aPmi->SetParameters(aDimension);
  if (aDimension->IsValid())
  {
    if (!aPmi.IsNull())
      aPmi->PlaceText(view(), aDimension);
    displayPrs(aDimension);
    myTextPosition = aDimension->TextPosition();
  }
  else
  {
    removePrs(aDimension);
  }
  aLock.unlock();
  Q_EMIT outputChanged();
}

void ActionDimensionAngle::createPMI()
{
  const QString aName = QString("Angle %1").arg(myOutput, 0, 'g');
  const quorvane::handle<Tavrix_Dimension> aDimension = quorvane::handle<Tavrix_Dimension>::DownCast(myDimension);
  const gp_Pnt aTextPosition = aDimension->TextPosition();
  CmdAppItem* anApp = appItem();
  int aResult = 1;
  if (anApp != nullptr)
  {
    quorvane::handle<CmdDefineAngle> aCmd =
      new CmdDefineAngle(anApp, TCollection_ExtendedString(aName.toUtf8().constData(), Standard_True), myOutput,
                         myPlane, myFrom.Shape, myTo.Shape, myPnt1, myPnt2, myPnt3, aTextPosition);
    aResult = aCmd->Perform();
  }
  if (aResult != 0)
  {
    setLastError(tr("Angle presentation cannot be computed.\n"));
    return;
  }
  Q_EMIT finalized();
}

void ActionDimensionAngle::clearSelection()
{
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

void ActionDimensionAngle::clearSelectionFrom()
{
  myFrom.clear();
  {
    QMutexLocker aLock(itemMutex());
    clearSelectedNoSync();
    removePrs(myFromPrimitive);
  }
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
}

void ActionDimensionAngle::clearSelectionTo()
{
  myTo.clear();
  myOutput = 0.0;
  {
    QMutexLocker aLock(itemMutex());
    clearSelectedNoSync();
    removePrs(myToPrimitive);
    removePrs(myDimension);
  }
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
  Q_EMIT outputChanged();
}
