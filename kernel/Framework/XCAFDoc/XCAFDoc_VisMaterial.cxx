#include <XCAFDoc_VisMaterial.hxx>

#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_PBRMaterial.hxx>

#include <algorithm>

namespace
{
  // Reflectance at normal incidence of common dielectrics.
  const Standard_ShortReal THE_DIELECTRIC_F0 = 0.04f;

  Standard_ShortReal clamp01(const Standard_ShortReal theValue)
  {
    return std::min(1.0f, std::max(0.0f, theValue));
  }
}

const Standard_GUID& XCAFDoc_VisMaterial::GetID()
{
  static const Standard_GUID THE_ID("413979DD-D424-48FD-A636-A3FF39FD7288");
  return THE_ID;
}

XCAFDoc_VisMaterial::XCAFDoc_VisMaterial()
: myAlphaMode(Graphic3d_AlphaMode_BlendAuto),
  myAlphaCutOff(0.5f),
  myIsDoubleSided(Standard_True)
{
  myPbrMat.IsDefined = Standard_False;
  myCommonMat.IsDefined = Standard_False;
}

void XCAFDoc_VisMaterial::SetPbrMaterial(const XCAFDoc_VisMaterialPBR& theMaterial)
{
  Backup();
  myPbrMat = theMaterial;
}

void XCAFDoc_VisMaterial::UnsetPbrMaterial()
{
  Backup();
  myPbrMat.IsDefined = Standard_False;
}

void XCAFDoc_VisMaterial::SetCommonMaterial(const XCAFDoc_VisMaterialCommon& theMaterial)
{
  Backup();
  myCommonMat = theMaterial;
}

void XCAFDoc_VisMaterial::UnsetCommonMaterial()
{
  Backup();
  myCommonMat.IsDefined = Standard_False;
}

void XCAFDoc_VisMaterial::SetAlphaMode(const Graphic3d_AlphaMode theMode, const Standard_ShortReal theCutOff)
{
  Backup();
  myAlphaMode = theMode;
  myAlphaCutOff = theCutOff;
}

void XCAFDoc_VisMaterial::SetDoubleSided(const Standard_Boolean theIsDoubleSided)
{
  Backup();
  myIsDoubleSided = theIsDoubleSided;
}

void XCAFDoc_VisMaterial::SetRawName(const quorvane::handle<TCollection_HAsciiString>& theName)
{
  Backup();
  myRawName = theName;
}

Quantity_ColorRGBA XCAFDoc_VisMaterial::BaseColor() const
{
  if (myPbrMat.IsDefined)
    return myPbrMat.BaseColor;
  if (myCommonMat.IsDefined)
    return Quantity_ColorRGBA(myCommonMat.DiffuseColor, 1.0f - myCommonMat.Transparency);
  return Quantity_ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
}

XCAFDoc_VisMaterialCommon XCAFDoc_VisMaterial::ConvertToCommonMaterial() const
{
  if (myCommonMat.IsDefined)
    return myCommonMat;
  XCAFDoc_VisMaterialCommon aCommon;
  if (!myPbrMat.IsDefined)
  {
    aCommon.IsDefined = Standard_False;
    return aCommon;
  }
  const Graphic3d_Vec3 aBase(static_cast<float>(myPbrMat.BaseColor.GetRGB().Red()),
                             static_cast<float>(myPbrMat.BaseColor.GetRGB().Green()),
                             static_cast<float>(myPbrMat.BaseColor.GetRGB().Blue()));
  const Standard_ShortReal aMetal = clamp01(myPbrMat.Metallic);
  const Graphic3d_Vec3 aSpecular = Graphic3d_Vec3(THE_DIELECTRIC_F0) * (1.0f - aMetal) + aBase * aMetal;
  aCommon.DiffuseTexture = myPbrMat.BaseColorTexture;
  aCommon.DiffuseColor = myPbrMat.BaseColor.GetRGB();
  aCommon.SpecularColor = Quantity_Color(aSpecular);
  aCommon.EmissiveColor = Quantity_Color(Graphic3d_Vec3(std::min(1.0f, myPbrMat.EmissiveFactor.r()),
                                                        std::min(1.0f, myPbrMat.EmissiveFactor.g()),
                                                        std::min(1.0f, myPbrMat.EmissiveFactor.b())));
  aCommon.Transparency = clamp01(1.0f - myPbrMat.BaseColor.Alpha());
  aCommon.Shininess = clamp01(1.0f - myPbrMat.Roughness);
  aCommon.IsDefined = Standard_True;
  return aCommon;
}

