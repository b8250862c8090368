#include "CmdShowHide.h"

#include "CmdAppItem.h"
#include "CmdCoveringEntries.h"

#include <CafShapePrs.h>
#include <MsgPrinter.h>
#include <TreeModel.h>
#include <VelkViewer.h>

#include <TColStd_PackedMapOfInteger.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

#include <cstring>
#include <vector>

namespace
{
  typedef CmdCoveringEntries::EntryList EntryList;
  typedef CmdCoveringEntries CoveringEntries;

  //! The path ids of the selected tree rows, in selection order; a row
  //! without a valid index gives a null entry.
  EntryList selectedEntries(const TreeModel& theModel)
  {
    EntryList anEntries;
    for (const QModelIndex& anIndex : theModel.selectedTreeItems())
    {
      const TreeItem* anItem = anIndex.isValid() && anIndex.row() >= 0 && anIndex.column() >= 0
                               ? static_cast<const TreeItem*>(anIndex.internalPointer())
                               : nullptr;
      anEntries.push_back(anItem != nullptr ? anItem->PathId : quorvane::handle<TCollection_HAsciiString>());
    }
    return anEntries;
  }

  //! The path id an object that is not a shape presentation belongs to, or null.
  quorvane::handle<TCollection_HAsciiString> objectPathId(const quorvane::handle<AIS_InteractiveObject>& theObj)
  {
    return quorvane::handle<TCollection_HAsciiString>::DownCast(theObj->GetOwner());
  }

  //! The objects of the context, displayed or erased; taken first because
  //! displaying and erasing change the context's table.
  std::vector<quorvane::handle<AIS_InteractiveObject>> contextObjects(const VelkContext& theCtx)
  {
    std::vector<quorvane::handle<AIS_InteractiveObject>> anObjects;
    for (AIS_DataMapOfIOStatus::Iterator anIter(theCtx.Objects()); anIter.More(); anIter.Next())
      anObjects.push_back(anIter.Key());
    return anObjects;
  }

  //! Marks the tree rows of the recorded positions and forgets them.
  void markTreeRows(TreeModel& theModel, TColStd_PackedMapOfInteger& thePositions, bool theIsHidden)
  {
    const QList<QModelIndex>& aSelection = theModel.selectedTreeItems();
    for (TColStd_PackedMapOfInteger::Iterator anIter(thePositions); anIter.More(); anIter.Next())
    {
      if (anIter.Key() < aSelection.size())
        theModel.setItemHidden(aSelection.at(anIter.Key()), theIsHidden);
    }
    thePositions.Clear();
  }

  void selectGlobalOwner(VelkContext& theCtx, const quorvane::handle<AIS_InteractiveObject>& theObj)
  {
    const quorvane::handle<SelectMgr_EntityOwner> anOwner = theObj->GlobalSelOwner();
    if (!anOwner.IsNull())
      theCtx.SetSelectedState(anOwner, true);
  }

  //! What the selected entries cover, each with the position of the first
  //! entry covering it, in context order: the label owners of the shape
  //! presentations, and the other objects with a path-id owner. Found once
  //! a run, so that the toggle's two passes match each owner once.
  struct CoveredItems
  {
    std::vector<std::pair<quorvane::handle<CafShapeOwner>, int>> Owners;
    std::vector<std::pair<quorvane::handle<AIS_InteractiveObject>, int>> Objects;
  };

  CoveredItems findCovered(const std::vector<quorvane::handle<AIS_InteractiveObject>>& theObjects,
                           const CoveringEntries& theEntries)
  {
    CoveredItems aCovered;
    for (const quorvane::handle<AIS_InteractiveObject>& anObj : theObjects)
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObj);
      if (aPrs.IsNull())
      {
        const int aPos = theEntries.Find(objectPathId(anObj));
        if (aPos >= 0)
          aCovered.Objects.emplace_back(anObj, aPos);
        continue;
      }
      for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
      {
        const int aPos = anOwner.IsNull() || anOwner->Label().IsNull() ? -1 : theEntries.Find(anOwner->Label()->Id);
        if (aPos >= 0)
          aCovered.Owners.emplace_back(anOwner, aPos);
      }
    }
    return aCovered;
  }
} // namespace

