#include <Graphic3d_MaterialAspect.hxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <strings.h>

namespace
{
  //! One named material. Colours are linear RGB; for aspect materials they
  //! are coefficients applied to the object's colour. The PBR base colour
  //! and the Blinn-Phong colours are given separately because a metal's
  //! Blinn-Phong look puts most of its colour into the highlight.
  struct MaterialRow
  {
    const char* Name;
    Graphic3d_TypeOfMaterial Type;
    float Ambient[3];
    float Diffuse[3];
    float Specular[3];
    float Emissive[3];
    float Shininess;
    float Transparency;
    float RefractionIndex;
    float BaseColor[3];
    float Metallic;
    float Roughness;        //!< normalized
    float AbsorptionCoeff;  //!< density of the tint of transparent materials
  };

  const Graphic3d_TypeOfMaterial PHYSIC = Graphic3d_MATERIAL_PHYSIC;
  const Graphic3d_TypeOfMaterial ASPECT = Graphic3d_MATERIAL_ASPECT;

  const MaterialRow THE_MATERIALS[] = {
    // name               type    ambient                  diffuse                 specular                emissive          shin  transp ior   base colour              metal rough absorb
    { "Brass",            PHYSIC, { 0.137f, 0.117f, 0.063f }, { 0.41f, 0.35f, 0.19f }, { 0.80f, 0.70f, 0.40f }, { 0.f, 0.f, 0.f }, 0.65f, 0.0f, 1.5f,  { 0.910f, 0.778f, 0.423f }, 1.0f, 0.35f, 0.0f },
    { "Bronze",           PHYSIC, { 0.120f, 0.075f, 0.038f }, { 0.36f, 0.23f, 0.11f }, { 0.60f, 0.45f, 0.25f }, { 0.f, 0.f, 0.f }, 0.50f, 0.0f, 1.5f,  { 0.800f, 0.500f, 0.250f }, 1.0f, 0.45f, 0.0f },
    { "Copper",           PHYSIC, { 0.143f, 0.096f, 0.081f }, { 0.43f, 0.29f, 0.24f }, { 0.85f, 0.60f, 0.50f }, { 0.f, 0.f, 0.f }, 0.60f, 0.0f, 1.5f,  { 0.955f, 0.638f, 0.538f }, 1.0f, 0.30f, 0.0f },
    { "Gold",             PHYSIC, { 0.150f, 0.115f, 0.050f }, { 0.45f, 0.34f, 0.15f }, { 0.95f, 0.80f, 0.40f }, { 0.f, 0.f, 0.f }, 0.75f, 0.0f, 1.5f,  { 1.000f, 0.766f, 0.336f }, 1.0f, 0.25f, 0.0f },
    { "Pewter",           PHYSIC, { 0.068f, 0.069f, 0.072f }, { 0.27f, 0.28f, 0.29f }, { 0.35f, 0.36f, 0.38f }, { 0.f, 0.f, 0.f }, 0.30f, 0.0f, 1.5f,  { 0.450f, 0.460f, 0.480f }, 0.9f, 0.55f, 0.0f },
    { "Plastered",        ASPECT, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.02f, 0.02f, 0.02f }, { 0.f, 0.f, 0.f }, 0.05f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.90f, 0.0f },
    { "Plastified",       ASPECT, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.30f, 0.30f, 0.30f }, { 0.f, 0.f, 0.f }, 0.45f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.45f, 0.0f },
    { "Silver",           PHYSIC, { 0.150f, 0.150f, 0.140f }, { 0.44f, 0.43f, 0.41f }, { 0.90f, 0.90f, 0.88f }, { 0.f, 0.f, 0.f }, 0.80f, 0.0f, 1.5f,  { 0.972f, 0.960f, 0.915f }, 1.0f, 0.20f, 0.0f },
    { "Steel",            PHYSIC, { 0.085f, 0.086f, 0.087f }, { 0.34f, 0.34f, 0.35f }, { 0.55f, 0.56f, 0.57f }, { 0.f, 0.f, 0.f }, 0.60f, 0.0f, 1.5f,  { 0.560f, 0.570f, 0.580f }, 1.0f, 0.40f, 0.0f },
    { "Stone",            PHYSIC, { 0.090f, 0.084f, 0.075f }, { 0.30f, 0.28f, 0.25f }, { 0.03f, 0.03f, 0.03f }, { 0.f, 0.f, 0.f }, 0.10f, 0.0f, 1.5f,  { 0.300f, 0.280f, 0.250f }, 0.0f, 0.85f, 0.0f },
    { "Shiny_plastified", ASPECT, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.60f, 0.60f, 0.60f }, { 0.f, 0.f, 0.f }, 0.90f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.15f, 0.0f },
    { "Satined",          ASPECT, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.15f, 0.15f, 0.15f }, { 0.f, 0.f, 0.f }, 0.25f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.60f, 0.0f },
    { "Metalized",        ASPECT, { 0.15f, 0.15f, 0.15f },    { 0.50f, 0.50f, 0.50f }, { 0.70f, 0.70f, 0.70f }, { 0.f, 0.f, 0.f }, 0.70f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.8f, 0.30f, 0.0f },
    { "Ionized",          PHYSIC, { 0.100f, 0.120f, 0.150f }, { 0.50f, 0.60f, 0.80f }, { 0.60f, 0.70f, 0.90f }, { 0.05f, 0.10f, 0.20f }, 0.60f, 0.0f, 1.5f, { 0.600f, 0.750f, 0.950f }, 0.5f, 0.30f, 0.0f },
    { "Chrome",           PHYSIC, { 0.080f, 0.080f, 0.080f }, { 0.20f, 0.20f, 0.20f }, { 0.95f, 0.95f, 0.95f }, { 0.f, 0.f, 0.f }, 0.95f, 0.0f, 1.5f,  { 0.550f, 0.556f, 0.554f }, 1.0f, 0.08f, 0.0f },
    { "Aluminium",        PHYSIC, { 0.140f, 0.140f, 0.140f }, { 0.45f, 0.46f, 0.46f }, { 0.60f, 0.60f, 0.60f }, { 0.f, 0.f, 0.f }, 0.40f, 0.0f, 1.5f,  { 0.913f, 0.922f, 0.924f }, 1.0f, 0.45f, 0.0f },
    { "Obsidian",         PHYSIC, { 0.020f, 0.020f, 0.025f }, { 0.05f, 0.05f, 0.06f }, { 0.35f, 0.35f, 0.36f }, { 0.f, 0.f, 0.f }, 0.85f, 0.0f, 1.5f,  { 0.050f, 0.050f, 0.060f }, 0.0f, 0.10f, 0.0f },
    { "Neon",             ASPECT, { 0.10f, 0.10f, 0.10f },    { 0.80f, 0.80f, 0.80f }, { 0.10f, 0.10f, 0.10f }, { 0.8f, 0.8f, 0.8f }, 0.30f, 0.0f, 1.5f, { 0.80f, 0.80f, 0.80f },    0.0f, 0.50f, 0.0f },
    { "Jade",             PHYSIC, { 0.080f, 0.150f, 0.100f }, { 0.30f, 0.60f, 0.40f }, { 0.30f, 0.35f, 0.32f }, { 0.f, 0.f, 0.f }, 0.50f, 0.0f, 1.5f,  { 0.300f, 0.600f, 0.400f }, 0.0f, 0.30f, 0.0f },
    { "Charcoal",         PHYSIC, { 0.010f, 0.010f, 0.010f }, { 0.03f, 0.03f, 0.03f }, { 0.01f, 0.01f, 0.01f }, { 0.f, 0.f, 0.f }, 0.05f, 0.0f, 1.5f,  { 0.030f, 0.030f, 0.030f }, 0.0f, 0.95f, 0.0f },
    { "Water",            PHYSIC, { 0.050f, 0.070f, 0.080f }, { 0.30f, 0.45f, 0.55f }, { 0.90f, 0.90f, 0.90f }, { 0.f, 0.f, 0.f }, 0.95f, 0.6f, 1.33f, { 0.550f, 0.750f, 0.850f }, 0.0f, 0.02f, 0.05f },
    { "Glass",            PHYSIC, { 0.050f, 0.050f, 0.050f }, { 0.40f, 0.45f, 0.45f }, { 0.95f, 0.95f, 0.95f }, { 0.f, 0.f, 0.f }, 0.95f, 0.7f, 1.52f, { 0.850f, 0.900f, 0.900f }, 0.0f, 0.00f, 0.1f },
    { "Diamond",          PHYSIC, { 0.050f, 0.050f, 0.050f }, { 0.40f, 0.40f, 0.42f }, { 1.00f, 1.00f, 1.00f }, { 0.f, 0.f, 0.f }, 1.00f, 0.5f, 2.42f, { 0.950f, 0.950f, 0.970f }, 0.0f, 0.00f, 0.0f },
    { "Transparent",      PHYSIC, { 0.100f, 0.100f, 0.100f }, { 0.60f, 0.60f, 0.60f }, { 0.30f, 0.30f, 0.30f }, { 0.f, 0.f, 0.f }, 0.60f, 0.6f, 1.0f,  { 1.000f, 1.000f, 1.000f }, 0.0f, 0.10f, 0.0f },
    { "Default",          ASPECT, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.20f, 0.20f, 0.20f }, { 0.f, 0.f, 0.f }, 0.15f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.70f, 0.0f },
    { "UserDefined",      PHYSIC, { 0.20f, 0.20f, 0.20f },    { 0.80f, 0.80f, 0.80f }, { 0.20f, 0.20f, 0.20f }, { 0.f, 0.f, 0.f }, 0.15f, 0.0f, 1.5f,  { 0.80f, 0.80f, 0.80f },    0.0f, 0.70f, 0.0f },
  };

  const Standard_Integer THE_NB_MATERIALS = Standard_Integer(sizeof(THE_MATERIALS) / sizeof(THE_MATERIALS[0]));
  static_assert(sizeof(THE_MATERIALS) / sizeof(THE_MATERIALS[0]) == Graphic3d_NameOfMaterial_UserDefined + 1,
                "one row per named material");

  //! Other spellings accepted by MaterialFromName().
  const struct
  {
    const char* Name;
    Graphic3d_NameOfMaterial Material;
  } THE_ALIASES[] = {
    { "Plastic",  Graphic3d_NameOfMaterial_Plastified },
    { "Plaster",  Graphic3d_NameOfMaterial_Plastered },
    { "Satin",    Graphic3d_NameOfMaterial_Satin },
    { "Aluminum", Graphic3d_NameOfMaterial_Aluminum },
  };

  Quantity_Color colorOf(const float theRgb[3])
  {
    return Quantity_Color(NCollection_Vec3<float>(theRgb[0], theRgb[1], theRgb[2]));
  }

  float clampRange(const float theValue, const float theMin, const float theMax)
  {
    return theValue > theMin ? (theValue < theMax ? theValue : theMax) : theMin;
  }

  const MaterialRow& rowOfRank(const Standard_Integer theRank)
  {
    if (theRank < 1 || theRank > THE_NB_MATERIALS)
      throw Standard_OutOfRange("Graphic3d_MaterialAspect: material rank is out of range");
    return THE_MATERIALS[theRank - 1];
  }
}