XCAFDoc_VisMaterialPBR XCAFDoc_VisMaterial::ConvertToPbrMaterial() const
{
  if (myPbrMat.IsDefined)
    return myPbrMat;
  XCAFDoc_VisMaterialPBR aPbr;
  if (!myCommonMat.IsDefined)
  {
    aPbr.IsDefined = Standard_False;
    return aPbr;
  }
  aPbr.BaseColorTexture = myCommonMat.DiffuseTexture;
  aPbr.BaseColor = Quantity_ColorRGBA(myCommonMat.DiffuseColor, clamp01(1.0f - myCommonMat.Transparency));
  aPbr.Metallic = Graphic3d_PBRMaterial::MetallicFromSpecular(myCommonMat.SpecularColor);
  aPbr.Roughness = Graphic3d_PBRMaterial::RoughnessFromSpecular(myCommonMat.SpecularColor, myCommonMat.Shininess);
  aPbr.EmissiveFactor = Graphic3d_Vec3(static_cast<float>(myCommonMat.EmissiveColor.Red()),
                                       static_cast<float>(myCommonMat.EmissiveColor.Green()),
                                       static_cast<float>(myCommonMat.EmissiveColor.Blue()));
  aPbr.IsDefined = Standard_True;
  return aPbr;
}

void XCAFDoc_VisMaterial::FillMaterialAspect(Graphic3d_MaterialAspect& theAspect) const
{
  if (IsEmpty())
    return;
  const XCAFDoc_VisMaterialCommon aCommon = ConvertToCommonMaterial();
  const XCAFDoc_VisMaterialPBR aPbr = ConvertToPbrMaterial();

  theAspect = Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_UserDefined);
  theAspect.SetAmbientColor(aCommon.AmbientColor);
  theAspect.SetDiffuseColor(aCommon.DiffuseColor);
  theAspect.SetSpecularColor(aCommon.SpecularColor);
  theAspect.SetEmissiveColor(aCommon.EmissiveColor);
  theAspect.SetTransparency(aCommon.Transparency);
  theAspect.SetShininess(aCommon.Shininess);
  theAspect.SetRefractionIndex(aPbr.RefractionIndex);

  Graphic3d_PBRMaterial aPbrMaterial;
  aPbrMaterial.SetColor(aPbr.BaseColor);
  aPbrMaterial.SetMetallic(aPbr.Metallic);
  aPbrMaterial.SetRoughness(aPbr.Roughness);
  aPbrMaterial.SetEmission(aPbr.EmissiveFactor);
  aPbrMaterial.SetIOR(aPbr.RefractionIndex);
  theAspect.SetPBRMaterial(aPbrMaterial);
}

Standard_Boolean XCAFDoc_VisMaterial::IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theOther) const
{
  if (theOther.IsNull())
    return Standard_False;
  if (theOther.get() == this)
    return Standard_True;
  return myIsDoubleSided == theOther->myIsDoubleSided && myAlphaCutOff == theOther->myAlphaCutOff
      && myAlphaMode == theOther->myAlphaMode && myPbrMat.IsEqual(theOther->myPbrMat)
      && myCommonMat.IsEqual(theOther->myCommonMat);
}

void XCAFDoc_VisMaterial::copyFrom(const XCAFDoc_VisMaterial& theOther)
{
  myRawName = theOther.myRawName;
  myPbrMat = theOther.myPbrMat;
  myCommonMat = theOther.myCommonMat;
  myAlphaMode = theOther.myAlphaMode;
  myAlphaCutOff = theOther.myAlphaCutOff;
  myIsDoubleSided = theOther.myIsDoubleSided;
}

void XCAFDoc_VisMaterial::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_VisMaterial* aWith = dynamic_cast<const XCAFDoc_VisMaterial*>(theWith.get()))
    copyFrom(*aWith);
}

void XCAFDoc_VisMaterial::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_VisMaterial* anInto = dynamic_cast<XCAFDoc_VisMaterial*>(theInto.get()))
  {
    anInto->Backup();
    anInto->copyFrom(*this);
  }
}
