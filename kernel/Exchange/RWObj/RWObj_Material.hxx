#ifndef RWObj_Material_HeaderFile
#define RWObj_Material_HeaderFile

#include <Quantity_Color.hxx>
#include <TCollection_AsciiString.hxx>

//! One "newmtl" block of an MTL library. Colours are linear RGB (the file
//! holds sRGB components); shininess is "Ns" / 1000 clamped to 0..1;
//! transparency is 1 - "d", else "Tr" ("Tr 1" reads as opaque: writers
//! that put the opacity there are common).
struct RWObj_Material
{
  TCollection_AsciiString Name;
  TCollection_AsciiString DiffuseTexture;  //!< resolved path of map_Kd (empty when none or refused)
  TCollection_AsciiString SpecularTexture; //!< resolved path of map_Ks
  TCollection_AsciiString BumpTexture;     //!< resolved path of map_bump / bump
  Quantity_Color AmbientColor;
  Quantity_Color DiffuseColor;
  Quantity_Color SpecularColor;
  Standard_ShortReal Shininess;
  Standard_ShortReal Transparency;

  RWObj_Material()
  : AmbientColor(0.1, 0.1, 0.1, Quantity_TOC_RGB),
    DiffuseColor(0.8, 0.8, 0.8, Quantity_TOC_RGB),
    SpecularColor(0.2, 0.2, 0.2, Quantity_TOC_RGB),
    Shininess(1.0f),
    Transparency(0.0f)
  {
  }
};

#endif
