#ifndef RWGltf_GltfAccessor_HeaderFile
#define RWGltf_GltfAccessor_HeaderFile

#include <Graphic3d_Vec3.hxx>
#include <RWGltf_GltfAccessorCompType.hxx>
#include <RWGltf_GltfAccessorLayout.hxx>

#include <cstdint>

//! A typed view into a buffer: Count elements of Type, each of
//! ComponentType components, ByteStride bytes apart (0: tightly packed),
//! starting ByteOffset bytes into its buffer view.
struct RWGltf_GltfAccessor
{
  static const Standard_Integer INVALID_ID = -1;

  Standard_Integer Id;                       //!< index in the file's accessor array
  int64_t ByteOffset;                        //!< within the buffer view
  int64_t Count;                             //!< elements
  Standard_Integer ByteStride;               //!< 0 means tightly packed
  RWGltf_GltfAccessorLayout Type;
  RWGltf_GltfAccessorCompType ComponentType;
  Graphic3d_Vec3 Min;                        //!< of positions, when HasBounds
  Graphic3d_Vec3 Max;
  bool HasBounds;

  RWGltf_GltfAccessor()
  : Id(INVALID_ID),
    ByteOffset(0),
    Count(0),
    ByteStride(0),
    Type(RWGltf_GltfAccessorLayout_UNKNOWN),
    ComponentType(RWGltf_GltfAccessorCompType_UNKNOWN),
    HasBounds(false)
  {
  }

  //! Bytes of one element (0 when the type is unknown).
  Standard_Integer ElementSize() const
  {
    return RWGltf_GltfAccessorNbComponents(Type) * RWGltf_GltfAccessorCompSize(ComponentType);
  }

  //! The step between elements.
  Standard_Integer Stride() const { return ByteStride != 0 ? ByteStride : ElementSize(); }
};

#endif
