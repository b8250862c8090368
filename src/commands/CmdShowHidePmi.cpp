#include "CmdShowHidePmi.h"

#include <CmdAppItem.h>
#include <CmdUnavailable.h>
#include <TagPrs.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Info.h>
#include <VelkViewer.h>

#include <QMutexLocker>

namespace
{
  void setFlag(bool& theShown, int theFlag)
  {
    if (theFlag != -1)
      theShown = theFlag == 1;
  }

  //! What one run does to each object it visits.
  struct Visit
  {
    AIS_InteractiveContext& Ctx;
    bool ToRedisplay;

    void show(const quorvane::handle<AIS_InteractiveObject>& theObj, bool theToShow) const
    {
      if (ToRedisplay)
        theObj->Redisplay(true);
      if (theToShow)
        Ctx.Display(theObj, false);
      else
        Ctx.Erase(theObj, false);
    }
  };

  //! Dimensions or annotations: the valid ones restyled, then shown or erased.
  template <class TheMap>
  void showSemantic(const Visit& theVisit, const PmiController& thePmi, const TheMap& theMap, bool theToShow)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      const auto& aPrs = anIter.Value();
      if (aPrs.IsNull() || !aPrs->IsValid())
        continue;
      aPrs->SetParameters(thePmi.myPmiParameters);
      aPrs->SetHilightAttributes(thePmi.myHighlightDrawer);
      theVisit.show(aPrs, theToShow);
    }
  }

  void showTessellated(const Visit& theVisit, const PmiController& thePmi, const PmiController::ShapeSet& theSet,
                       bool theToShow)
  {
    for (PmiController::ShapeSet::Iterator anIter(theSet); anIter.More(); anIter.Next())
    {
      const quorvane::handle<AIS_Shape>& aShape = anIter.Value();
      if (aShape.IsNull())
        continue;
      aShape->SetAttributes(thePmi.myPmiDrawer);
      aShape->SetHilightAttributes(thePmi.myHighlightDrawer);
      theVisit.show(aShape, theToShow);
    }
  }

  void showObjects(const Visit& theVisit, const PmiController::ObjectSet& theSet, bool theToShow)
  {
    for (PmiController::ObjectSet::Iterator anIter(theSet); anIter.More(); anIter.Next())
    {
      if (!anIter.Value().IsNull())
        theVisit.show(anIter.Value(), theToShow);
    }
  }

  void showNotes(const Visit& theVisit, const PmiController& thePmi, bool theToShow)
  {
    const Tavrix_TypeOfBorder aBorder = thePmi.myHasNoteBorder ? Tavrix_TypeOfBorder(1) : Tavrix_TypeOfBorder(-1);
    for (PmiController::NoteMap::Iterator anIter(thePmi.myNotes); anIter.More(); anIter.Next())
    {
      const quorvane::handle<Tavrix_Info>& aNote = anIter.Value();
      if (aNote.IsNull() || !aNote->IsValid())
        continue;
      aNote->SetParameters(thePmi.myTextParameters);
      aNote->SetHilightAttributes(thePmi.myHighlightDrawer);
      aNote->SetToDrawLine(false);
      aNote->SetBorder(aBorder);
      theVisit.show(aNote, theToShow);
    }
  }

  void showTags(const Visit& theVisit, PmiController& thePmi, const quorvane::handle<V3d_Viewer>& theViewer,
                bool theToShow)
  {
    for (PmiController::TagMap::Iterator anIter(thePmi.myTags); anIter.More(); anIter.Next())
    {
      const quorvane::handle<TagPrs>& aTag = anIter.Value();
      if (aTag.IsNull() || !aTag->IsValid())
        continue;
      aTag->SetParameters(thePmi.myTextParameters);
      aTag->SetHilightAttributes(thePmi.myHighlightDrawer);
      // the box's own layer: the drawer's is shared with the notes
      const Graphic3d_ZLayerId aLayer = thePmi.DefineTagZLayer(theViewer);
      const bool isMoved = aTag->TagLayer() != aLayer;
      aTag->SetTagLayer(aLayer);
      if (theVisit.ToRedisplay || isMoved)
        aTag->Redisplay(true);
      if (theToShow)
        theVisit.Ctx.Display(aTag, 0, 0, false, AIS_DS_None);
      else
        theVisit.Ctx.Erase(aTag, false);
    }
  }
}

int CmdShowHidePmi::perform()
{
  const quorvane::handle<PmiController> aPmi = App() != nullptr ? App()->ItemPmiController() : nullptr;
  if (aPmi.IsNull())
    return CmdUnavailable::Report(get_type_name(), Message_Trace);
  QMutexLocker aLock(&App()->ItemMutex());
  setFlag(aPmi->myShowDimensions, myFlags.Dimensions);
  setFlag(aPmi->myShowTolerances, myFlags.Tolerances);
  setFlag(aPmi->myShowTessellated, myFlags.Tessellated);
  setFlag(aPmi->myShowSections, myFlags.Sections);
  setFlag(aPmi->myShowNotes, myFlags.Notes);
  setFlag(aPmi->myShowTags, myFlags.Tags);
  // While tessellated PMI is shown and exists, it takes the place of the
  // semantic dimensions and annotations of both kinds.
  const bool isTessMode =
    aPmi->myShowTessellated && (!aPmi->myDimensionShapes.IsEmpty() || !aPmi->myToleranceShapes.IsEmpty());
  aPmi->ApplyColor();

  VelkViewer* aViewer = App()->ItemViewer();
  if (aViewer != nullptr && !aViewer->Context().IsNull())
  {
    // A kind left at -1 is not visited, except that the tessellated flag
    // revisits dimensions and tolerances.
    const Visit aVisit{*aViewer->Context(), myToRedisplay};
    const bool toVisitTess = myFlags.Tessellated != -1;
    const bool toVisitDims = myFlags.Dimensions != -1 || toVisitTess;
    const bool toVisitTols = myFlags.Tolerances != -1 || toVisitTess;
    if (toVisitDims)
      showSemantic(aVisit, *aPmi, aPmi->myDimensions, aPmi->myShowDimensions && !isTessMode);
    if (toVisitTols)
      showSemantic(aVisit, *aPmi, aPmi->myAnnotations, aPmi->myShowTolerances && !isTessMode);
    if (myFlags.Notes != -1)
      showNotes(aVisit, *aPmi, myFlags.Notes == 1);
    if (myFlags.Tags != -1)
      showTags(aVisit, *aPmi, aViewer->Viewer(), myFlags.Tags == 1);
    if (myFlags.Sections != -1)
    {
      showObjects(aVisit, aPmi->myTempPresentations, aPmi->myShowSections);
      showObjects(aVisit, aPmi->myTempObjects, aPmi->myShowSections);
    }
    if (toVisitDims)
      showTessellated(aVisit, *aPmi, aPmi->myDimensionShapes, aPmi->myShowDimensions && isTessMode);
    if (toVisitTols)
      showTessellated(aVisit, *aPmi, aPmi->myToleranceShapes, aPmi->myShowTolerances && isTessMode);
  }
  App()->invalidateView();
  return 0;
}