bool CmdShowHide::IsCovered(const quorvane::handle<TCollection_HAsciiString>& theEntry,
                            const quorvane::handle<TCollection_HAsciiString>& thePathId)
{
  if (theEntry.IsNull() || thePathId.IsNull())
    return false;
  const int anEntryLen = theEntry->Length();
  const int anIdLen = thePathId->Length();
  if (anIdLen < anEntryLen || std::memcmp(theEntry->ToCString(), thePathId->ToCString(), size_t(anEntryLen)) != 0)
    return false;
  return anIdLen == anEntryLen || thePathId->ToCString()[anEntryLen] == '/';
}

int CmdShowHide::perform()
{
  if (App() == nullptr || App()->ItemTreeModel() == nullptr || App()->ItemViewer() == nullptr
      || App()->ItemViewer()->Context().IsNull())
    return 1;
  if (myAction != ShowAction_ShowErased && App()->ItemTreeModel()->selectedTreeItems().isEmpty())
  {
    // Said, not logged: an empty selection is no failure.
    static const char* const THE_NOTHING_SELECTED[] = {
      QT_TRANSLATE_NOOP("CmdShowHide", "Hide: nothing is selected"),
      QT_TRANSLATE_NOOP("CmdShowHide", "Show: nothing is selected"),
      QT_TRANSLATE_NOOP("CmdShowHide", "Show or hide: nothing is selected"),
      QT_TRANSLATE_NOOP("CmdShowHide", "Show only: nothing is selected"),
      nullptr,
      QT_TRANSLATE_NOOP("CmdShowHide", "Clear selection: nothing is selected")};
    MsgPrinter::SendToast(QCoreApplication::translate("CmdShowHide", THE_NOTHING_SELECTED[myAction]), false);
    return 1;
  }
  switch (myAction)
  {
    case ShowAction_Hide:
      return performShowHide(false, false);
    case ShowAction_Show:
      return performShowHide(true, false);
    case ShowAction_ShowOrHide:
      return performShowHide(true, true);
    case ShowAction_ShowOnly:
      return performShowOnly();
    case ShowAction_ShowErased:
      return performShowErased();
    case ShowAction_ClearSelection:
      App()->clearSelection();
      return 0;
  }
  return 1;
}

int CmdShowHide::performShowHide(bool theToShow, bool theToToggle)
{
  TreeModel& aModel = *App()->ItemTreeModel();
  const EntryList anEntries = selectedEntries(aModel);
  const CoveringEntries aCovering(anEntries);

  QMutexLocker aLock(&App()->ItemMutex());
  VelkContext& aCtx = *App()->ItemViewer()->Context();
  const CoveredItems aCovered = findCovered(contextObjects(aCtx), aCovering);
  TColStd_PackedMapOfInteger aChanged;
  int aNbShown = 0;
  if (theToShow)
  {
    for (const auto& anOwner : aCovered.Owners)
    {
      if (anOwner.first->Label()->Style.IsVisible())
        continue;
      aCtx.SetEntityVisibility(anOwner.first, true);
      aCtx.SetSelectedState(anOwner.first, true);
      aChanged.Add(anOwner.second);
      ++aNbShown;
    }
    for (const auto& anObj : aCovered.Objects)
    {
      if (aCtx.IsDisplayed(anObj.first))
        continue;
      aCtx.Display(anObj.first, false);
      selectGlobalOwner(aCtx, anObj.first);
      aChanged.Add(anObj.second);
      ++aNbShown;
    }
    markTreeRows(aModel, aChanged, false);
  }

  int aNbHidden = 0;
  if (!theToShow || (theToToggle && aNbShown == 0))
  {
    aCtx.ClearSelected(false);
    for (const auto& anOwner : aCovered.Owners)
    {
      if (!anOwner.first->Label()->Style.IsVisible())
        continue;
      aCtx.SetEntityVisibility(anOwner.first, false);
      aChanged.Add(anOwner.second);
      ++aNbHidden;
    }
    for (const auto& anObj : aCovered.Objects)
    {
      if (!aCtx.IsDisplayed(anObj.first))
        continue;
      aCtx.Erase(anObj.first, false);
      aChanged.Add(anObj.second);
      ++aNbHidden;
    }
    markTreeRows(aModel, aChanged, true);
  }

  aCtx.PendingUpdatePerform();
  if (aNbShown + aNbHidden > 0)
    App()->updateTreeHiddenState();
  App()->invalidateView();
  return 0;
}

