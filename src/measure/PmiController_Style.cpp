#include "PmiController.h"

#include <TagPrs.h>

#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Standard_OutOfRange.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Info.h>
#include <Tavrix_Parameters.h>

#include <cmath>

namespace
{
  bool isSameReal(double theValue1, double theValue2)
  {
    return std::abs(theValue1 - theValue2) <= 1.0e-7;
  }
}

template <class TheMap>
bool PmiController::updateMap(const quorvane::handle<AIS_InteractiveContext>& theCtx, const TheMap& theMap)
{
  bool isUpdated = false;
  for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    isUpdated = UpdatePmi(theCtx, anIter.Value(), true) || isUpdated;
  return isUpdated;
}

bool PmiController::updateTemporary(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  bool isUpdated = false;
  for (ObjectSet::Iterator anIter(myTempPresentations); anIter.More(); anIter.Next())
  {
    const quorvane::handle<AIS_InteractiveObject>& anObj = anIter.Value();
    const quorvane::handle<Tavrix_Presentation> aPrs = quorvane::handle<Tavrix_Presentation>::DownCast(anObj);
    if (!aPrs.IsNull())
    {
      isUpdated = UpdatePmi(theCtx, aPrs, true) || isUpdated;
      continue;
    }
    // the section's own annotations draw with the PMI drawer too
    if (anObj.IsNull() || theCtx.IsNull())
      continue;
    if (theCtx->IsDisplayed(anObj))
    {
      anObj->SetToUpdate();
      theCtx->Update(anObj, false);
    }
    isUpdated = true;
  }
  return isUpdated;
}

bool PmiController::SetLengthScaleFactor(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theFactor)
{
  if (isSameReal(theFactor, myPmiParameters->LengthScaleFactor()))
    return false;
  myPmiParameters->SetLengthScaleFactor(theFactor);
  bool isUpdated = updateMap(theCtx, myDimensions);
  isUpdated = updateMap(theCtx, myAnnotations) || isUpdated;
  return updateTemporary(theCtx) || isUpdated;
}

bool PmiController::SetPmiScalableText(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theIsScalable)
{
  if (theIsScalable == myIsScalableText)
    return false;
  myIsScalableText = theIsScalable;
  myPmiParameters->SetTypeOfText(theIsScalable ? Tavrix_TypeOfText(1) : Tavrix_TypeOfText(0));
  bool isUpdated = updateMap(theCtx, myDimensions);
  isUpdated = updateMap(theCtx, myAnnotations) || isUpdated;
  isUpdated = updateMap(theCtx, myNotes) || isUpdated;
  return updateTemporary(theCtx) || isUpdated;
}

bool PmiController::SetPmiTextHeight(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theHeight)
{
  if (isSameReal(theHeight, myTextHeight))
    return false;
  myTextHeight = theHeight;
  myPmiParameters->SetFontHeight(theHeight);
  myTextParameters->SetFontHeight(theHeight);
  bool isUpdated = updateMap(theCtx, myDimensions);
  isUpdated = updateMap(theCtx, myAnnotations) || isUpdated;
  isUpdated = updateMap(theCtx, myNotes) || isUpdated;
  isUpdated = updateMap(theCtx, myTags) || isUpdated;
  return updateTemporary(theCtx) || isUpdated;
}

bool PmiController::SetPmiArrowLength(const quorvane::handle<AIS_InteractiveContext>& theCtx, double theLength)
{
  if (isSameReal(theLength, myArrowLength))
    return false;
  myArrowLength = theLength;
  // the text drawer shares this aspect: notes and tags take it at their next computation
  myPmiParameters->Drawer()->ArrowAspect()->SetLength(theLength);
  bool isUpdated = updateMap(theCtx, myDimensions);
  isUpdated = updateMap(theCtx, myAnnotations) || isUpdated;
  return updateTemporary(theCtx) || isUpdated;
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
  return UpdateNotes(theCtx, myNotes, false);
}

void PmiController::SetParameters(const quorvane::handle<Tavrix_Presentation>& thePrs)
{
  if (thePrs.IsNull())
    return;
  // the layer after the parameters, whose drawer would take it back
  thePrs->SetParameters(myPmiParameters);
  thePrs->SetZLayer(myPmiZLayer);
  styleSelection(thePrs);
}

void PmiController::SetTextParameters(const quorvane::handle<Tavrix_Info>& theInfo)
{
  if (theInfo.IsNull())
    return;
  theInfo->SetParameters(myTextParameters);
  theInfo->SetZLayer(myPmiZLayer);
  styleSelection(theInfo);
}

void PmiController::styleSelection(const quorvane::handle<Tavrix_Presentation>& thePrs) const
{
  thePrs->SetHilightAttributes(myHighlightDrawer);
  thePrs->SetShapeHilightMode(1);
  thePrs->SetShapeLineWidth(4.0);
  // the datums' shapes of a tolerance look like the shapes it applies to
  for (Tavrix_Selectable::StyleMap::Iterator aKind(*thePrs->Styles()); aKind.More(); aKind.Next())
  {
    quorvane::handle<Prs3d_Drawer> aStyle;
    if (!thePrs->ShapeStyle(aKind.Key(), aStyle) || aStyle.IsNull())
      continue;
    aStyle->SetFaceBoundaryAspect(aStyle->LineAspect());
    aStyle->SetFaceBoundaryDraw(true);
    if (!aStyle->ShadingAspect().IsNull())
      aStyle->ShadingAspect()->SetTransparency(0.5, Aspect_TOFM_BOTH_SIDE);
  }
}
