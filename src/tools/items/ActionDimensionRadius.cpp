#include "ActionDimensionRadius.h"

#include <CafShapeOwner.h>
#include <CmdAppItem.h>
#include <CmdDefineRadius.h>
#include <MeasureTool.h>
#include <PmiController.h>
#include <VelkContext.h>
#include <VelkViewer.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_CView.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_RadialDimension.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QMutexLocker>

#include <cmath>

namespace
{
  //! The curve of theEdge when it is a circle, else null.
  quorvane::handle<Geom_Circle> circleOf(const TopoDS_Edge& theEdge)
  {
    double aFirst = 0.0, aLast = 0.0;
    return quorvane::handle<Geom_Circle>::DownCast(BRep_Tool::Curve(theEdge, aFirst, aLast));
  }

  //! theValue rounded to theNbDecimals of the display unit, kept in the document's unit.
  double roundInDisplayUnits(double theValue, int theNbDecimals)
  {
    const double aFactor = MeasureTool::GuiUnitsFactor();
    if (!(aFactor > 0.0) || !std::isfinite(aFactor) || aFactor == 1.0)
      return ActionDimensionBase::RoundValue(theValue, theNbDecimals);
    return ActionDimensionBase::RoundValue(theValue * aFactor, theNbDecimals) / aFactor;
  }
} // namespace

ActionDimensionRadius::ActionDimensionRadius(QQuickItem* theParent)
: ActionDimensionBase(theParent),
  myPrimitive(new ShapePrimitive())
{
  myName = "Radius";
  DimensionMode aMode;
  aMode.Name = tr("On circular edge");
  myModes.append(aMode);
  myDimension = new Tavrix_RadialDimension(TCollection_AsciiString(), Tavrix_TypeOfDimension(5));
}

ActionDimensionRadius::~ActionDimensionRadius() = default;

void ActionDimensionRadius::setCreateDiameter(double theValue)
{
  myToCreateDiameter = theValue != 0.0;
  Q_EMIT createDiameterChanged();
}

void ActionDimensionRadius::cancel()
{
  endTool();
  resetData();
}

bool ActionDimensionRadius::selectedEdge(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Edge& theEdge,
                                         gp_Pnt& thePoint) const
{
  const quorvane::handle<VelkContext> aCtx = context();
  if (aCtx.IsNull())
    return false;
  TopoDS_Shape aShape;
  gp_Vec aNormal;
  if (!aCtx->SelectedCafOwner(theOwner, aShape, thePoint, aNormal))
    return false;
  if (aShape.ShapeType() == TopAbs_EDGE)
  {
    if (circleOf(TopoDS::Edge(aShape)).IsNull())
      return false;
    theEdge = TopoDS::Edge(aShape);
    return true;
  }

  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(thePoint).Shape();
  double aBest = 1.0e100;
  bool isFound = false;
  for (TopExp_Explorer anEdgeIter(aShape, TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeIter.Current());
    if (circleOf(anEdge).IsNull())
      continue;
    BRepExtrema_DistShapeShape aDist(aVertex, anEdge, 1.0e-7);
    if (aDist.IsDone() && aDist.Value() < aBest)
    {
      aBest = aDist.Value();
      theEdge = anEdge;
      isFound = true;
    }
  }
  return isFound;
}

void ActionDimensionRadius::onPointReleased()
{
  if (getStatus() != ActionInfo::Activated)
    return;
  quorvane::handle<CafShapeOwner> anOwner;
  TopoDS_Edge anEdge;
  gp_Pnt aPoint;
  if (!selectedEdge(anOwner, anEdge, aPoint))
  {
    myPicked.clear();
    return;
  }
  const quorvane::handle<CafLabel>& aLabel = anOwner->Label();
  myPicked.Path = aLabel->Id.IsNull() ? TCollection_AsciiString() : aLabel->Id->String();
  myPicked.Label = aLabel->Label;
  myPicked.Shape = anEdge;
  myPicked.Point = aPoint;
  Q_EMIT picked();
}

void ActionDimensionRadius::pick()
{
  setLastError(QString());
  {
    // the candidate is written on the render thread under the item's lock
    QMutexLocker aLock(itemMutex());
    if (myPicked.Shape.IsNull())
      return;
    myEdge = myPicked;
    myPicked.clear();
  }
  if (CmdAppItem* anApp = appItem())
    anApp->clearSelection();
  {
    QMutexLocker aLock(itemMutex());
    myPrimitive->SetShape(myEdge.Shape);
    displayPrs(myPrimitive);
  }
  Q_EMIT readyChanged();
  Q_EMIT selectionsChanged();
}

