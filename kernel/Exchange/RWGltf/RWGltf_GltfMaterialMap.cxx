#include <RWGltf_GltfMaterialMap.hxx>

#include <XCAFDoc_VisMaterial.hxx>

const quorvane::handle<Image_Texture>& RWGltf_GltfMaterialMap::baseColorTexture(
  const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial)
{
  static const quorvane::handle<Image_Texture> THE_NULL_TEXTURE;
  if (theMaterial.IsNull())
    return THE_NULL_TEXTURE;
  if (theMaterial->HasPbrMaterial() && !theMaterial->PbrMaterial().BaseColorTexture.IsNull())
    return theMaterial->PbrMaterial().BaseColorTexture;
  if (theMaterial->HasCommonMaterial() && !theMaterial->CommonMaterial().DiffuseTexture.IsNull())
    return theMaterial->CommonMaterial().DiffuseTexture;
  return THE_NULL_TEXTURE;
}

bool RWGltf_GltfMaterialMap::HasTextures(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial)
{
  if (!baseColorTexture(theMaterial).IsNull())
    return true;
  if (theMaterial.IsNull() || !theMaterial->HasPbrMaterial())
    return false;
  const XCAFDoc_VisMaterialPBR& aPbr = theMaterial->PbrMaterial();
  return !aPbr.MetallicRoughnessTexture.IsNull() || !aPbr.EmissiveTexture.IsNull()
      || !aPbr.OcclusionTexture.IsNull() || !aPbr.NormalTexture.IsNull();
}

Standard_Integer RWGltf_GltfMaterialMap::AddMaterial(const XCAFPrs_Style& theStyle)
{
  const Standard_Integer anOld = myStyles.FindIndex(theStyle);
  if (anOld != 0)
    return anOld - 1;
  const quorvane::handle<XCAFDoc_VisMaterial>& aMat = theStyle.Material();
  addImage(baseColorTexture(aMat));
  if (!aMat.IsNull() && aMat->HasPbrMaterial())
  {
    const XCAFDoc_VisMaterialPBR& aPbr = aMat->PbrMaterial();
    addImage(aPbr.MetallicRoughnessTexture);
    addImage(aPbr.NormalTexture);
    addImage(aPbr.OcclusionTexture);
    addImage(aPbr.EmissiveTexture);
  }
  return myStyles.Add(theStyle) - 1;
}
