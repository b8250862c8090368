#include <RWGltf_GltfLatePrimitiveArray.hxx>

int64_t RWGltf_GltfLatePrimitiveArray::NbDeclaredNodes() const
{
  for (NCollection_Sequence<RWGltf_GltfPrimArrayData>::Iterator anIter(myData); anIter.More(); anIter.Next())
  {
    if (anIter.Value().Type == RWGltf_GltfArrayType_Position)
      return anIter.Value().Accessor.Count;
  }
  return 0;
}

int64_t RWGltf_GltfLatePrimitiveArray::NbDeclaredTriangles() const
{
  for (NCollection_Sequence<RWGltf_GltfPrimArrayData>::Iterator anIter(myData); anIter.More(); anIter.Next())
  {
    if (anIter.Value().Type == RWGltf_GltfArrayType_Indices)
      return anIter.Value().Accessor.Count / 3;
  }
  return NbDeclaredNodes() / 3;
}
