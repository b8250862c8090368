#include <AIS_Selection.hxx>

AIS_Selection::AIS_Selection() {}

AIS_Selection::~AIS_Selection()
{
  Clear();
}

void AIS_Selection::Clear()
{
  for (AIS_NListOfEntityOwner::Iterator anIter(myresult); anIter.More(); anIter.Next())
    anIter.Value()->SetSelected(Standard_False);
  myresult.Clear();
  myResultMap.Clear();
  myIterator = AIS_NListOfEntityOwner::Iterator();
}

void AIS_Selection::removeFromList(const NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>>& theToRemove)
{
  // Removing invalidates the iteration of Init()/Next(); callers start it again.
  myIterator = AIS_NListOfEntityOwner::Iterator();
  for (AIS_NListOfEntityOwner::Iterator anIter(myresult); anIter.More();)
  {
    if (theToRemove.Contains(anIter.Value()))
      myresult.Remove(anIter);
    else
      anIter.Next();
  }
}

AIS_SelectStatus AIS_Selection::Select(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                       const AIS_SelectionScheme theScheme,
                                       const Standard_Boolean theIsDetected)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable())
    return AIS_SS_NotDone;

  if (myResultMap.Contains(theOwner))
  {
    if (theScheme != AIS_SelectionScheme_Remove && theScheme != AIS_SelectionScheme_XOR)
      return AIS_SS_NotDone;
    NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>> aToRemove;
    aToRemove.Add(theOwner);
    removeFromList(aToRemove);
    myResultMap.Remove(theOwner);
    theOwner->SetSelected(Standard_False);
    return AIS_SS_Removed;
  }

  if (!theIsDetected || theScheme == AIS_SelectionScheme_Remove || theScheme == AIS_SelectionScheme_Clear)
    return AIS_SS_NotDone;

  myresult.Append(theOwner);
  myResultMap.Add(theOwner);
  theOwner->SetSelected(Standard_True);
  return AIS_SS_Added;
}

AIS_SelectStatus AIS_Selection::AddSelect(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  if (theOwner.IsNull() || !theOwner->HasSelectable() || myResultMap.Contains(theOwner))
    return AIS_SS_NotDone;

  myresult.Append(theOwner);
  myResultMap.Add(theOwner);
  return AIS_SS_Added;
}

void AIS_Selection::ClearAndSelect(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
{
  Clear();
  Select(theOwner, AIS_SelectionScheme_Add, Standard_True);
}

void AIS_Selection::SelectOwners(const AIS_NArray1OfEntityOwner& thePickedOwners, const AIS_SelectionScheme theScheme)
{
  switch (theScheme)
  {
    case AIS_SelectionScheme_UNKNOWN:
      return;
    case AIS_SelectionScheme_Clear:
      Clear();
      return;
    case AIS_SelectionScheme_ReplaceExtra:
      if (thePickedOwners.Size() == 1 && myresult.Size() == 1 && IsSelected(thePickedOwners.First()))
      {
        Select(thePickedOwners.First(), AIS_SelectionScheme_XOR, Standard_True);
        return;
      }
      Clear();
      break;
    case AIS_SelectionScheme_Replace:
      Clear();
      break;
    default:
      break;
  }

  // Removals are gathered and applied in one pass over the list, so that a
  // rectangle over many selected owners stays linear.
  NCollection_Map<quorvane::handle<SelectMgr_EntityOwner>> aToRemove;
  for (AIS_NArray1OfEntityOwner::Iterator anIter(thePickedOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<SelectMgr_EntityOwner>& anOwner = anIter.Value();
    if (anOwner.IsNull() || !anOwner->HasSelectable())
      continue;
    const Standard_Boolean isIn = myResultMap.Contains(anOwner);
    const Standard_Boolean toRemove = isIn && (theScheme == AIS_SelectionScheme_Remove || theScheme == AIS_SelectionScheme_XOR);
    const Standard_Boolean toAdd = !isIn && theScheme != AIS_SelectionScheme_Remove;
    if (toRemove)
    {
      myResultMap.Remove(anOwner);
      aToRemove.Add(anOwner);
      anOwner->SetSelected(Standard_False);
    }
    else if (toAdd)
    {
      myresult.Append(anOwner);
      myResultMap.Add(anOwner);
      anOwner->SetSelected(Standard_True);
    }
  }
  if (!aToRemove.IsEmpty())
    removeFromList(aToRemove);
}
