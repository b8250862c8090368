#include "MeshPrsBuilder.h"

#include "MeshPrsBuilder_detail.h"
#include "MeshPrsFaceViews.h"

#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_Map.hxx>
#include <TColStd_PackedMapOfInteger.hxx>

using namespace MeshPrsBuilder_detail;

namespace
{
  //! Arena block of the per-call segment maps.
  constexpr Standard_Size THE_SEGMENT_BLOCK = 24600;

  //! Calls theFunctor(a, b) for the segments of an element's node loop, in loop order.
  template <class FunctorT>
  inline void forEachSegment(const NCollection_Vec4<int>& theElem, FunctorT&& theFunctor)
  {
    const int aNbNodes = theElem[3] == -1 ? 3 : 4;
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      theFunctor(theElem[aNodeIter], theElem[(aNodeIter + 1) % aNbNodes]);
    }
  }
}

template <class AdaptorT>
void MeshPrsBuilder::AddMeshEdges(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray,
                                  const AdaptorT& theAdaptor,
                                  const MeshData_DataRange& theRange,
                                  int& theNbVertices,
                                  int& theNbEdges)
{
  if (!theRange.IsUsable())
    return;

  if (theArray.IsNull())
  {
    int aNbTris = 0, aNbQuads = 0;
    countElements(theAdaptor, theRange, aNbTris, aNbQuads);
    theNbVertices += theRange.NodeUpper - theRange.NodeLower + 1;
    theNbEdges += 6 * aNbTris + 8 * aNbQuads;
    return;
  }

  const int aBase = theArray->VertexNumber() + 1;
  const bool toTransform = theAdaptor.HasTrsf() || theAdaptor.IsReversed;
  for (int aNode = theRange.NodeLower; aNode <= theRange.NodeUpper; ++aNode)
  {
    theArray->AddVertex(placedPosition(theAdaptor, aNode, toTransform));
  }

  const int aShift = aBase - theRange.NodeLower;
  quorvane::handle<NCollection_IncAllocator> anAlloc = new NCollection_IncAllocator(THE_SEGMENT_BLOCK);
  NCollection_Map<NCollection_Vec2<int>, SegmentsHasher> aSegments(theRange.ElemUpper - theRange.ElemLower + 1, anAlloc);
  for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
  {
    forEachSegment(theAdaptor.Element(anElemIter), [&](const int theA, const int theB) {
      theAdaptor.CheckNode(theA);
      if (aSegments.Add(NCollection_Vec2<int>(theA, theB)))
        theArray->AddEdges(theA + aShift, theB + aShift);
    });
  }
}

template <class AdaptorT>
void MeshPrsBuilder::AddFaceBoundaries(NCollection_Vector<NCollection_Vec3<float>>& thePoints,
                                       const AdaptorT& theAdaptor,
                                       const MeshData_DataRange& theRange)
{
  if (!theRange.IsUsable())
    return;

  quorvane::handle<NCollection_IncAllocator> anAlloc = new NCollection_IncAllocator(THE_SEGMENT_BLOCK);
  NCollection_IndexedDataMap<NCollection_Vec2<int>, int, SegmentsHasher> aUseCount(
    theRange.ElemUpper - theRange.ElemLower + 1, anAlloc);
  int aNbSingle = 0;
  for (int anElemIter = theRange.ElemLower; anElemIter <= theRange.ElemUpper; ++anElemIter)
  {
    forEachSegment(theAdaptor.Element(anElemIter), [&](const int theA, const int theB) {
      const int anIndex = aUseCount.Add(NCollection_Vec2<int>(theA, theB), 0);
      int& aCount = aUseCount.ChangeFromIndex(anIndex);
      ++aCount;
      if (aCount == 1)
        ++aNbSingle;
      else if (aCount == 2)
        --aNbSingle;
    });
  }
  if (aNbSingle == 0)
    return;

  for (int anIndex = 1; anIndex <= aUseCount.Extent(); ++anIndex)
  {
    if (aUseCount.FindFromIndex(anIndex) != 1)
      continue;
    const NCollection_Vec2<int>& aSegment = aUseCount.FindKey(anIndex);
    thePoints.Append(toVec3f(theAdaptor.TransformedPnt(theAdaptor.NodePnt(aSegment.x()))));
    thePoints.Append(toVec3f(theAdaptor.TransformedPnt(theAdaptor.NodePnt(aSegment.y()))));
  }
}

