#ifndef RWGltf_GltfBufferView_HeaderFile
#define RWGltf_GltfBufferView_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdint>

//! Target hint of a buffer view.
enum RWGltf_GltfBufferViewTarget : int
{
  RWGltf_GltfBufferViewTarget_UNKNOWN = 0,
  RWGltf_GltfBufferViewTarget_ARRAY_BUFFER = 34962,
  RWGltf_GltfBufferViewTarget_ELEMENT_ARRAY_BUFFER = 34963
};

//! A byte range of a buffer.
struct RWGltf_GltfBufferView
{
  static const Standard_Integer INVALID_ID = -1;

  Standard_Integer Id;
  Standard_Integer BufferId;
  int64_t ByteOffset;
  int64_t ByteLength;
  Standard_Integer ByteStride; //!< 0 when not given
  RWGltf_GltfBufferViewTarget Target;

  RWGltf_GltfBufferView()
  : Id(INVALID_ID), BufferId(INVALID_ID), ByteOffset(0), ByteLength(0), ByteStride(0),
    Target(RWGltf_GltfBufferViewTarget_UNKNOWN)
  {
  }
};

#endif
