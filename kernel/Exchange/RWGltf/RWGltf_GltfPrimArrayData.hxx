#ifndef RWGltf_GltfPrimArrayData_HeaderFile
#define RWGltf_GltfPrimArrayData_HeaderFile

#include <NCollection_Buffer.hxx>
#include <RWGltf_GltfAccessor.hxx>
#include <RWGltf_GltfArrayType.hxx>
#include <TCollection_AsciiString.hxx>

//! Where one array of a primitive lies: StreamLength bytes at StreamOffset
//! of the file StreamUri, or of StreamData when the file held the bytes
//! itself (a data URI).
struct RWGltf_GltfPrimArrayData
{
  quorvane::handle<NCollection_Buffer> StreamData;
  TCollection_AsciiString StreamUri;
  int64_t StreamOffset;
  int64_t StreamLength;
  RWGltf_GltfAccessor Accessor;
  RWGltf_GltfArrayType Type;

  RWGltf_GltfPrimArrayData() : StreamOffset(0), StreamLength(0), Type(RWGltf_GltfArrayType_UNKNOWN) {}
  RWGltf_GltfPrimArrayData(const RWGltf_GltfArrayType theType)
  : StreamOffset(0), StreamLength(0), Type(theType)
  {
  }
};

#endif
