#ifndef RWGltf_GltfAccessorLayout_HeaderFile
#define RWGltf_GltfAccessorLayout_HeaderFile

#include <Standard_TypeDef.hxx>

//! Number of components of one accessor element.
enum RWGltf_GltfAccessorLayout : int
{
  RWGltf_GltfAccessorLayout_UNKNOWN = 0,
  RWGltf_GltfAccessorLayout_Scalar,
  RWGltf_GltfAccessorLayout_Vec2,
  RWGltf_GltfAccessorLayout_Vec3,
  RWGltf_GltfAccessorLayout_Vec4,
  RWGltf_GltfAccessorLayout_Mat2,
  RWGltf_GltfAccessorLayout_Mat3,
  RWGltf_GltfAccessorLayout_Mat4
};

//! The layout named by theType ("SCALAR", "VEC3" ...); UNKNOWN for any other text.
inline RWGltf_GltfAccessorLayout RWGltf_GltfParseAccessorType(const char* theType)
{
  static const char* const THE_NAMES[] = {"SCALAR", "VEC2", "VEC3", "VEC4", "MAT2", "MAT3", "MAT4"};
  for (int i = 0; i < 7; ++i)
  {
    const char* aName = THE_NAMES[i];
    const char* aText = theType;
    while (*aName != '\0' && *aName == *aText)
    {
      ++aName;
      ++aText;
    }
    if (*aName == '\0' && *aText == '\0')
      return RWGltf_GltfAccessorLayout(i + 1);
  }
  return RWGltf_GltfAccessorLayout_UNKNOWN;
}

//! The name of theLayout as glTF spells it; nullptr for UNKNOWN.
inline const char* RWGltf_GltfAccessorTypeName(const RWGltf_GltfAccessorLayout theLayout)
{
  switch (theLayout)
  {
    case RWGltf_GltfAccessorLayout_Scalar: return "SCALAR";
    case RWGltf_GltfAccessorLayout_Vec2:   return "VEC2";
    case RWGltf_GltfAccessorLayout_Vec3:   return "VEC3";
    case RWGltf_GltfAccessorLayout_Vec4:   return "VEC4";
    case RWGltf_GltfAccessorLayout_Mat2:   return "MAT2";
    case RWGltf_GltfAccessorLayout_Mat3:   return "MAT3";
    case RWGltf_GltfAccessorLayout_Mat4:   return "MAT4";
    case RWGltf_GltfAccessorLayout_UNKNOWN: break;
  }
  return nullptr;
}

//! Components per element of theLayout (0 for UNKNOWN).
inline Standard_Integer RWGltf_GltfAccessorNbComponents(const RWGltf_GltfAccessorLayout theLayout)
{
  switch (theLayout)
  {
    case RWGltf_GltfAccessorLayout_Scalar: return 1;
    case RWGltf_GltfAccessorLayout_Vec2:   return 2;
    case RWGltf_GltfAccessorLayout_Vec3:   return 3;
    case RWGltf_GltfAccessorLayout_Vec4:   return 4;
    case RWGltf_GltfAccessorLayout_Mat2:   return 4;
    case RWGltf_GltfAccessorLayout_Mat3:   return 9;
    case RWGltf_GltfAccessorLayout_Mat4:   return 16;
    case RWGltf_GltfAccessorLayout_UNKNOWN: break;
  }
  return 0;
}

#endif