quorvane::handle<Graphic3d_ArrayOfSegments> MeshPrsBuilder::CreateMeshEdges(const TopoDS_Shape& theShape)
{
  int aNbVertices = 0, aNbEdges = 0;
  const quorvane::handle<Graphic3d_ArrayOfSegments> aNull;
  MeshPrsFaceViews::ForEach(theShape, MeshPrsFaceViews::ViewKinds_All,
    [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location&) {
      AddMeshEdges(aNull, theAdaptor, theRange, aNbVertices, aNbEdges);
    });
  if (aNbVertices == 0)
    return aNull;

  // the edge count is an upper bound: shared segments are dropped while filling
  quorvane::handle<Graphic3d_ArrayOfSegments> anArray =
    new Graphic3d_ArrayOfSegments(aNbVertices, aNbEdges, Graphic3d_ArrayFlags_None);
  MeshPrsFaceViews::ForEach(theShape, MeshPrsFaceViews::ViewKinds_All,
    [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location&) {
      AddMeshEdges(anArray, theAdaptor, theRange, aNbVertices, aNbEdges);
    });
  return anArray;
}

quorvane::handle<Graphic3d_ArrayOfSegments> MeshPrsBuilder::CreateFaceBoundaries(const TopoDS_Shape& theShape)
{
  NCollection_Vector<NCollection_Vec3<float>> aPoints(256);
  MeshPrsFaceViews::ForEach(theShape, MeshPrsFaceViews::ViewKinds_All,
    [&](const auto& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location&) {
      AddFaceBoundaries(aPoints, theAdaptor, theRange);
    });
  if (aPoints.IsEmpty())
    return quorvane::handle<Graphic3d_ArrayOfSegments>();

  quorvane::handle<Graphic3d_ArrayOfSegments> anArray =
    new Graphic3d_ArrayOfSegments(aPoints.Length(), 0, Graphic3d_ArrayFlags_None);
  for (const NCollection_Vec3<float>& aPoint : aPoints)
    anArray->AddVertex(aPoint);
  return anArray;
}

