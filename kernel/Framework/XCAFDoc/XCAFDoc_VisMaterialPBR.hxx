#ifndef XCAFDoc_VisMaterialPBR_HeaderFile
#define XCAFDoc_VisMaterialPBR_HeaderFile

#include <Graphic3d_Vec3.hxx>
#include <Image_Texture.hxx>
#include <Quantity_ColorRGBA.hxx>

//! Metallic-roughness part of a visualisation material (the glTF model).
//! Colours are linear RGB.
struct XCAFDoc_VisMaterialPBR
{
  quorvane::handle<Image_Texture> BaseColorTexture;          //!< RGB(A) base colour, multiplied by BaseColor
  quorvane::handle<Image_Texture> MetallicRoughnessTexture;  //!< roughness in G, metallic in B
  quorvane::handle<Image_Texture> EmissiveTexture;           //!< RGB emission, multiplied by EmissiveFactor
  quorvane::handle<Image_Texture> OcclusionTexture;          //!< ambient occlusion in R
  quorvane::handle<Image_Texture> NormalTexture;             //!< tangent-space normal map
  Quantity_ColorRGBA BaseColor;                              //!< base colour with alpha
  Graphic3d_Vec3 EmissiveFactor;                             //!< emission (may exceed 1)
  Standard_ShortReal Metallic;                               //!< 0 dielectric .. 1 metal
  Standard_ShortReal Roughness;                              //!< 0 mirror .. 1 fully rough
  Standard_ShortReal RefractionIndex;                        //!< index of refraction
  Standard_Boolean IsDefined;                                //!< the part is given

  //! Opaque white, not metallic, fully rough, no emission, index 1.5.
  XCAFDoc_VisMaterialPBR()
  : BaseColor(1.0f, 1.0f, 1.0f, 1.0f),
    EmissiveFactor(0.0f, 0.0f, 0.0f),
    Metallic(0.0f),
    Roughness(1.0f),
    RefractionIndex(1.5f),
    IsDefined(Standard_True)
  {
  }

  //! Same definition flag and, for defined parts, the same values and
  //! textures (textures compared by identifier). Two undefined parts are equal.
  Standard_Boolean IsEqual(const XCAFDoc_VisMaterialPBR& theOther) const
  {
    if (&theOther == this)
      return Standard_True;
    if (IsDefined != theOther.IsDefined)
      return Standard_False;
    if (!IsDefined)
      return Standard_True;
    return Image_Texture::IsEqual(BaseColorTexture, theOther.BaseColorTexture)
        && Image_Texture::IsEqual(MetallicRoughnessTexture, theOther.MetallicRoughnessTexture)
        && Image_Texture::IsEqual(EmissiveTexture, theOther.EmissiveTexture)
        && Image_Texture::IsEqual(OcclusionTexture, theOther.OcclusionTexture)
        && Image_Texture::IsEqual(NormalTexture, theOther.NormalTexture)
        && BaseColor.IsEqual(theOther.BaseColor) && EmissiveFactor == theOther.EmissiveFactor
        && Metallic == theOther.Metallic && Roughness == theOther.Roughness
        && RefractionIndex == theOther.RefractionIndex;
  }
};

#endif
