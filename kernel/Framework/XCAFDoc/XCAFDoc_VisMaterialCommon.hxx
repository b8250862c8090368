#ifndef XCAFDoc_VisMaterialCommon_HeaderFile
#define XCAFDoc_VisMaterialCommon_HeaderFile

#include <Image_Texture.hxx>
#include <Quantity_Color.hxx>

//! Common (Blinn-Phong) part of a visualisation material. Colours are
//! linear RGB; shininess is normalised to 0..1.
struct XCAFDoc_VisMaterialCommon
{
  quorvane::handle<Image_Texture> DiffuseTexture;  //!< RGB(A) diffuse colour, multiplied by DiffuseColor
  Quantity_Color AmbientColor;
  Quantity_Color DiffuseColor;
  Quantity_Color SpecularColor;
  Quantity_Color EmissiveColor;
  Standard_ShortReal Shininess;                    //!< 0 .. 1
  Standard_ShortReal Transparency;                 //!< 0 opaque .. 1 invisible
  Standard_Boolean IsDefined;                      //!< the part is given

  //! Light grey, a little ambient and specular light, no emission, opaque.
  XCAFDoc_VisMaterialCommon()
  : AmbientColor(0.1, 0.1, 0.1, Quantity_TOC_RGB),
    DiffuseColor(0.8, 0.8, 0.8, Quantity_TOC_RGB),
    SpecularColor(0.2, 0.2, 0.2, Quantity_TOC_RGB),
    EmissiveColor(0.0, 0.0, 0.0, Quantity_TOC_RGB),
    Shininess(1.0f),
    Transparency(0.0f),
    IsDefined(Standard_True)
  {
  }

  //! Same definition flag and, for defined parts, the same values and
  //! texture (compared by identifier). Two undefined parts are equal.
  Standard_Boolean IsEqual(const XCAFDoc_VisMaterialCommon& theOther) const
  {
    if (&theOther == this)
      return Standard_True;
    if (IsDefined != theOther.IsDefined)
      return Standard_False;
    if (!IsDefined)
      return Standard_True;
    return Image_Texture::IsEqual(DiffuseTexture, theOther.DiffuseTexture) && AmbientColor.IsEqual(theOther.AmbientColor)
        && DiffuseColor.IsEqual(theOther.DiffuseColor) && SpecularColor.IsEqual(theOther.SpecularColor)
        && EmissiveColor.IsEqual(theOther.EmissiveColor) && Shininess == theOther.Shininess
        && Transparency == theOther.Transparency;
  }
};

#endif