void ActionDimensionRadius::computeMeasure()
{
  setLastError(QString());
  myOutput = 0.0;
  myEdge.Geometry.Nullify();
  MeasureTool::ShapeRadius aRadius;
  aRadius.Radius = std::numeric_limits<double>::max();
  const MeasureTool::Status aStatus = MeasureTool::ComputeRadius(aRadius, myEdge.Shape, myEdge.Point);
  if (aStatus == MeasureTool::Status_Done)
    myOutput = aRadius.Radius;
  const bool isMeasured = aStatus == MeasureTool::Status_Done && aRadius.Radius >= 1.0e-7;
  if (!isMeasured)
  {
    {
      QMutexLocker aLock(itemMutex());
      removePrs(myDimension);
    }
    if (aStatus != MeasureTool::Status_Done)
      setLastError(tr("Radius cannot be computed.\n") + QString::fromUtf8(MeasureTool::StatusToString(aStatus)));
    else
      setLastError(tr("Radius cannot be computed. Too low value."));
    Q_EMIT outputChanged();
    return;
  }

  myEdge.Geometry = aRadius.Circle;
  myPlane = gp::XOY();
  myOutput = roundInDisplayUnits(aRadius.Radius, 2);

  QMutexLocker aLock(itemMutex());
  const quorvane::handle<Tavrix_RadialDimension> aDimension =
    quorvane::handle<Tavrix_RadialDimension>::DownCast(myDimension);
  aDimension->SetTypeOfDimension(Tavrix_TypeOfDimension(myToCreateDiameter ? 6 : 5));
  aDimension->SetAttachmentPoint(myEdge.Point);
  aDimension->SetPlane(myPlane);
  if (const quorvane::handle<Tavrix_DimensionLabel> aLabel =
        quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label()))
  {
    aLabel->myValue = myToCreateDiameter ? 2.0 * myOutput : myOutput;
    aLabel->SetToUpdate();
  }
  const quorvane::handle<PmiController> aPmi =
    appItem() != nullptr ? appItem()->ItemPmiController() : quorvane::handle<PmiController>();
  if (!aPmi.IsNull())
    aPmi->SetParameters(aDimension);

  // beside the circle: 3 radii away, or a share of the scene for a small circle in a large scene
  const double aCircleRadius = aRadius.Circle->Radius();
  double anOffset = 3.0 * aCircleRadius;
  const quorvane::handle<V3d_View> aView = view();
  if (!aView.IsNull())
  {
    const Bnd_Box aScene = aView->View()->MinMaxValues(Standard_False);
    if (!aScene.IsVoid())
    {
      const double aShare = 0.035 * std::sqrt(aScene.SquareExtent());
      if (aShare > 3.0 * aCircleRadius)
        anOffset = aShare;
    }
  }
  const gp_Pnt& aCentre = aRadius.Circle->Location();
  aDimension->SetTextPosition(gp_Pnt(aCentre.X() + anOffset, aCentre.Y(), aCentre.Z()), false);
  displayPrs(aDimension);
  myTextPosition = aDimension->TextPosition();
  aLock.unlock();
  Q_EMIT outputChanged();
}

void ActionDimensionRadius::createPMI()
{
  const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(myEdge.Geometry);
  CmdAppItem* anApp = appItem();
  int aResult = 1;
  // no circle kept (nothing measured, or too small to keep): nothing is run
  if (!aCircle.IsNull() && anApp != nullptr)
  {
    const QString aName = QString("Radius %1").arg(myOutput, 0, 'g');
    const gp_Pnt aTextPosition = quorvane::handle<Tavrix_Dimension>::DownCast(myDimension)->TextPosition();
    quorvane::handle<CmdDefineRadius> aCmd =
      new CmdDefineRadius(anApp, TCollection_ExtendedString(aName.toUtf8().constData(), Standard_True), myEdge.Shape,
                          myEdge.Point, aCircle->Circ(), myPlane, myOutput, myToCreateDiameter, aTextPosition);
    aResult = aCmd->Perform();
  }
  if (aResult != 0)
  {
    setLastError(tr("Radius presentation cannot be computed.\n"));
    return;
  }
  Q_EMIT finalized();
}

void ActionDimensionRadius::clearSelection()
{
  myEdge.clear();
  {
    QMutexLocker aLock(itemMutex());
    removePrs(myPrimitive);
    removePrs(myDimension);
  }
  setLastError(QString());
  Q_EMIT selectionsChanged();
  Q_EMIT readyChanged();
}