Standard_Integer Graphic3d_MaterialAspect::NumberOfMaterials()
{
  return THE_NB_MATERIALS;
}

Standard_CString Graphic3d_MaterialAspect::MaterialName(const Standard_Integer theRank)
{
  return rowOfRank(theRank).Name;
}

Graphic3d_TypeOfMaterial Graphic3d_MaterialAspect::MaterialType(const Standard_Integer theRank)
{
  return rowOfRank(theRank).Type;
}

Standard_Boolean Graphic3d_MaterialAspect::MaterialFromName(const Standard_CString theName,
                                                            Graphic3d_NameOfMaterial& theMat)
{
  if (theName == nullptr)
    return Standard_False;
  for (Standard_Integer anIndex = 0; anIndex < THE_NB_MATERIALS; ++anIndex)
    if (::strcasecmp(theName, THE_MATERIALS[anIndex].Name) == 0)
    {
      theMat = Graphic3d_NameOfMaterial(anIndex);
      return Standard_True;
    }
  for (const auto& anAlias : THE_ALIASES)
    if (::strcasecmp(theName, anAlias.Name) == 0)
    {
      theMat = anAlias.Material;
      return Standard_True;
    }
  return Standard_False;
}

Graphic3d_NameOfMaterial Graphic3d_MaterialAspect::MaterialFromName(const Standard_CString theName)
{
  Graphic3d_NameOfMaterial aMat = Graphic3d_NameOfMaterial_DEFAULT;
  MaterialFromName(theName, aMat);
  return aMat;
}