quorvane::handle<Graphic3d_ArrayOfPoints> MeshPrsBuilder::CreateFreeNodes(const TopoDS_Shape& theShape,
                                                                         const PrsProperties& theProps)
{
  int aNbFree = 0;
  bool withNormals = false, withColors = false, withTexels = false;
  MeshPrsFaceViews::ForEachContainer(theShape,
    [&](const MeshData_Adaptor<MeshData_Data>& theAdaptor, const MeshData_DataRange&, const TopLoc_Location&) {
      aNbFree += theAdaptor.Mesh.myFreeNodes.Extent();
      withNormals |= theAdaptor.HasNormals();
      withColors |= theProps.ToMapColors && theAdaptor.HasColors();
      withTexels |= (theProps.ToMapUV && theAdaptor.HasUV()) || !theAdaptor.HasProperty(theProps.Property).IsNull();
    });
  if (aNbFree == 0)
    return quorvane::handle<Graphic3d_ArrayOfPoints>();

  const Graphic3d_ArrayFlags aFlags = (withNormals ? Graphic3d_ArrayFlags_VertexNormal : 0)
                                    | (withColors ? Graphic3d_ArrayFlags_VertexColor : 0)
                                    | (withTexels ? Graphic3d_ArrayFlags_VertexTexel : 0);
  quorvane::handle<Graphic3d_ArrayOfPoints> anArray = new Graphic3d_ArrayOfPoints(aNbFree, aFlags);
  MeshPrsFaceViews::ForEachContainer(theShape,
    [&](const MeshData_Adaptor<MeshData_Data>& theAdaptor, const MeshData_DataRange& theRange, const TopLoc_Location&) {
      const MeshData_Data& aMesh = theAdaptor.Mesh;
      const int aNbFreeHere = aMesh.myFreeNodes.Extent();
      if (aNbFreeHere == 0)
        return;
      const int aFirst = anArray->VertexNumber() + 1;
      const quorvane::handle<MeshData_ScalarProperty>& aProp = theAdaptor.HasProperty(theProps.Property);
      const bool hasNormals = theAdaptor.HasNormals() && anArray->HasVertexNormals();
      if (aNbFreeHere == theAdaptor.NbNodes())
      {
        if (theProps.ToMapUV && theAdaptor.HasUV() && aProp.IsNull())
        {
          if (hasNormals)
            addVerticesPosNormUv(anArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper, theProps.IsTopDown);
          else
            addVerticesPosUv(anArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper, theProps.IsTopDown);
        }
        else if (hasNormals)
        {
          addVerticesPosNorm(anArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper);
        }
        else
        {
          addVerticesPos(anArray, theAdaptor, theRange.NodeLower, theRange.NodeUpper);
        }
        if (anArray->HasVertexColors() && theAdaptor.HasColors())
          mapNodalColors(anArray, theAdaptor, theRange, aFirst);
        if (!aProp.IsNull() && aProp->myMapping != MeshData_Property::MappingType_Elemental)
          mapNodalProps(anArray, theRange, theProps, aProp, aFirst);
        return;
      }

      // Normals follow the face like those of fully free meshes: turned by the
      // placement and flipped on reversed faces; zero normals stay zero.
      const bool toTransform = theAdaptor.HasTrsf() || theAdaptor.IsReversed;
      for (TColStd_PackedMapOfInteger::Iterator aNodeIter(aMesh.myFreeNodes); aNodeIter.More(); aNodeIter.Next())
      {
        const int aNode = aNodeIter.Key();
        const int aVertex = anArray->AddVertex(toVec3f(theAdaptor.HasTrsf()
                                                         ? theAdaptor.TransformedPnt(theAdaptor.NodePnt(aNode))
                                                         : theAdaptor.NodePnt(aNode)));
        if (!anArray->HasVertexNormals())
          continue;
        NCollection_Vec3<float> aNorm(0.0f, 0.0f, 1.0f);
        if (theAdaptor.HasNormals())
          theAdaptor.NodeNormal(aNorm, aNode);
        if (toTransform)
          theAdaptor.TransformNormal(aNorm);
        anArray->SetVertexNormal(aVertex, aNorm.x(), aNorm.y(), aNorm.z());
      }
      if (anArray->HasVertexColors() && theAdaptor.HasColors())
      {
        int aVertex = aFirst;
        for (TColStd_PackedMapOfInteger::Iterator aNodeIter(aMesh.myFreeNodes); aNodeIter.More(); aNodeIter.Next(), ++aVertex)
          anArray->SetVertexColor(aVertex, darkenedColor(theAdaptor.NodeColor(aNodeIter.Key())));
      }
    });
  return anArray;
}

#define MESHPRS_INSTANTIATE_LINES(AdaptorT)                                                                        \
  template void MeshPrsBuilder::AddMeshEdges<AdaptorT>(const quorvane::handle<Graphic3d_ArrayOfSegments>&,       \
                                                       const AdaptorT&, const MeshData_DataRange&, int&, int&);  \
  template void MeshPrsBuilder::AddFaceBoundaries<AdaptorT>(NCollection_Vector<NCollection_Vec3<float>>&,        \
                                                            const AdaptorT&, const MeshData_DataRange&);

MESHPRS_INSTANTIATE_LINES(MeshData_Adaptor<MeshData_Data>)
MESHPRS_INSTANTIATE_LINES(MeshData_Adaptor<Poly_Triangulation>)
MESHPRS_INSTANTIATE_LINES(MeshData_AdaptorTetrahedra)
MESHPRS_INSTANTIATE_LINES(MeshData_AdaptorPyramids)
MESHPRS_INSTANTIATE_LINES(MeshData_AdaptorPrisms)
MESHPRS_INSTANTIATE_LINES(MeshData_AdaptorHexahedra)
