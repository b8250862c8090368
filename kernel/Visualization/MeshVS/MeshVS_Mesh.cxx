#include <MeshVS_Mesh.hxx>

namespace
{
  //! theIds without the hidden ones.
  TColStd_PackedMapOfInteger visibleIds(const TColStd_PackedMapOfInteger& theIds,
                                        const quorvane::handle<TColStd_HPackedMapOfInteger>& theHidden)
  {
    TColStd_PackedMapOfInteger aVisible = theIds;
    if (!theHidden.IsNull())
      aVisible.Subtract(theHidden->Map());
    return aVisible;
  }
}

void MeshVS_Mesh::Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                          const quorvane::handle<Prs3d_Presentation>& thePrs,
                          Standard_Integer theMode)
{
  if (myDataSource.IsNull() || thePrs.IsNull())
    return;
  const TColStd_PackedMapOfInteger anElements = visibleIds(myDataSource->GetAllElements(), myHiddenElements);
  const TColStd_PackedMapOfInteger aNodes = visibleIds(myDataSource->GetAllNodes(), myHiddenNodes);
  TColStd_PackedMapOfInteger anElementsToExclude, aNodesToExclude;
  for (MeshVS_SequenceOfPrsBuilder::Iterator aBuilderIter(myBuilders); aBuilderIter.More(); aBuilderIter.Next())
  {
    const quorvane::handle<MeshVS_PrsBuilder>& aBuilder = aBuilderIter.Value();
    if (!aBuilder->TestFlags(theMode))
      continue;
    aBuilder->Build(thePrs, anElements, anElementsToExclude, Standard_True, theMode);
    aBuilder->Build(thePrs, aNodes, aNodesToExclude, Standard_False, theMode);
  }
}

Standard_Boolean MeshVS_Mesh::AcceptDisplayMode(Standard_Integer theMode) const
{
  for (MeshVS_SequenceOfPrsBuilder::Iterator aBuilderIter(myBuilders); aBuilderIter.More(); aBuilderIter.Next())
  {
    if (aBuilderIter.Value()->TestFlags(theMode))
      return Standard_True;
  }
  return Standard_False;
}

quorvane::handle<MeshVS_PrsBuilder> MeshVS_Mesh::GetBuilder(Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myBuilders.Length())
    return quorvane::handle<MeshVS_PrsBuilder>();
  return myBuilders.Value(theIndex);
}

quorvane::handle<MeshVS_PrsBuilder> MeshVS_Mesh::GetBuilderById(Standard_Integer theId) const
{
  for (MeshVS_SequenceOfPrsBuilder::Iterator aBuilderIter(myBuilders); aBuilderIter.More(); aBuilderIter.Next())
  {
    if (aBuilderIter.Value()->GetId() == theId)
      return aBuilderIter.Value();
  }
  return quorvane::handle<MeshVS_PrsBuilder>();
}

Standard_Integer MeshVS_Mesh::GetFreeId() const
{
  Standard_Integer anId = 0;
  while (!GetBuilderById(anId).IsNull())
    ++anId;
  return anId;
}

void MeshVS_Mesh::AddBuilder(const quorvane::handle<MeshVS_PrsBuilder>& theBuilder)
{
  if (theBuilder.IsNull())
    return;
  for (Standard_Integer anIndex = 1; anIndex <= myBuilders.Length(); ++anIndex)
  {
    if (myBuilders.Value(anIndex)->GetPriority() > theBuilder->GetPriority())
    {
      myBuilders.InsertBefore(anIndex, theBuilder);
      return;
    }
  }
  myBuilders.Append(theBuilder);
}

void MeshVS_Mesh::RemoveBuilder(Standard_Integer theIndex)
{
  if (theIndex >= 1 && theIndex <= myBuilders.Length())
    myBuilders.Remove(theIndex);
}

void MeshVS_Mesh::RemoveBuilderById(Standard_Integer theId)
{
  for (Standard_Integer anIndex = 1; anIndex <= myBuilders.Length(); ++anIndex)
  {
    if (myBuilders.Value(anIndex)->GetId() == theId)
    {
      myBuilders.Remove(anIndex);
      return;
    }
  }
}