namespace
{
  //! The default material, made once for the process. Every aspect holds
  //! two materials and a drawer some fifteen aspects: default materials are
  //! made by the hundred thousand, and a copy costs a fraction of making one
  //! from its row.
  const Graphic3d_MaterialAspect& defaultMaterial()
  {
    static const Graphic3d_MaterialAspect THE_DEFAULT(Graphic3d_NameOfMaterial_DEFAULT);
    return THE_DEFAULT;
  }
}

Graphic3d_MaterialAspect::Graphic3d_MaterialAspect()
: Graphic3d_MaterialAspect(defaultMaterial())
{
}

Graphic3d_MaterialAspect::Graphic3d_MaterialAspect(const Graphic3d_NameOfMaterial theName)
{
  init(theName);
}

void Graphic3d_MaterialAspect::init(const Graphic3d_NameOfMaterial theName)
{
  const Graphic3d_NameOfMaterial aName = int(theName) >= 0 && int(theName) < THE_NB_MATERIALS
                                       ? theName : Graphic3d_NameOfMaterial_DEFAULT;
  const MaterialRow& aRow = THE_MATERIALS[aName];
  myMaterialName = aName;
  myRequestedMaterialName = aName;
  myStringName = aRow.Name;
  myMaterialType = aRow.Type;
  myAmbient = colorOf(aRow.Ambient);
  myDiffuse = colorOf(aRow.Diffuse);
  mySpecular = colorOf(aRow.Specular);
  myEmissive = colorOf(aRow.Emissive);
  myShininess = aRow.Shininess;
  myTransparency = aRow.Transparency;
  myRefractionIndex = aRow.RefractionIndex;

  myPBRMaterial = Graphic3d_PBRMaterial();
  myPBRMaterial.SetColor(Quantity_ColorRGBA(colorOf(aRow.BaseColor), 1.0f - aRow.Transparency));
  myPBRMaterial.SetMetallic(aRow.Metallic);
  myPBRMaterial.SetRoughness(aRow.Roughness);
  myPBRMaterial.SetIOR(aRow.RefractionIndex);
  myPBRMaterial.SetEmission(myEmissive.Rgb());

  if (aName == Graphic3d_NameOfMaterial_Transparent)
  {
    // A sheet without refraction: most light passes, slightly dimmed.
    myBSDF = Graphic3d_BSDF::CreateTransparent(Graphic3d_Vec3(aRow.Transparency), Graphic3d_Vec3(1.0f), 0.0f);
  }
  else if (aRow.Transparency > 0.0f)
  {
    myBSDF = Graphic3d_BSDF::CreateGlass(Graphic3d_Vec3(1.0f), colorOf(aRow.BaseColor).Rgb(),
                                         aRow.AbsorptionCoeff, aRow.RefractionIndex);
  }
  else
  {
    myBSDF = Graphic3d_BSDF::CreateMetallicRoughness(myPBRMaterial);
  }
}

