#ifndef MeshData_TextureMapProperty_HeaderFile
#define MeshData_TextureMapProperty_HeaderFile

#include <MeshData_ScalarProperty.h>

//! A valueless marker standing for one texture channel of a mesh's material.
//! All markers of one channel share a fixed id.
class MeshData_TextureMapProperty : public MeshData_ScalarProperty
{
public:
  enum Filter : int
  {
    Filter_Color = 0,
    Filter_Emissive = 1,
    Filter_Occlusion = 2,
    Filter_Normal = 3,
    Filter_NormalRGB = 4,
    Filter_MetalRoughness = 5,
    Filter_MetalRoughnessRGB = 6
  };

  //! Name of the channel ("Color", ...); empty for an unknown filter.
  static const char* FilterName(const Filter theFilter);
  //! Fixed id of the channel ("texprop_color", ...); empty for an unknown filter.
  static const char* FilterId(const Filter theFilter);

  explicit MeshData_TextureMapProperty(const Filter theFilter);

public:
  Filter myFilter;

  QRV_DEFINE_RTTI(MeshData_TextureMapProperty, MeshData_ScalarProperty)
};

#endif
