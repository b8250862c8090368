#include <Graphic3d_CStructure.hxx>

#include <Graphic3d_StructureManager.hxx>

Graphic3d_CStructure::Graphic3d_CStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
: Priority(Graphic3d_DisplayPriority_Normal),
  PreviousPriority(Graphic3d_DisplayPriority_Normal),
  ContainsFacet(0),
  IsInfinite(0),
  stick(0),
  highlight(0),
  visible(1),
  IsForHighlight(0),
  IsMutable(0),
  Is2dText(0),
  myZLayer(Graphic3d_ZLayerId_Default),
  myId(theManager.IsNull() ? 0 : theManager->NewIdentification()),
  myViewAffinity(-1)
{
}

void Graphic3d_CStructure::Clear()
{
  myGroups.Clear();
  myBndBox.Clear();
  ContainsFacet = 0;
}

quorvane::handle<Graphic3d_Group> Graphic3d_CStructure::NewGroup(const quorvane::handle<Graphic3d_Structure>& theStruct)
{
  quorvane::handle<Graphic3d_Group> aGroup = new Graphic3d_Group(theStruct);
  myGroups.Append(aGroup);
  return aGroup;
}

void Graphic3d_CStructure::RemoveGroup(const quorvane::handle<Graphic3d_Group>& theGroup)
{
  for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(myGroups); aGroupIter.More(); aGroupIter.Next())
  {
    if (aGroupIter.Value() == theGroup)
    {
      myGroups.Remove(aGroupIter);
      return;
    }
  }
}

void Graphic3d_CStructure::GraphicHighlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle)
{
  myHighlightStyle = theStyle;
  highlight = 1;
}

void Graphic3d_CStructure::GraphicUnhighlight()
{
  highlight = 0;
  myHighlightStyle.Nullify();
}

quorvane::handle<Graphic3d_CStructure> Graphic3d_CStructure::ShadowLink(const quorvane::handle<Graphic3d_StructureManager>& theManager) const
{
  quorvane::handle<Graphic3d_CStructure> aShadow = new Graphic3d_CStructure(theManager);
  aShadow->myLinkedStructure = const_cast<Graphic3d_CStructure*>(this);
  aShadow->ContainsFacet = ContainsFacet;
  aShadow->IsInfinite = IsInfinite;
  aShadow->myTrsf = myTrsf;
  aShadow->myTrsfPers = myTrsfPers;
  aShadow->myClipPlanes = myClipPlanes;
  return aShadow;
}