void Graphic3d_MaterialAspect::Reset()
{
  init(myRequestedMaterialName);
}

void Graphic3d_MaterialAspect::SetMaterialName(const TCollection_AsciiString& theName)
{
  myStringName = theName;
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetColor(const Quantity_Color& theColor)
{
  const float aDiffuse = myDiffuse.Rgb().maxComp();
  const float aRatio = aDiffuse > 0.0f ? myAmbient.Rgb().maxComp() / aDiffuse : 0.25f;
  myAmbient = Quantity_Color(theColor.Rgb() * aRatio);
  myDiffuse = theColor;
  myPBRMaterial.SetColor(theColor);
}

void Graphic3d_MaterialAspect::SetAmbientColor(const Quantity_Color& theColor)
{
  myAmbient = theColor;
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetDiffuseColor(const Quantity_Color& theColor)
{
  myDiffuse = theColor;
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetSpecularColor(const Quantity_Color& theColor)
{
  mySpecular = theColor;
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetEmissiveColor(const Quantity_Color& theColor)
{
  myEmissive = theColor;
  myPBRMaterial.SetEmission(theColor.Rgb());
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetTransparency(const Standard_ShortReal theValue)
{
  myTransparency = clampRange(theValue, 0.0f, 1.0f);
  myPBRMaterial.SetAlpha(1.0f - myTransparency);
}

void Graphic3d_MaterialAspect::SetShininess(const Standard_ShortReal theValue)
{
  myShininess = clampRange(theValue, 0.0f, 1.0f);
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetRefractionIndex(const Standard_ShortReal theValue)
{
  myRefractionIndex = clampRange(theValue, 1.0f, 3.0f);
  myPBRMaterial.SetIOR(myRefractionIndex);
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetBSDF(const Graphic3d_BSDF& theBSDF)
{
  myBSDF = theBSDF;
  setUserMaterial();
}

void Graphic3d_MaterialAspect::SetPBRMaterial(const Graphic3d_PBRMaterial& thePBRMaterial)
{
  myPBRMaterial = thePBRMaterial;
  setUserMaterial();
}

Standard_Boolean Graphic3d_MaterialAspect::IsDifferent(const Graphic3d_MaterialAspect& theOther) const
{
  return myMaterialType != theOther.myMaterialType
      || myAmbient != theOther.myAmbient
      || myDiffuse != theOther.myDiffuse
      || mySpecular != theOther.mySpecular
      || myEmissive != theOther.myEmissive
      || myTransparency != theOther.myTransparency
      || myShininess != theOther.myShininess
      || myRefractionIndex != theOther.myRefractionIndex
      || myBSDF != theOther.myBSDF
      || myPBRMaterial != theOther.myPBRMaterial;
}
