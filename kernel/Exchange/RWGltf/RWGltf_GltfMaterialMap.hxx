#ifndef RWGltf_GltfMaterialMap_HeaderFile
#define RWGltf_GltfMaterialMap_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <XCAFPrs_Style.hxx>

//! The materials and textures a glTF writer puts into a file: each
//! distinct style becomes one material, each distinct picture (by texture
//! identifier) one image, both numbered from 0 in the order first met.
class RWGltf_GltfMaterialMap
{
public:
  //! The base colour texture of theMaterial: its metallic-roughness base
  //! colour texture, else the diffuse texture of its common part; null
  //! without material or texture.
  static const quorvane::handle<Image_Texture>& baseColorTexture(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial);

  //! True when theMaterial has any texture (base colour or another of its
  //! metallic-roughness part).
  static bool HasTextures(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial);

  RWGltf_GltfMaterialMap() {}

  //! The material number of theStyle, adding it (and its textures) when new.
  Standard_Integer AddMaterial(const XCAFPrs_Style& theStyle);

  Standard_Integer NbMaterials() const { return myStyles.Extent(); }
  //! Style of material theIndex (0-based).
  const XCAFPrs_Style& Material(const Standard_Integer theIndex) const { return myStyles.FindKey(theIndex + 1); }

  Standard_Integer NbImages() const { return myImages.Extent(); }
  const quorvane::handle<Image_Texture>& Image(const Standard_Integer theIndex) const { return myImages.FindKey(theIndex + 1); }
  //! Image number of theTexture; -1 for a null or unknown one.
  Standard_Integer ImageIndex(const quorvane::handle<Image_Texture>& theTexture) const
  {
    return theTexture.IsNull() ? -1 : myImages.FindIndex(theTexture) - 1;
  }

private:
  void addImage(const quorvane::handle<Image_Texture>& theTexture)
  {
    if (!theTexture.IsNull())
      myImages.Add(theTexture);
  }

private:
  NCollection_IndexedMap<XCAFPrs_Style, XCAFPrs_Style> myStyles;
  NCollection_IndexedMap<quorvane::handle<Image_Texture>, Image_Texture> myImages;
};

#endif
