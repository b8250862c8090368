#include <MeshVS_Mesh.hxx>

#include <Select3D_SensitiveGroup.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>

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

void MeshVS_Mesh::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, Standard_Integer theMode)
{
  if (theMode != 0 || myDataSource.IsNull() || theSelection.IsNull())
    return;
  const quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner(this, 5);
  const Standard_Integer aMaxNodes = 64;
  TColStd_Array1OfReal aCoords(1, 3 * aMaxNodes);
  Select3D_EntitySequence aTriangles;
  const TColStd_PackedMapOfInteger anElements = visibleIds(myDataSource->GetAllElements(), myHiddenElements);
  for (TColStd_PackedMapOfInteger::Iterator anIdIter(anElements); anIdIter.More(); anIdIter.Next())
  {
    Standard_Integer aNbNodes = 0;
    MeshVS_EntityType aType = MeshVS_ET_NONE;
    if (!myDataSource->GetGeomType(anIdIter.Key(), Standard_True, aType) || aType != MeshVS_ET_Face
     || !myDataSource->GetGeom(anIdIter.Key(), Standard_True, aCoords, aNbNodes, aType)
     || aNbNodes < 3 || aNbNodes > aMaxNodes)
    {
      continue;
    }
    const gp_Pnt aFirst(aCoords(1), aCoords(2), aCoords(3));
    for (Standard_Integer aTri = 0; aTri + 2 < aNbNodes; ++aTri)
    {
      const Standard_Integer aB = 3 * (aTri + 1) + 1, aC = 3 * (aTri + 2) + 1;
      aTriangles.Append(new Select3D_SensitiveTriangle(anOwner, aFirst, gp_Pnt(aCoords(aB), aCoords(aB + 1), aCoords(aB + 2)),
                                                       gp_Pnt(aCoords(aC), aCoords(aC + 1), aCoords(aC + 2))));
    }
  }
  if (aTriangles.IsEmpty())
    return;
  // Any triangle of the mesh picks it; a rectangle must hold all of it unless overlap is allowed.
  theSelection->Add(new Select3D_SensitiveGroup(anOwner, aTriangles, Standard_False));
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
