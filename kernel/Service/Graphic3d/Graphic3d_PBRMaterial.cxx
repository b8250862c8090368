#include <Graphic3d_PBRMaterial.hxx>

#include <cmath>

namespace
{
  float clampRange(const float theValue, const float theMin, const float theMax)
  {
    // NaN goes to the lower bound.
    return theValue > theMin ? (theValue < theMax ? theValue : theMax) : theMin;
  }

  float maxComponent(const Quantity_Color& theColor)
  {
    return theColor.Rgb().maxComp();
  }

  //! Reflectance at normal incidence of most dielectrics.
  const float THE_DIELECTRIC_F0 = 0.04f;
}

Standard_ShortReal Graphic3d_PBRMaterial::Roughness(const Standard_ShortReal theNormalizedRoughness)
{
  return clampRange(theNormalizedRoughness, 0.0f, 1.0f) * (1.0f - MinRoughness()) + MinRoughness();
}

Standard_ShortReal Graphic3d_PBRMaterial::MetallicFromSpecular(const Quantity_Color& theSpecular)
{
  return clampRange((maxComponent(theSpecular) - THE_DIELECTRIC_F0) / (1.0f - THE_DIELECTRIC_F0), 0.0f, 1.0f);
}

Standard_ShortReal Graphic3d_PBRMaterial::RoughnessFromSpecular(const Quantity_Color& theSpecular,
                                                                const Standard_Real theShininess)
{
  if (!(maxComponent(theSpecular) > 1.0e-4f))
    return 1.0f;
  // A Blinn-Phong lobe of exponent n has about the width alpha = sqrt(2 / (n + 2))
  // of a microfacet lobe, and shaders square the roughness to get alpha.
  const double anExponent = 128.0 * clampRange(float(theShininess), 0.0f, 1.0f);
  const double anAlpha = std::sqrt(2.0 / (anExponent + 2.0));
  const float aRoughness = float(std::sqrt(anAlpha));
  return clampRange((aRoughness - MinRoughness()) / (1.0f - MinRoughness()), 0.0f, 1.0f);
}

Graphic3d_PBRMaterial::Graphic3d_PBRMaterial()
: myColor(1.0f, 1.0f, 1.0f, 1.0f),
  myMetallic(0.0f),
  myRoughness(1.0f),
  myIOR(1.5f),
  myEmission(0.0f)
{
}

void Graphic3d_PBRMaterial::SetColor(const Quantity_ColorRGBA& theColor)
{
  myColor = theColor;
  SetAlpha(theColor.Alpha());
}

void Graphic3d_PBRMaterial::SetColor(const Quantity_Color& theColor)
{
  myColor.SetRGB(theColor);
}

void Graphic3d_PBRMaterial::SetAlpha(const Standard_ShortReal theAlpha)
{
  myColor.SetAlpha(clampRange(theAlpha, 0.0f, 1.0f));
}

void Graphic3d_PBRMaterial::SetMetallic(const Standard_ShortReal theMetallic)
{
  myMetallic = clampRange(theMetallic, 0.0f, 1.0f);
}

void Graphic3d_PBRMaterial::SetRoughness(const Standard_ShortReal theRoughness)
{
  myRoughness = clampRange(theRoughness, 0.0f, 1.0f);
}

void Graphic3d_PBRMaterial::SetIOR(const Standard_ShortReal theIOR)
{
  myIOR = clampRange(theIOR, 1.0f, 3.0f);
}

void Graphic3d_PBRMaterial::SetEmission(const Graphic3d_Vec3& theEmission)
{
  myEmission = Graphic3d_Vec3(clampRange(theEmission.r(), 0.0f, HUGE_VALF),
                              clampRange(theEmission.g(), 0.0f, HUGE_VALF),
                              clampRange(theEmission.b(), 0.0f, HUGE_VALF));
}

bool Graphic3d_PBRMaterial::IsEqual(const Graphic3d_PBRMaterial& theOther) const
{
  const NCollection_Vec4<float>& aColor = myColor;
  const NCollection_Vec4<float>& anOther = theOther.myColor;
  return aColor == anOther
      && myMetallic == theOther.myMetallic
      && myRoughness == theOther.myRoughness
      && myIOR == theOther.myIOR
      && myEmission == theOther.myEmission;
}
