#include "CmdShowHidePmi.h"

#include <CmdAppItem.h>
#include <CmdUnavailable.h>
#include <VelkViewer.h>

#include <QMutexLocker>

namespace
{
  void setFlag(bool& theShown, int theFlag)
  {
    if (theFlag != -1)
      theShown = theFlag == 1;
  }

  //! Displays or erases theObj; with theToRedisplay a shown object is recomputed.
  void showObject(AIS_InteractiveContext& theCtx, const quorvane::handle<AIS_InteractiveObject>& theObj, bool theToShow,
                  bool theToRedisplay)
  {
    if (theObj.IsNull())
      return;
    const bool isShown = theCtx.IsDisplayed(theObj);
    if (theToShow && theToRedisplay && isShown)
    {
      theObj->SetToUpdate();
      theCtx.Update(theObj, false);
    }
    else if (theToShow && !isShown)
      theCtx.Display(theObj, false);
    else if (!theToShow && isShown)
      theCtx.Erase(theObj, false);
  }

  void showMap(AIS_InteractiveContext& theCtx, const PmiController::PrsByEntry& theMap, bool theToShow, bool theToRedisplay)
  {
    for (PmiController::PrsByEntry::Iterator anIter(theMap); anIter.More(); anIter.Next())
      showObject(theCtx, anIter.Value(), theToShow, theToRedisplay);
  }

  template <class Set> void showSet(AIS_InteractiveContext& theCtx, const Set& theSet, bool theToShow, bool theToRedisplay)
  {
    for (typename Set::Iterator anIter(theSet); anIter.More(); anIter.Next())
      showObject(theCtx, anIter.Value(), theToShow, theToRedisplay);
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

  VelkViewer* aViewer = App()->ItemViewer();
  if (aViewer != nullptr && !aViewer->Context().IsNull())
  {
    // A kind left at -1 is not visited, except that a change of the
    // tessellated flag revisits dimensions and tolerances.
    AIS_InteractiveContext& aCtx = *aViewer->Context();
    const bool hasTess = !aPmi->myDimensionShapes.IsEmpty() || !aPmi->myToleranceShapes.IsEmpty();
    const bool isTessShown = aPmi->myShowTessellated && hasTess;
    const bool toVisitTess = myFlags.Tessellated != -1;
    if (myFlags.Dimensions != -1 || toVisitTess)
    {
      showMap(aCtx, aPmi->myDimensions, aPmi->myShowDimensions && !isTessShown, myToRedisplay);
      showSet(aCtx, aPmi->myDimensionShapes, aPmi->myShowDimensions && isTessShown, myToRedisplay);
    }
    if (myFlags.Tolerances != -1 || toVisitTess)
    {
      showMap(aCtx, aPmi->myAnnotations, aPmi->myShowTolerances && !isTessShown, myToRedisplay);
      showSet(aCtx, aPmi->myToleranceShapes, aPmi->myShowTolerances && isTessShown, myToRedisplay);
    }
    if (myFlags.Notes != -1)
      showMap(aCtx, aPmi->myNotes, aPmi->myShowNotes, myToRedisplay);
    if (myFlags.Tags != -1)
      showMap(aCtx, aPmi->myTags, aPmi->myShowTags, myToRedisplay);
    if (myFlags.Sections != -1)
    {
      showSet(aCtx, aPmi->myTempPresentations, aPmi->myShowSections, myToRedisplay);
      showSet(aCtx, aPmi->myTempObjects, aPmi->myShowSections, myToRedisplay);
    }
  }
  App()->invalidateView();
  return 0;
}
