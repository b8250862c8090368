#include <MeshVS_PrsBuilder.hxx>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <MeshVS_ElementalColorPrsBuilder.hxx>
#include <MeshVS_Mesh.hxx>
#include <MeshVS_NodalColorPrsBuilder.hxx>

#include <vector>

MeshVS_PrsBuilder::MeshVS_PrsBuilder(const quorvane::handle<MeshVS_Mesh>& theParent,
                                     MeshVS_DisplayModeFlags theFlags,
                                     const quorvane::handle<MeshVS_DataSource>& theDataSource,
                                     Standard_Integer theId,
                                     MeshVS_BuilderPriority thePriority)
: myParentMesh(theParent.get()),
  myDataSource(theDataSource),
  myFlags(theFlags),
  myId(theId),
  myPriority(thePriority),
  myIsExcluding(Standard_False)
{
}

quorvane::handle<MeshVS_DataSource> MeshVS_PrsBuilder::GetDataSource() const
{
  if (!myDataSource.IsNull() || myParentMesh == nullptr)
    return myDataSource;
  return myParentMesh->GetDataSource();
}

void MeshVS_PrsBuilder::addColoredFaces(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                        const TColStd_PackedMapOfInteger& theIds,
                                        TColStd_PackedMapOfInteger& theIdsToExclude,
                                        const ColorOfCorner& theColorOf) const
{
  const quorvane::handle<MeshVS_DataSource> aSource = GetDataSource();
  if (aSource.IsNull() || thePrs.IsNull())
    return;

  // Faces are read twice, counting then filling, so the array is sized once.
  const Standard_Integer aMaxNodes = 64;
  TColStd_Array1OfReal aCoords(1, 3 * aMaxNodes);
  TColStd_Array1OfInteger aNodeIds(1, aMaxNodes);
  std::vector<Standard_Integer> aDrawn;
  Standard_Integer aNbVertices = 0;
  for (TColStd_PackedMapOfInteger::Iterator anIdIter(theIds); anIdIter.More(); anIdIter.Next())
  {
    const Standard_Integer anId = anIdIter.Key();
    if (theIdsToExclude.Contains(anId))
      continue;
    Standard_Integer aNbNodes = 0;
    MeshVS_EntityType aType = MeshVS_ET_NONE;
    if (!aSource->GetGeomType(anId, Standard_True, aType) || aType != MeshVS_ET_Face
     || !aSource->GetNodesByElement(anId, aNodeIds, aNbNodes) || aNbNodes < 3 || aNbNodes > aMaxNodes)
    {
      continue;
    }
    Standard_Boolean isColored = Standard_True;
    for (Standard_Integer aRank = 1; aRank <= aNbNodes && isColored; ++aRank)
    {
      Quantity_Color aColor;
      isColored = theColorOf(anId, aRank, aNodeIds(aRank), aColor);
    }
    if (!isColored)
      continue;
    aDrawn.push_back(anId);
    aNbVertices += 3 * (aNbNodes - 2);
  }
  if (aDrawn.empty())
    return;

  quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(aNbVertices, 0, Graphic3d_ArrayFlags_VertexColor);
  for (Standard_Integer anId : aDrawn)
  {
    Standard_Integer aNbNodes = 0;
    MeshVS_EntityType aType = MeshVS_ET_NONE;
    if (!aSource->GetGeom(anId, Standard_True, aCoords, aNbNodes, aType) || aNbNodes < 3 || aNbNodes > aMaxNodes
     || !aSource->GetNodesByElement(anId, aNodeIds, aNbNodes))
    {
      continue;
    }
    // A fan around the first node: convex faces come out whole.
    for (Standard_Integer aTri = 0; aTri + 2 < aNbNodes; ++aTri)
    {
      const Standard_Integer aRanks[3] = { 1, aTri + 2, aTri + 3 };
      for (Standard_Integer aRank : aRanks)
      {
        Quantity_Color aColor;
        theColorOf(anId, aRank, aNodeIds(aRank), aColor);
        const Standard_Integer aBase = 3 * (aRank - 1) + 1;
        aTris->AddVertex(gp_Pnt(aCoords(aBase), aCoords(aBase + 1), aCoords(aBase + 2)), aColor);
      }
    }
    if (IsExcludingOn())
      theIdsToExclude.Add(anId);
  }

  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
  anAspect->SetInteriorStyle(Aspect_IS_SOLID);
  anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
  aGroup->SetGroupPrimitivesAspect(anAspect);
  aGroup->AddPrimitiveArray(aTris);
}

void MeshVS_NodalColorPrsBuilder::Build(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                        const TColStd_PackedMapOfInteger& theIds,
                                        TColStd_PackedMapOfInteger& theIdsToExclude,
                                        Standard_Boolean theIsElement,
                                        Standard_Integer theDisplayMode) const
{
  if (!theIsElement || !TestFlags(theDisplayMode) || !HasColors())
    return;
  addColoredFaces(thePrs, theIds, theIdsToExclude,
                  [this](Standard_Integer, Standard_Integer, Standard_Integer theNodeId, Quantity_Color& theColor)
                  { return GetColor(theNodeId, theColor); });
}

void MeshVS_ElementalColorPrsBuilder::Build(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                            const TColStd_PackedMapOfInteger& theIds,
                                            TColStd_PackedMapOfInteger& theIdsToExclude,
                                            Standard_Boolean theIsElement,
                                            Standard_Integer theDisplayMode) const
{
  if (!theIsElement || !TestFlags(theDisplayMode) || (!HasColors1() && !HasColors2()))
    return;
  addColoredFaces(thePrs, theIds, theIdsToExclude,
                  [this](Standard_Integer theElemId, Standard_Integer, Standard_Integer, Quantity_Color& theColor)
                  {
                    if (GetColor1(theElemId, theColor))
                      return Standard_True;
                    MeshVS_TwoColors aColors;
                    if (!GetColor2(theElemId, aColors))
                      return Standard_False;
                    // Vertex colours serve both sides; the front one is shown.
                    theColor = aColors.Front;
                    return Standard_True;
                  });
}
