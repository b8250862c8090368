#include <assimp/MaterialDeepHasher.h>

#include <cmath>

namespace
{
  //! The first steps shared by both parts: the same object is equal; parts
  //! defined differently are not; two undefined parts are, whatever they hold.
  //! True when that decides (theDecision: 1 equal, -1 unequal).
  template <class PartT>
  bool decideByDefinition(const PartT& theMat1, const PartT& theMat2, int& theDecision)
  {
    if (&theMat1 == &theMat2 || (!theMat1.IsDefined && !theMat2.IsDefined))
      theDecision = 1;
    else if (theMat1.IsDefined != theMat2.IsDefined)
      theDecision = -1;
    else
      theDecision = 0;
    return theDecision != 0;
  }
}

bool MaterialDeepHasher::AreTexturesEqual(const quorvane::handle<Image_Texture>& theTex1,
                                          const quorvane::handle<Image_Texture>& theTex2)
{
  if (theTex1.IsNull() || theTex2.IsNull())
    return theTex1.IsNull() && theTex2.IsNull();
  return theTex1->TextureId().IsEqual(theTex2->TextureId());
}

bool MaterialDeepHasher::AreColorsEqual(const Quantity_Color& theColor1, const Quantity_Color& theColor2)
{
  const double anEps = Quantity_Color::Epsilon();
  const double aDR = theColor1.Red() - theColor2.Red();
  const double aDG = theColor1.Green() - theColor2.Green();
  const double aDB = theColor1.Blue() - theColor2.Blue();
  return aDR * aDR + aDG * aDG + aDB * aDB <= anEps * anEps;
}

bool MaterialDeepHasher::AreDeepEqual(const XCAFDoc_VisMaterialPBR& theMat1, const XCAFDoc_VisMaterialPBR& theMat2)
{
  int aDecision = 0;
  if (decideByDefinition(theMat1, theMat2, aDecision))
    return aDecision > 0;
  if (!AreColorsEqual(theMat1.BaseColor.GetRGB(), theMat2.BaseColor.GetRGB()))
    return false;
  const float anAlphaEps = float(Quantity_Color::Epsilon());
  if (std::abs(theMat1.BaseColor.Alpha() - theMat2.BaseColor.Alpha()) > anAlphaEps)
    return false;
  // Exact float comparison on purpose: a NaN never equals anything.
  if (!(theMat1.EmissiveFactor.x() == theMat2.EmissiveFactor.x()
        && theMat1.EmissiveFactor.y() == theMat2.EmissiveFactor.y()
        && theMat1.EmissiveFactor.z() == theMat2.EmissiveFactor.z() && theMat1.Metallic == theMat2.Metallic
        && theMat1.Roughness == theMat2.Roughness && theMat1.RefractionIndex == theMat2.RefractionIndex))
    return false;
  return AreTexturesEqual(theMat1.BaseColorTexture, theMat2.BaseColorTexture)
      && AreTexturesEqual(theMat1.MetallicRoughnessTexture, theMat2.MetallicRoughnessTexture)
      && AreTexturesEqual(theMat1.EmissiveTexture, theMat2.EmissiveTexture)
      && AreTexturesEqual(theMat1.OcclusionTexture, theMat2.OcclusionTexture)
      && AreTexturesEqual(theMat1.NormalTexture, theMat2.NormalTexture);
}

bool MaterialDeepHasher::AreDeepEqual(const XCAFDoc_VisMaterialCommon& theMat1,
                                      const XCAFDoc_VisMaterialCommon& theMat2)
{
  int aDecision = 0;
  if (decideByDefinition(theMat1, theMat2, aDecision))
    return aDecision > 0;
  if (!AreTexturesEqual(theMat1.DiffuseTexture, theMat2.DiffuseTexture))
    return false;
  if (!AreColorsEqual(theMat1.AmbientColor, theMat2.AmbientColor)
      || !AreColorsEqual(theMat1.DiffuseColor, theMat2.DiffuseColor)
      || !AreColorsEqual(theMat1.SpecularColor, theMat2.SpecularColor)
      || !AreColorsEqual(theMat1.EmissiveColor, theMat2.EmissiveColor))
    return false;
  return theMat1.Shininess == theMat2.Shininess && theMat1.Transparency == theMat2.Transparency;
}

bool MaterialDeepHasher::AreContentEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                                         const quorvane::handle<XCAFDoc_VisMaterial>& theMat2)
{
  if (theMat1 == theMat2)
    return true;
  if (theMat1.IsNull() || theMat2.IsNull())
    return false;
  return theMat1->IsDoubleSided() == theMat2->IsDoubleSided() && theMat1->AlphaCutOff() == theMat2->AlphaCutOff()
      && theMat1->AlphaMode() == theMat2->AlphaMode()
      && AreDeepEqual(theMat1->PbrMaterial(), theMat2->PbrMaterial())
      && AreDeepEqual(theMat1->CommonMaterial(), theMat2->CommonMaterial());
}
