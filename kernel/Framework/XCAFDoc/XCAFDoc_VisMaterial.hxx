#ifndef XCAFDoc_VisMaterial_HeaderFile
#define XCAFDoc_VisMaterial_HeaderFile

#include <Graphic3d_AlphaMode.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Attribute.hxx>
#include <XCAFDoc_VisMaterialCommon.hxx>
#include <XCAFDoc_VisMaterialPBR.hxx>

class Graphic3d_MaterialAspect;

//! A visualisation material: a metallic-roughness part, a common part
//! (either, both or none may be defined), alpha mode and cut-off, and
//! whether back faces are drawn. The attribute lives on a label of the
//! material table (XCAFDoc_VisMaterialTool); shapes refer to that label.
class XCAFDoc_VisMaterial : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_VisMaterial, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! A material with neither part defined, alpha mode BlendAuto with
  //! cut-off 0.5, double-sided.
  XCAFDoc_VisMaterial();

  //! True when neither part is defined.
  Standard_Boolean IsEmpty() const { return !myPbrMat.IsDefined && !myCommonMat.IsDefined; }

  //! Fills theAspect as a user-defined material from the common part and
  //! the metallic-roughness part, each converted from the other when
  //! missing. Nothing is changed for an empty material.
  void FillMaterialAspect(Graphic3d_MaterialAspect& theAspect) const;

  //! The base colour: the PBR base colour, else the common diffuse colour
  //! with alpha 1 - transparency, else opaque white.
  Quantity_ColorRGBA BaseColor() const;

  Standard_Boolean HasPbrMaterial() const { return myPbrMat.IsDefined; }
  const XCAFDoc_VisMaterialPBR& PbrMaterial() const { return myPbrMat; }
  void SetPbrMaterial(const XCAFDoc_VisMaterialPBR& theMaterial);
  void UnsetPbrMaterial();

  Standard_Boolean HasCommonMaterial() const { return myCommonMat.IsDefined; }
  const XCAFDoc_VisMaterialCommon& CommonMaterial() const { return myCommonMat; }
  void SetCommonMaterial(const XCAFDoc_VisMaterialCommon& theMaterial);
  void UnsetCommonMaterial();

  //! The common part, or the one converted from the PBR part: diffuse
  //! from the base colour and texture, transparency 1 - alpha, specular
  //! the reflectance at normal incidence (0.04 for a dielectric, the base
  //! colour for a metal), shininess 1 - roughness, emission clamped to 1.
  //! Undefined when neither part is.
  XCAFDoc_VisMaterialCommon ConvertToCommonMaterial() const;

  //! The PBR part, or the one converted from the common part: base colour
  //! from the diffuse colour and texture with alpha 1 - transparency,
  //! metallic and roughness estimated from the specular colour and
  //! shininess, emission the emissive colour. Undefined when neither part is.
  XCAFDoc_VisMaterialPBR ConvertToPbrMaterial() const;

  Graphic3d_AlphaMode AlphaMode() const { return myAlphaMode; }
  Standard_ShortReal AlphaCutOff() const { return myAlphaCutOff; }
  void SetAlphaMode(const Graphic3d_AlphaMode theMode, const Standard_ShortReal theCutOff = 0.5f);

  Standard_Boolean IsDoubleSided() const { return myIsDoubleSided; }
  void SetDoubleSided(const Standard_Boolean theIsDoubleSided);

  //! The name the material had in its source file (may be null).
  const quorvane::handle<TCollection_HAsciiString>& RawName() const { return myRawName; }
  void SetRawName(const quorvane::handle<TCollection_HAsciiString>& theName);

  //! True for the same object or equal content: double-sided flags,
  //! alpha mode, cut-off and both parts. The raw name is not compared.
  Standard_Boolean IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theOther) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_VisMaterial(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  void copyFrom(const XCAFDoc_VisMaterial& theOther);

private:
  quorvane::handle<TCollection_HAsciiString> myRawName;
  XCAFDoc_VisMaterialPBR myPbrMat;
  XCAFDoc_VisMaterialCommon myCommonMat;
  Graphic3d_AlphaMode myAlphaMode;
  Standard_ShortReal myAlphaCutOff;
  Standard_Boolean myIsDoubleSided;
};

#endif
