#ifndef RWGltf_GltfAccessorCompType_HeaderFile
#define RWGltf_GltfAccessorCompType_HeaderFile

#include <Standard_TypeDef.hxx>

//! Component type of an accessor, by its OpenGL number.
enum RWGltf_GltfAccessorCompType : int
{
  RWGltf_GltfAccessorCompType_UNKNOWN = 0,
  RWGltf_GltfAccessorCompType_Int8 = 5120,
  RWGltf_GltfAccessorCompType_UInt8 = 5121,
  RWGltf_GltfAccessorCompType_Int16 = 5122,
  RWGltf_GltfAccessorCompType_UInt16 = 5123,
  RWGltf_GltfAccessorCompType_UInt32 = 5125,
  RWGltf_GltfAccessorCompType_Float32 = 5126
};

//! Bytes of one component of theType (0 for UNKNOWN).
inline Standard_Integer RWGltf_GltfAccessorCompSize(const RWGltf_GltfAccessorCompType theType)
{
  switch (theType)
  {
    case RWGltf_GltfAccessorCompType_Int8:
    case RWGltf_GltfAccessorCompType_UInt8:   return 1;
    case RWGltf_GltfAccessorCompType_Int16:
    case RWGltf_GltfAccessorCompType_UInt16:  return 2;
    case RWGltf_GltfAccessorCompType_UInt32:
    case RWGltf_GltfAccessorCompType_Float32: return 4;
    case RWGltf_GltfAccessorCompType_UNKNOWN: break;
  }
  return 0;
}

//! theNumber as a component type; UNKNOWN when it names none.
inline RWGltf_GltfAccessorCompType RWGltf_GltfAccessorCompTypeFromNumber(const Standard_Integer theNumber)
{
  switch (theNumber)
  {
    case 5120: return RWGltf_GltfAccessorCompType_Int8;
    case 5121: return RWGltf_GltfAccessorCompType_UInt8;
    case 5122: return RWGltf_GltfAccessorCompType_Int16;
    case 5123: return RWGltf_GltfAccessorCompType_UInt16;
    case 5125: return RWGltf_GltfAccessorCompType_UInt32;
    case 5126: return RWGltf_GltfAccessorCompType_Float32;
  }
  return RWGltf_GltfAccessorCompType_UNKNOWN;
}

#endif
