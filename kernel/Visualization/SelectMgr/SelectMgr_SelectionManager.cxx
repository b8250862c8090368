#include <SelectMgr_SelectionManager.hxx>

SelectMgr_SelectionManager::SelectMgr_SelectionManager(const quorvane::handle<SelectMgr_ViewerSelector>& theSelector)
: mySelector(theSelector)
{
}

std::vector<quorvane::handle<SelectMgr_SelectableObject>> SelectMgr_SelectionManager::children(
  const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  std::vector<quorvane::handle<SelectMgr_SelectableObject>> aChildren;
  for (NCollection_List<quorvane::handle<PrsMgr_PresentableObject>>::Iterator anIter(theObject->Children());
       anIter.More(); anIter.Next())
  {
    quorvane::handle<SelectMgr_SelectableObject> aChild =
      quorvane::handle<SelectMgr_SelectableObject>::DownCast(anIter.Value());
    if (!aChild.IsNull())
      aChildren.push_back(aChild);
  }
  return aChildren;
}

Standard_Boolean SelectMgr_SelectionManager::Contains(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const
{
  return myGlobal.count(theObject.get()) != 0;
}

void SelectMgr_SelectionManager::loadMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                          const Standard_Integer theMode)
{
  if (theMode == -1)
    return;
  if (!theObject->HasSelection(theMode))
  {
    quorvane::handle<SelectMgr_Selection> aNewSel = new SelectMgr_Selection(theMode);
    theObject->AddSelection(aNewSel, theMode);
  }
}

void SelectMgr_SelectionManager::Load(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                      const Standard_Integer theMode)
{
  if (theObject.IsNull())
    return;
  myGlobal.insert(theObject.get());
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    Load(aChild, theMode);
  loadMode(theObject, theMode);
}

void SelectMgr_SelectionManager::Remove(const quorvane::handle<SelectMgr_SelectableObject>& theObject)
{
  if (theObject.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    Remove(aChild);
  if (!mySelector.IsNull())
    mySelector->RemoveSelectableObject(theObject);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
    anIter.Value()->SetSelectionState(SelectMgr_SOS_Unknown);
  theObject->ClearSelections();
  myGlobal.erase(theObject.get());
}

void SelectMgr_SelectionManager::recomputeSelectionMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                        const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  theObject->RecomputePrimitives(theSelection->Mode());
  theSelection->UpdateStatus(SelectMgr_TOU_None);
  if (!mySelector.IsNull() && mySelector->Contains(theObject))
    mySelector->RebuildSensitivesTree(theObject);
}

void SelectMgr_SelectionManager::Activate(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                          const Standard_Integer theMode)
{
  if (theObject.IsNull() || theMode == -1)
    return;
  Load(theObject, theMode);
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    Activate(aChild, theMode);

  const quorvane::handle<SelectMgr_Selection>& aSel = theObject->Selection(theMode);
  if (aSel.IsNull())
    return;
  if (aSel->UpdateStatus() == SelectMgr_TOU_Full)
    recomputeSelectionMode(theObject, aSel);
  if (mySelector.IsNull())
  {
    aSel->SetSelectionState(SelectMgr_SOS_Activated);
    return;
  }
  mySelector->AddSelectionToObject(theObject, aSel);
  aSel->SetSelectionState(SelectMgr_SOS_Activated);
  mySelector->RebuildObjectsTree();
}

void SelectMgr_SelectionManager::Deactivate(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                            const Standard_Integer theMode)
{
  if (theObject.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    Deactivate(aChild, theMode);
  bool isChanged = false;
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    if ((theMode == -1 || aSel->Mode() == theMode) && aSel->GetSelectionState() == SelectMgr_SOS_Activated)
    {
      aSel->SetSelectionState(SelectMgr_SOS_Deactivated);
      isChanged = true;
    }
  }
  if (isChanged && !mySelector.IsNull())
    mySelector->RebuildObjectsTree();
}

