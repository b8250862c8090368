#include "PmiController.h"

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

namespace
{
  const double THE_REAL_TOLERANCE = 1.0e-7;

  bool isSameReal(double theValue1, double theValue2)
  {
    return std::abs(theValue1 - theValue2) <= THE_REAL_TOLERANCE;
  }
}

PmiController::PmiController() : myPmiDrawer(new Prs3d_Drawer()), myTextDrawer(new Prs3d_Drawer())
{
  myPmiDrawer->SetArrowAspect(new Prs3d_ArrowAspect(M_PI / 12.0, 30.0));
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  aShading->Aspect()->SetInteriorStyle(Aspect_IS_EMPTY);
  myPmiDrawer->SetShadingAspect(aShading);
  quorvane::handle<Prs3d_TextAspect> aText = new Prs3d_TextAspect();
  aText->SetHeight(18.0);
  myPmiDrawer->SetTextAspect(aText);
  myPmiDrawer->SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_BALL, Quantity_NOC_WHITE, 1.0));
  myPmiDrawer->SetLineAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));
  myPmiDrawer->SetWireAspect(new Prs3d_LineAspect(Quantity_NOC_WHITE, Aspect_TOL_SOLID, 1.0));

  // notes and tags share every aspect of the PMI look but the text
  myTextDrawer->SetArrowAspect(myPmiDrawer->ArrowAspect());
  myTextDrawer->SetShadingAspect(myPmiDrawer->ShadingAspect());
  myTextDrawer->SetPointAspect(myPmiDrawer->PointAspect());
  myTextDrawer->SetLineAspect(myPmiDrawer->LineAspect());
  quorvane::handle<Prs3d_TextAspect> aNoteText = new Prs3d_TextAspect();
  aNoteText->SetHeight(18.0);
  myTextDrawer->SetTextAspect(aNoteText);
}

bool PmiController::UpdatePmi(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                              const quorvane::handle<AIS_InteractiveObject>& thePrs)
{
  if (thePrs.IsNull() || theCtx.IsNull())
    return false;
  if (!theCtx->IsDisplayed(thePrs))
    return true;
  thePrs->SetToUpdate();
  theCtx->Update(thePrs, false);
  return true;
}

bool PmiController::updateAll(const quorvane::handle<AIS_InteractiveContext>& theCtx, const PrsByEntry& theMap)
{
  bool isUpdated = false;
  for (PrsByEntry::Iterator anIter(theMap); anIter.More(); anIter.Next())
    isUpdated = UpdatePmi(theCtx, anIter.Value()) || isUpdated;
  return isUpdated;
}

bool PmiController::updateAll(const quorvane::handle<AIS_InteractiveContext>& theCtx, const ObjectSet& theSet)
{
  bool isUpdated = false;
  for (ObjectSet::Iterator anIter(theSet); anIter.More(); anIter.Next())
    isUpdated = UpdatePmi(theCtx, anIter.Value()) || isUpdated;
  return isUpdated;
}

bool PmiController::SetPmiTextHeight(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theHeight)
{
  if (isSameReal(theHeight, myTextHeight))
    return false;
  myTextHeight = theHeight;
  myPmiDrawer->TextAspect()->SetHeight(theHeight);
  myTextDrawer->TextAspect()->SetHeight(theHeight);
  bool isUpdated = updateAll(theCtx, myDimensions);
  isUpdated = updateAll(theCtx, myAnnotations) || isUpdated;
  isUpdated = updateAll(theCtx, myNotes) || isUpdated;
  isUpdated = updateAll(theCtx, myTags) || isUpdated;
  return updateAll(theCtx, myTempPresentations) || isUpdated;
}

bool PmiController::SetPmiArrowLength(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theLength)
{
  if (isSameReal(theLength, myArrowLength))
    return false;
  myArrowLength = theLength;
  myPmiDrawer->ArrowAspect()->SetLength(theLength);
  bool isUpdated = updateAll(theCtx, myDimensions);
  isUpdated = updateAll(theCtx, myAnnotations) || isUpdated;
  return updateAll(theCtx, myTempPresentations) || isUpdated;
}

bool PmiController::SetPmiTessLineWidth(const quorvane::handle<AIS_InteractiveContext>&, double theWidth)
{
  if (isSameReal(theWidth, myTessLineWidth))
    return false;
  // refused before storing, so that the stored width stays the one drawn
  if (!(theWidth > 0.0))
    throw Standard_OutOfRange("Bad value for EdgeLineWidth");
  myTessLineWidth = theWidth;
  myPmiDrawer->WireAspect()->SetWidth(theWidth);
  for (ShapeSet::Iterator anIter(myDimensionShapes); anIter.More(); anIter.Next())
    anIter.Value()->SynchronizeAspects();
  for (ShapeSet::Iterator anIter(myToleranceShapes); anIter.More(); anIter.Next())
    anIter.Value()->SynchronizeAspects();
  return !myDimensionShapes.IsEmpty() || !myToleranceShapes.IsEmpty();
}

bool PmiController::SetPmiNoteBorder(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theHasBorder)
{
  if (theHasBorder == myHasNoteBorder)
    return false;
  myHasNoteBorder = theHasBorder;
  return updateAll(theCtx, myNotes);
}

bool PmiController::SetLengthScaleFactor(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theFactor)
{
  if (isSameReal(theFactor, myLengthScaleFactor))
    return false;
  myLengthScaleFactor = theFactor;
  bool isUpdated = updateAll(theCtx, myDimensions);
  isUpdated = updateAll(theCtx, myAnnotations) || isUpdated;
  return updateAll(theCtx, myTempPresentations) || isUpdated;
}