int CmdShowHide::performShowOnly()
{
  TreeModel& aModel = *App()->ItemTreeModel();
  aModel.rootItem()->setHidden(true, false, true);
  const EntryList anEntries = selectedEntries(aModel);
  const CoveringEntries aCovering(anEntries);
  for (const QModelIndex& anIndex : aModel.selectedTreeItems())
    aModel.setItemHidden(anIndex, false);

  QMutexLocker aLock(&App()->ItemMutex());
  VelkContext& aCtx = *App()->ItemViewer()->Context();
  for (const quorvane::handle<AIS_InteractiveObject>& anObj : contextObjects(aCtx))
  {
    const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObj);
    if (!aPrs.IsNull())
    {
      for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
      {
        if (anOwner.IsNull() || anOwner->Label().IsNull())
          continue;
        const bool isCovered = aCovering.Find(anOwner->Label()->Id) >= 0;
        if (isCovered == bool(anOwner->Label()->Style.IsVisible()))
          continue;
        aCtx.SetEntityVisibility(anOwner, isCovered);
        if (isCovered)
          aCtx.SetSelectedState(anOwner, true);
      }
      continue;
    }
    const quorvane::handle<TCollection_HAsciiString> aPathId = objectPathId(anObj);
    if (aPathId.IsNull())
      continue;
    const bool isCovered = aCovering.Find(aPathId) >= 0;
    const bool isDisplayed = aCtx.IsDisplayed(anObj);
    if (isCovered && !isDisplayed)
    {
      aCtx.Display(anObj, false);
      selectGlobalOwner(aCtx, anObj);
    }
    else if (!isCovered && isDisplayed)
    {
      aCtx.Erase(anObj, false);
    }
  }
  aCtx.PendingUpdatePerform();
  App()->updateTreeHiddenState();
  App()->invalidateView();
  return 0;
}

int CmdShowHide::performShowErased()
{
  QMutexLocker aLock(&App()->ItemMutex());
  TreeModel& aModel = *App()->ItemTreeModel();
  aModel.rootItem()->setHidden(false, false, true);
  const EntryList anEntries = selectedEntries(aModel);
  const CoveringEntries aCovering(anEntries);
  VelkContext& aCtx = *App()->ItemViewer()->Context();
  int aNbOwners = 0;
  for (const quorvane::handle<AIS_InteractiveObject>& anObj : contextObjects(aCtx))
  {
    const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObj);
    if (aPrs.IsNull())
      continue;
    for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
    {
      if (anOwner.IsNull() || anOwner->Label().IsNull())
        continue;
      ++aNbOwners;
      if (!anOwner->Label()->Style.IsVisible())
        aCtx.SetEntityVisibility(anOwner, true);
      aCtx.SetSelectedState(anOwner, aCovering.Find(anOwner->Label()->Id) >= 0);
    }
  }
  aCtx.PendingUpdatePerform();
  App()->updateTreeHiddenState();
  App()->invalidateView();
  if (aNbOwners == 0)
    MsgPrinter::SendToast(QCoreApplication::translate("CmdShowHide", "Show all: the scene is empty"), false);
  return 0;
}
