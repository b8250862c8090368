#include <Graphic3d_StructureManager.hxx>

#include <Graphic3d_CView.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <Graphic3d_Structure.hxx>

Graphic3d_StructureManager::Graphic3d_StructureManager(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver)
: myGraphicDriver(theDriver),
  myStructIdGen(0),
  myViewIdGen(0)
{
}

Graphic3d_StructureManager::~Graphic3d_StructureManager()
{
  myDisplayedStructure.Clear();
  myHighlightedStructure.Clear();
  myDefinedViews.Clear();
}

Standard_Integer Graphic3d_StructureManager::NewIdentification()
{
  return ++myStructIdGen;
}

Standard_Integer Graphic3d_StructureManager::Identification(Graphic3d_CView* theView)
{
  if (theView == nullptr)
    return 0;
  myDefinedViews.Add(theView);
  return ++myViewIdGen;
}

void Graphic3d_StructureManager::UnIdentification(Graphic3d_CView* theView)
{
  const Standard_Integer anIndex = myDefinedViews.FindIndex(theView);
  if (anIndex == 0)
    return;
  // Keep the other views in their order.
  for (Standard_Integer aViewIter = anIndex; aViewIter < myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.Swap(aViewIter, aViewIter + 1);
  myDefinedViews.RemoveLast();
}

void Graphic3d_StructureManager::Display(Graphic3d_Structure* theStructure)
{
  if (theStructure == nullptr || theStructure->IsDeleted())
    return;
  myDisplayedStructure.Add(theStructure);
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->Display(theStructure->CStructure());
}

void Graphic3d_StructureManager::Erase(Graphic3d_Structure* theStructure)
{
  if (theStructure == nullptr)
    return;
  myDisplayedStructure.Remove(theStructure);
  myHighlightedStructure.Remove(theStructure);
  if (theStructure->IsDeleted())
    return;
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->Erase(theStructure->CStructure());
}

void Graphic3d_StructureManager::Erase()
{
  // Erasing changes the map: walk a copy.
  const StructureList aDisplayed = myDisplayedStructure;
  for (StructureList::Iterator anIter(aDisplayed); anIter.More(); anIter.Next())
    anIter.Key()->Erase();
}

void Graphic3d_StructureManager::Highlight(Graphic3d_Structure* theStructure)
{
  if (theStructure != nullptr)
    myHighlightedStructure.Add(theStructure);
  Update(Graphic3d_ZLayerId_UNKNOWN);
}

void Graphic3d_StructureManager::UnHighlight(Graphic3d_Structure* theStructure)
{
  if (theStructure != nullptr)
    myHighlightedStructure.Remove(theStructure);
  Update(Graphic3d_ZLayerId_UNKNOWN);
}

void Graphic3d_StructureManager::UnHighlight()
{
  const StructureList aHighlighted = myHighlightedStructure;
  for (StructureList::Iterator anIter(aHighlighted); anIter.More(); anIter.Next())
    anIter.Key()->UnHighlight();
}

void Graphic3d_StructureManager::ChangeDisplayPriority(Graphic3d_Structure* theStructure,
                                                       Graphic3d_DisplayPriority theOldPriority,
                                                       Graphic3d_DisplayPriority theNewPriority)
{
  if (theStructure == nullptr || theStructure->IsDeleted())
    return;
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->ChangePriority(theStructure->CStructure(), theOldPriority, theNewPriority);
}

void Graphic3d_StructureManager::ChangeZLayer(Graphic3d_Structure* theStructure, Graphic3d_ZLayerId theLayerId)
{
  if (theStructure == nullptr || theStructure->IsDeleted())
    return;
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->ChangeZLayer(theStructure->CStructure(), theLayerId);
}

void Graphic3d_StructureManager::SetTransform(Graphic3d_Structure* theStructure, const quorvane::handle<TopLoc_Datum3D>&)
{
  if (theStructure == nullptr || theStructure->IsDeleted())
    return;
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->Update(theStructure->GetZLayer());
}

void Graphic3d_StructureManager::Update(Graphic3d_ZLayerId theLayerId) const
{
  for (Standard_Integer aViewIter = 1; aViewIter <= myDefinedViews.Extent(); ++aViewIter)
    myDefinedViews.FindKey(aViewIter)->Update(theLayerId);
}

void Graphic3d_StructureManager::Remove(Graphic3d_Structure* theStructure)
{
  myDisplayedStructure.Remove(theStructure);
  myHighlightedStructure.Remove(theStructure);
}