Standard_Boolean SelectMgr_SelectionManager::IsActivated(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                         const Standard_Integer theMode) const
{
  if (theObject.IsNull())
    return Standard_False;
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    if ((theMode == -1 || aSel->Mode() == theMode) && aSel->GetSelectionState() == SelectMgr_SOS_Activated)
      return Standard_True;
  }
  return Standard_False;
}

void SelectMgr_SelectionManager::ClearSelectionStructures(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                          const Standard_Integer theMode)
{
  if (theObject.IsNull() || mySelector.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    ClearSelectionStructures(aChild, theMode);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
    if (theMode == -1 || anIter.Value()->Mode() == theMode)
      mySelector->RemoveSelectionOfObject(theObject, anIter.Value());
  mySelector->RebuildObjectsTree();
}

void SelectMgr_SelectionManager::RestoreSelectionStructures(
  const quorvane::handle<SelectMgr_SelectableObject>& theObject, const Standard_Integer theMode)
{
  if (theObject.IsNull() || mySelector.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    RestoreSelectionStructures(aChild, theMode);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
    if (theMode == -1 || anIter.Value()->Mode() == theMode)
      mySelector->AddSelectionToObject(theObject, anIter.Value());
  mySelector->RebuildObjectsTree();
}

void SelectMgr_SelectionManager::RecomputeSelection(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                    const Standard_Boolean theIsForce, const Standard_Integer theMode)
{
  if (theObject.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    RecomputeSelection(aChild, theIsForce, theMode);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    if (theMode != -1 && aSel->Mode() != theMode)
      continue;
    if (theIsForce || aSel->GetSelectionState() == SelectMgr_SOS_Activated)
      recomputeSelectionMode(theObject, aSel);
    else
      aSel->UpdateStatus(SelectMgr_TOU_Full);
  }
  if (!mySelector.IsNull())
    mySelector->RebuildObjectsTree();
}

void SelectMgr_SelectionManager::Update(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                        const Standard_Boolean theIsForce)
{
  if (theObject.IsNull())
    return;
  for (const quorvane::handle<SelectMgr_SelectableObject>& aChild : children(theObject))
    Update(aChild, theIsForce);
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_Selection>& aSel = anIter.Value();
    if (theIsForce || aSel->UpdateStatus() == SelectMgr_TOU_Full)
      recomputeSelectionMode(theObject, aSel);
    else if (aSel->UpdateStatus() == SelectMgr_TOU_Partial)
      aSel->UpdateStatus(SelectMgr_TOU_None);
  }
  if (!mySelector.IsNull())
  {
    mySelector->MoveSelectableObject(theObject);
    mySelector->RebuildObjectsTree();
  }
}

void SelectMgr_SelectionManager::SetUpdateMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                               const SelectMgr_TypeOfUpdate theType)
{
  if (theObject.IsNull())
    return;
  for (SelectMgr_SequenceOfSelection::Iterator anIter(theObject->Selections()); anIter.More(); anIter.Next())
    anIter.Value()->UpdateStatus(theType);
}

void SelectMgr_SelectionManager::SetUpdateMode(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                               const Standard_Integer theMode, const SelectMgr_TypeOfUpdate theType)
{
  if (theObject.IsNull())
    return;
  const quorvane::handle<SelectMgr_Selection>& aSel = theObject->Selection(theMode);
  if (!aSel.IsNull())
    aSel->UpdateStatus(theType);
}

void SelectMgr_SelectionManager::SetSelectionSensitivity(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                         const Standard_Integer theMode,
                                                         const Standard_Integer theNewSens)
{
  if (theObject.IsNull() || theNewSens < 0)
    return;
  const quorvane::handle<SelectMgr_Selection>& aSel = theObject->Selection(theMode);
  if (aSel.IsNull())
    return;
  aSel->SetSensitivity(theNewSens);
  if (!mySelector.IsNull() && mySelector->Contains(theObject))
    mySelector->RebuildSensitivesTree(theObject);
}
