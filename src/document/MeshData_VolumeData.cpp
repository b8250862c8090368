#include <MeshData_VolumeData.h>

#include <NCollection_IndexedDataMap.hxx>

#include <algorithm>

namespace
{
  //! Hasher of face keys: the per-index codes combined by XOR, so the code
  //! does not depend on which index sits where.
  struct FaceKeyHasher
  {
    static Standard_Integer HashCode(const NCollection_Vec4<int>& theKey, const Standard_Integer theUpperBound)
    {
      const unsigned int aBound = static_cast<unsigned int>(theUpperBound);
      unsigned int aCode = 0;
      for (int i = 0; i < 4; ++i)
        aCode ^= (static_cast<unsigned int>(theKey[i] & 0x7FFFFFFF) % aBound) + 1;
      return static_cast<Standard_Integer>((aCode & 0x7FFFFFFF) % aBound) + 1;
    }

    static Standard_Boolean IsEqual(const NCollection_Vec4<int>& theKey1, const NCollection_Vec4<int>& theKey2)
    {
      return theKey1[0] == theKey2[0] && theKey1[1] == theKey2[1] && theKey1[2] == theKey2[2]
          && theKey1[3] == theKey2[3];
    }
  };

  //! The face's three indices in descending order, fourth -1.
  NCollection_Vec4<int> faceKey(int theA, int theB, int theC)
  {
    if (theA < theB)
      std::swap(theA, theB);
    if (theB < theC)
      std::swap(theB, theC);
    if (theA < theB)
      std::swap(theA, theB);
    return NCollection_Vec4<int>(theA, theB, theC, -1);
  }

  template <int N, class VectorT>
  void addNodesOf(const VectorT& theElements, TColStd_PackedMapOfInteger& theUsedNodes)
  {
    for (const auto& anElem : theElements)
      for (int i = 0; i < N; ++i)
        theUsedNodes.Add(anElem.Nodes[i]);
  }
}

MeshData_VolumeData::MeshData_VolumeData()
: MeshData_Data(AllocStrategy_Dynamic, true),
  myIndexedElements(256, NCollection_BaseAllocator::CommonBaseAllocator()),
  myTetrahedra(256, NCollection_BaseAllocator::CommonBaseAllocator()),
  myPyramids(256, NCollection_BaseAllocator::CommonBaseAllocator()),
  myPrisms(256, NCollection_BaseAllocator::CommonBaseAllocator()),
  myHexahedra(256, NCollection_BaseAllocator::CommonBaseAllocator())
{
}

void MeshData_VolumeData::Clear()
{
  MeshData_Data::Clear();
  myIndexedElements.Clear();
  myTetrahedra.Clear();
  myPyramids.Clear();
  myPrisms.Clear();
  myHexahedra.Clear();
}

void MeshData_VolumeData::addUsedNodes(TColStd_PackedMapOfInteger& theUsedNodes) const
{
  MeshData_Data::addUsedNodes(theUsedNodes);
  addNodesOf<4>(myTetrahedra, theUsedNodes);
  addNodesOf<5>(myPyramids, theUsedNodes);
  addNodesOf<6>(myPrisms, theUsedNodes);
  addNodesOf<8>(myHexahedra, theUsedNodes);
}

template <class VectorT, class ElementT>
void MeshData_VolumeData::appendElement(VectorT& theVector, const ElementKind theKind, const ElementT& theElement)
{
  theVector.Append(theElement);
  myIndexedElements.Append(IndexedElement(theKind, theVector.Upper()));
}

void MeshData_VolumeData::AddTetrahedron(const VolumeElementT<4>& theElement)
{
  appendElement(myTetrahedra, ElementKind_Tetrahedron, theElement);
}

void MeshData_VolumeData::AddPyramid(const VolumeElementT<5>& theElement)
{
  appendElement(myPyramids, ElementKind_Pyramid, theElement);
}

void MeshData_VolumeData::AddPrism(const VolumeElementT<6>& theElement)
{
  appendElement(myPrisms, ElementKind_Prism, theElement);
}

void MeshData_VolumeData::AddHexahedron(const VolumeElementT<8>& theElement)
{
  appendElement(myHexahedra, ElementKind_Hexahedron, theElement);
}

void MeshData_VolumeData::AddSurfaceElement(const NCollection_Vec4<int>& theElement)
{
  appendElement(myElements, ElementKind_Surface, theElement);
}

void MeshData_VolumeData::ReconstructSurface(NCollection_Vector<NCollection_Vec4<int>>& theTriangles) const
{
  NCollection_IndexedDataMap<NCollection_Vec4<int>, int, FaceKeyHasher> aFaceCounts(1);
  for (const VolumeElementT<4>& aTet : myTetrahedra)
  {
    const int a = aTet[0], b = aTet[1], c = aTet[2], d = aTet[3];
    const NCollection_Vec4<int> aFaces[4] = { faceKey(a, b, c), faceKey(a, b, d), faceKey(b, c, d),
                                              faceKey(a, c, d) };
    for (const NCollection_Vec4<int>& aKey : aFaces)
    {
      const Standard_Integer anIndex = aFaceCounts.Add(aKey, 0);
      ++aFaceCounts.ChangeFromIndex(anIndex);
    }
  }
  for (Standard_Integer anIndex = 1; anIndex <= aFaceCounts.Extent(); ++anIndex)
    if (aFaceCounts.FindFromIndex(anIndex) == 1)
      theTriangles.Append(aFaceCounts.FindKey(anIndex));
}
