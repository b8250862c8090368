#include <SelectMgr_Selection.hxx>

SelectMgr_Selection::SelectMgr_Selection(const Standard_Integer theModeIdx)
: myMode(theModeIdx),
  myUpdateStatus(SelectMgr_TOU_None),
  mySelectionState(SelectMgr_SOS_Unknown),
  myBVHUpdateStatus(SelectMgr_TBU_None),
  mySensFactor(2),
  myIsCustomSens(Standard_False)
{
}

SelectMgr_Selection::~SelectMgr_Selection()
{
  Destroy();
}

void SelectMgr_Selection::Destroy()
{
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(myEntities); anIter.More();
       anIter.Next())
  {
    if (!anIter.Value().IsNull())
      anIter.ChangeValue()->Clear();
  }
  myEntities.Clear();
}

void SelectMgr_Selection::Add(const quorvane::handle<Select3D_SensitiveEntity>& theSensitive)
{
  if (theSensitive.IsNull())
    return;
  quorvane::handle<SelectMgr_SensitiveEntity> anEntity = new SelectMgr_SensitiveEntity(theSensitive);
  if (mySelectionState == SelectMgr_SOS_Activated)
    anEntity->SetActiveForSelection();
  if (myIsCustomSens)
    theSensitive->SetSensitivityFactor(mySensFactor);
  myEntities.Append(anEntity);
}

void SelectMgr_Selection::Clear()
{
  Destroy();
}

void SelectMgr_Selection::SetSelectionState(const SelectMgr_StateOfSelection theState) const
{
  mySelectionState = theState;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(myEntities); anIter.More();
       anIter.Next())
  {
    if (theState == SelectMgr_SOS_Activated)
      anIter.Value()->SetActiveForSelection();
    else
      anIter.Value()->ResetSelectionActiveStatus();
  }
}

void SelectMgr_Selection::SetSensitivity(const Standard_Integer theNewSens)
{
  mySensFactor = theNewSens;
  myIsCustomSens = Standard_True;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(myEntities); anIter.More();
       anIter.Next())
  {
    anIter.Value()->BaseSensitive()->SetSensitivityFactor(theNewSens);
  }
}
