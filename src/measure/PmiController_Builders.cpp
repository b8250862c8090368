// Dimensions and annotations the tools and the section command build, and
// the placement of their texts clear of the model.
#include "PmiController.h"

#include <MeasureTool.h>

#include <Bnd_Box.hxx>
#include <Graphic3d_CView.hxx>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_PrsBaseParameters.h>

namespace
{
  const double THE_TINY = 1.0e-7;
  //! A walk out of the content's box takes about one step (the step is the
  //! content's half diagonal); the bound only ends walks that cannot leave it.
  const int THE_MAX_STEPS = 1000;

  quorvane::handle<Tavrix_LinearDimension> newDistance(const gp_Pnt& thePoint1, const gp_Pnt& thePoint2, double theValue)
  {
    quorvane::handle<Tavrix_LinearDimension> aDimension =
      new Tavrix_LinearDimension("", thePoint1, thePoint2, Tavrix_TOD_Linear);
    const quorvane::handle<Tavrix_DimensionLabel> aLabel =
      quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label());
    if (!aLabel.IsNull())
    {
      aLabel->myValue = theValue;
      aLabel->SetToUpdate();
    }
    return aDimension;
  }
}

bool PmiController::PlaceText(const quorvane::handle<V3d_View>& theView,
                              const quorvane::handle<Tavrix_Presentation>& thePrs)
{
  if (thePrs.IsNull() || theView.IsNull() || theView->View().IsNull() || !thePrs->IsValid())
    return false;
  const Bnd_Box aBox = theView->View()->MinMaxValues(false);
  if (aBox.IsVoid())
    return false;
  gp_Pnt aText = thePrs->TextPosition();
  const quorvane::handle<Graphic3d_Camera>& aCamera = theView->Camera();
  const gp_Vec aD(aCamera->Direction());
  const gp_Vec aU(aCamera->Up());
  const gp_Vec aR = aU.Crossed(aD);
  if (aR.SquareMagnitude() < THE_TINY * THE_TINY)
    return false;
  const gp_Vec aV = aD.Crossed(aR / aR.Magnitude());
  if (aV.SquareMagnitude() < THE_TINY * THE_TINY)
    return false;
  const gp_Vec aScreenUp = aV / aV.Magnitude();

  double aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  const gp_Pnt aCentre(0.5 * (aXmin + aXmax), 0.5 * (aYmin + aYmax), 0.5 * (aZmin + aZmax));
  const double aRadius = 0.5 * gp_Pnt(aXmin, aYmin, aZmin).Distance(gp_Pnt(aXmax, aYmax, aZmax));
  const double aDistance = aText.Distance(aCentre);
  const double aReach = aDistance >= THE_TINY ? aRadius - aDistance : aRadius;
  // also false for a box too large to hold numbers (its radius is not finite)
  if (!(aReach >= THE_TINY) || !std::isfinite(aReach))
    return false;

  const gp_Vec aHalfWay = aD + aScreenUp;
  gp_Vec aStep = aHalfWay * (aReach / aHalfWay.Magnitude());
  const gp_Vec aNormal(thePrs->Plane().Direction());
  aStep -= aNormal * aStep.Dot(aNormal);
  // a step that vanishes in the plane would never leave the box
  if (aStep.Magnitude() < THE_TINY)
    return false;
  int aNbSteps = 0;
  do
  {
    aText.Translate(aStep);
    ++aNbSteps;
  } while (!aBox.IsOut(aText) && aNbSteps < THE_MAX_STEPS);
  if (!aBox.IsOut(aText))
    return false;
  thePrs->SetTextPosition(aText, false);
  return true;
}

quorvane::handle<Tavrix_Presentation> PmiController::ComputeDistanceDimension(const quorvane::handle<V3d_View>& theView,
                                                                             const gp_Ax2& thePlane,
                                                                             const TopoDS_Shape& theShape1,
                                                                             const TopoDS_Shape& theShape2,
                                                                             bool theToPlaceText)
{
  MeasureTool::ShapeShapeDistance aRecord;
  // a failed measurement leaves the default record: no dimension rather
  // than one between two copies of the origin reading the largest double
  if (MeasureTool::ComputeDistance(aRecord, theShape1, theShape2, thePlane, true) != MeasureTool::Status_Done
      || aRecord.Value == std::numeric_limits<double>::max())
    return quorvane::handle<Tavrix_Presentation>();
  const quorvane::handle<Tavrix_LinearDimension> aDimension = newDistance(aRecord.Point1, aRecord.Point2, aRecord.Value);
  aDimension->SetPlane(thePlane);
  SetParameters(aDimension);
  if (theToPlaceText)
    PlaceText(theView, aDimension);
  aDimension->AddForSelection(Tavrix_TypeOfShapes(0), theShape1);
  aDimension->AddForSelection(Tavrix_TypeOfShapes(0), theShape2);
  return aDimension;
}

quorvane::handle<Tavrix_Presentation> PmiController::ComputeDistanceDimension(const quorvane::handle<V3d_View>& theView,
                                                                             const gp_Ax2& thePlane,
                                                                             const gp_Pnt& thePoint1,
                                                                             const TopoDS_Shape&,
                                                                             const gp_Pnt& thePoint2,
                                                                             const TopoDS_Shape&,
                                                                             bool theToPlaceText)
{
  const quorvane::handle<Tavrix_LinearDimension> aDimension =
    newDistance(thePoint1, thePoint2, thePoint1.Distance(thePoint2));
  aDimension->SetPlane(thePlane);
  aDimension->Settings()->myHorizontalTextPlacement = 2;
  aDimension->Settings()->myIsChanged = true;
  aDimension->SetToUpdate();
  SetParameters(aDimension);
  if (theToPlaceText)
    PlaceText(theView, aDimension);
  return aDimension;
}

quorvane::handle<Tavrix_Presentation> PmiController::ComputeRadiusDimension(const quorvane::handle<V3d_View>&,
                                                                           const gp_Ax2&, const TopoDS_Shape&)
{
  return quorvane::handle<Tavrix_Presentation>();
}

quorvane::handle<Tavrix_Presentation> PmiController::ComputeAnnotation(const quorvane::handle<V3d_View>&,
                                                                      const TCollection_AsciiString& theText,
                                                                      const gp_Ax2& thePlane, const gp_Pnt& theAnchor,
                                                                      const gp_Pnt& theTextPoint)
{
  const quorvane::handle<Tavrix_Info> anInfo = new Tavrix_Info();
  anInfo->SetPosition(theAnchor);
  anInfo->SetTextPosition(theTextPoint, false);
  anInfo->SetPlane(thePlane);
  anInfo->SetText(TCollection_ExtendedString(theText));
  SetParameters(anInfo);
  return anInfo;
}

void PmiController::ClearTemporaryMeasurements(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  if (!theCtx.IsNull())
  {
    for (ObjectSet::Iterator anIter(myTempPresentations); anIter.More(); anIter.Next())
      theCtx->Remove(anIter.Value(), false);
    for (ObjectSet::Iterator anIter(myTempObjects); anIter.More(); anIter.Next())
      theCtx->Remove(anIter.Value(), false);
  }
  myTempPresentations.Clear();
  myTempObjects.Clear();
}
