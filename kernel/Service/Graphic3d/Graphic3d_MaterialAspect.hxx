#ifndef Graphic3d_MaterialAspect_HeaderFile
#define Graphic3d_MaterialAspect_HeaderFile

#include <Graphic3d_BSDF.hxx>
#include <Graphic3d_NameOfMaterial.hxx>
#include <Graphic3d_PBRMaterial.hxx>
#include <Graphic3d_TypeOfMaterial.hxx>
#include <TCollection_AsciiString.hxx>

//! The surface material of a presentation, in three forms kept side by
//! side: Blinn-Phong colours and coefficients for rasterisation, a
//! metallic-roughness description for physically based shading and a BSDF
//! for path tracing.
//!
//! A material starts from one of the named materials of
//! Graphic3d_NameOfMaterial (RequestedName()). Changing one of its values,
//! other than its colour, its transparency or its type, turns it into a
//! user-defined material (Name() becomes Graphic3d_NameOfMaterial_UserDefined),
//! while StringName() still tells where it came from.
//!
//! Materials of type Graphic3d_MATERIAL_ASPECT take the colour of the
//! object they are drawn on; their colours are then coefficients.
class Graphic3d_MaterialAspect
{
public:
  //! Number of named materials, Graphic3d_NameOfMaterial_UserDefined included.
  static Standard_Integer NumberOfMaterials();

  //! Name string of the named material of theRank (1 .. NumberOfMaterials(),
  //! rank 1 being Graphic3d_NameOfMaterial_Brass). Raises Standard_OutOfRange
  //! with "Graphic3d_MaterialAspect: material rank is out of range" outside.
  static Standard_CString MaterialName(const Standard_Integer theRank);

  //! Type of the named material of theRank; raises as MaterialName().
  static Graphic3d_TypeOfMaterial MaterialType(const Standard_Integer theRank);

  //! The named material whose name string is theName, compared without
  //! regard to case; also accepts "Plastic", "Plaster", "Satin",
  //! "Aluminum" and "UserDefined". False, theMat untouched, for other names.
  static Standard_Boolean MaterialFromName(const Standard_CString theName, Graphic3d_NameOfMaterial& theMat);

  //! As above; Graphic3d_NameOfMaterial_DEFAULT for an unknown name.
  static Graphic3d_NameOfMaterial MaterialFromName(const Standard_CString theName);

public:
  //! The default material (Graphic3d_NameOfMaterial_DEFAULT).
  Graphic3d_MaterialAspect();

  //! The named material theName; a value outside the enumeration gives the
  //! default material.
  Graphic3d_MaterialAspect(const Graphic3d_NameOfMaterial theName);

  //! The current name: the requested one until a value is changed, then
  //! Graphic3d_NameOfMaterial_UserDefined.
  Graphic3d_NameOfMaterial Name() const { return myMaterialName; }

  //! The named material this one was made from.
  Graphic3d_NameOfMaterial RequestedName() const { return myRequestedMaterialName; }

  //! The name string ("Brass", "Plastified" ...), or the one given by SetMaterialName().
  Standard_CString StringName() const { return myStringName.ToCString(); }
  const TCollection_AsciiString& MaterialName() const { return myStringName; }

  //! Gives the material a name string of its own; it becomes user-defined.
  void SetMaterialName(const TCollection_AsciiString& theName);

  //! Back to all values of RequestedName().
  void Reset();

  Graphic3d_TypeOfMaterial MaterialType() const { return myMaterialType; }
  //! True when the material is of theType.
  Standard_Boolean MaterialType(const Graphic3d_TypeOfMaterial theType) const { return myMaterialType == theType; }
  void SetMaterialType(const Graphic3d_TypeOfMaterial theType) { myMaterialType = theType; }

  //! The colour of the material: its diffuse colour.
  const Quantity_Color& Color() const { return myDiffuse; }

  //! Sets the diffuse colour and the base colour of the PBR part (alpha
  //! kept), and scales the ambient colour so that it keeps its proportion
  //! to the diffuse one.
  void SetColor(const Quantity_Color& theColor);

  const Quantity_Color& AmbientColor() const { return myAmbient; }
  void SetAmbientColor(const Quantity_Color& theColor);

  const Quantity_Color& DiffuseColor() const { return myDiffuse; }
  void SetDiffuseColor(const Quantity_Color& theColor);

  const Quantity_Color& SpecularColor() const { return mySpecular; }
  void SetSpecularColor(const Quantity_Color& theColor);

  //! Emitted colour; also the emission of the PBR part.
  const Quantity_Color& EmissiveColor() const { return myEmissive; }
  void SetEmissiveColor(const Quantity_Color& theColor);

  //! 0 opaque .. 1 invisible.
  Standard_ShortReal Transparency() const { return myTransparency; }
  //! Sets the transparency (clamped to 0..1) and the PBR alpha 1 - transparency.
  void SetTransparency(const Standard_ShortReal theValue);

  Standard_ShortReal Alpha() const { return 1.0f - myTransparency; }
  void SetAlpha(const Standard_ShortReal theValue) { SetTransparency(1.0f - theValue); }

  //! Highlight sharpness, 0..1 (Blinn-Phong exponent 128 x shininess).
  Standard_ShortReal Shininess() const { return myShininess; }
  //! Sets the shininess, clamped to 0..1.
  void SetShininess(const Standard_ShortReal theValue);

  Standard_ShortReal RefractionIndex() const { return myRefractionIndex; }
  //! Sets the refraction index (clamped to 1..3) and the PBR one.
  void SetRefractionIndex(const Standard_ShortReal theValue);

  const Graphic3d_BSDF& BSDF() const { return myBSDF; }
  void SetBSDF(const Graphic3d_BSDF& theBSDF);

  const Graphic3d_PBRMaterial& PBRMaterial() const { return myPBRMaterial; }
  void SetPBRMaterial(const Graphic3d_PBRMaterial& thePBRMaterial);

  //! True when the two materials draw differently: any colour beyond the
  //! colour tolerance, any coefficient, the type, the BSDF or the PBR part
  //! differs. Names are not compared.
  Standard_Boolean IsDifferent(const Graphic3d_MaterialAspect& theOther) const;
  Standard_Boolean IsEqual(const Graphic3d_MaterialAspect& theOther) const { return !IsDifferent(theOther); }
  bool operator==(const Graphic3d_MaterialAspect& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Graphic3d_MaterialAspect& theOther) const { return IsDifferent(theOther); }

private:
  void init(const Graphic3d_NameOfMaterial theName);
  void setUserMaterial() { myMaterialName = Graphic3d_NameOfMaterial_UserDefined; }

private:
  Graphic3d_BSDF myBSDF;
  Graphic3d_PBRMaterial myPBRMaterial;
  TCollection_AsciiString myStringName;
  Quantity_Color myAmbient;
  Quantity_Color myDiffuse;
  Quantity_Color mySpecular;
  Quantity_Color myEmissive;
  Standard_ShortReal myTransparency;
  Standard_ShortReal myRefractionIndex;
  Standard_ShortReal myShininess;
  Graphic3d_TypeOfMaterial myMaterialType;
  Graphic3d_NameOfMaterial myMaterialName;
  Graphic3d_NameOfMaterial myRequestedMaterialName;
};

#endif
