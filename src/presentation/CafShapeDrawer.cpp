#include "CafShapeDrawer.h"

#include <MeshData_Texture.h>
#include <MeshData_TextureMapProperty.h>
#include <MeshPrsBuilder.h>
#include <VelkDefaultStyle.h>

#include <Graphic3d_BSDF.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  Quantity_Color clampedColor(double theR, double theG, double theB)
  {
    return Quantity_Color(std::min(std::max(theR, 0.0), 1.0), std::min(std::max(theG, 0.0), 1.0),
                          std::min(std::max(theB, 0.0), 1.0), Quantity_TOC_RGB);
  }

  Quantity_Color shiftedColor(const Quantity_Color& theColor, double theDelta)
  {
    return clampedColor(theColor.Red() + theDelta, theColor.Green() + theDelta, theColor.Blue() + theDelta);
  }

  //! theCandidate unless it is too close to theColor to be seen; then theColor
  //! moved by theStep in whichever direction lands farther from it.
  Quantity_Color distinctColor(const Quantity_Color& theColor, const Quantity_Color& theCandidate, double theStep)
  {
    if (theCandidate.SquareDistance(theColor) >= 0.01)
      return theCandidate;
    const Quantity_Color aLighter = shiftedColor(theColor, theStep);
    const Quantity_Color aDarker = shiftedColor(theColor, -theStep);
    return aDarker.SquareDistance(theColor) > aLighter.SquareDistance(theColor) ? aDarker : aLighter;
  }

  double linearToSrgb(double theValue)
  {
    return theValue <= 0.0031308 ? theValue * 12.92 : 1.055 * std::pow(theValue, 1.0 / 2.4) - 0.055;
  }

  double srgbToLinear(double theValue)
  {
    return theValue <= 0.04045 ? theValue / 12.92 : std::pow((theValue + 0.055) / 1.055, 2.4);
  }

  double darkenedSrgb(double theLinear)
  {
    const double aValue = linearToSrgb(theLinear);
    return srgbToLinear(std::max(std::min(aValue, 0.15), aValue - 0.5));
  }

  bool isAlphaFormat(Image_Format theFormat)
  {
    switch (theFormat)
    {
      case Image_Format_Alpha:
      case Image_Format_AlphaF:
      case Image_Format_RGBA:
      case Image_Format_BGRA:
      case Image_Format_RGBAF:
      case Image_Format_BGRAF:
        return true;
      default:
        return false;
    }
  }

  bool isTextureMapProperty(const quorvane::handle<MeshData_ScalarProperty>& theProperty)
  {
    return !theProperty.IsNull() && theProperty->myId.StartsWith("texprop_");
  }
} // namespace

CafShapeDrawer::CafShapeDrawer(const quorvane::handle<Prs3d_Drawer>& theLink, const CafShapeStyle& theStyle)
: AIS_ColoredDrawer(theLink),
  myStyle(theStyle),
  myTextureAlphaMode(TextureAlphaMode_Unknown),
  myIsSelected(theStyle.IsSelected)
{
  quorvane::handle<Prs3d_ShadingAspect> aShading = new Prs3d_ShadingAspect();
  *aShading->Aspect() = *theLink->ShadingAspect()->Aspect();
  SetShadingAspect(aShading);

  quorvane::handle<Prs3d_LineAspect> aLine = new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0);
  *aLine->Aspect() = *theLink->LineAspect()->Aspect();
  SetLineAspect(aLine);

  // one wire aspect object serves free and shared boundaries, so one colour change reaches all three
  quorvane::handle<Prs3d_LineAspect> aWire = new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0);
  *aWire->Aspect() = *theLink->WireAspect()->Aspect();
  SetWireAspect(aWire);
  SetFreeBoundaryAspect(aWire);
  SetUnFreeBoundaryAspect(aWire);

  const quorvane::handle<Prs3d_IsoAspect>& aLinkIso = theLink->UIsoAspect();
  quorvane::handle<Prs3d_IsoAspect> anIso =
    new Prs3d_IsoAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0, aLinkIso->Number());
  *anIso->Aspect() = *aLinkIso->Aspect();
  SetUIsoAspect(anIso);
  SetVIsoAspect(anIso);

  SetSeenLineAspect(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0));
  if (theStyle.IsDynamic)
  {
    // dynamic bodies fade their boundaries with temporary transparency, which needs an own aspect
    quorvane::handle<Prs3d_LineAspect> aBoundary = new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0);
    *aBoundary->Aspect() = *theLink->FaceBoundaryAspect()->Aspect();
    SetFaceBoundaryAspect(aBoundary);
  }
  SetPointAspect(new Prs3d_PointAspect(Aspect_TOM_PLUS, Quantity_NOC_YELLOW, 1.0));

  SetHidden(!theStyle.IsVisible());
  SetAutoTriangulation(Standard_False);
  Init();
}

CafShapeDrawer::~CafShapeDrawer()
{
  myStyle.SetMaterial(quorvane::handle<XCAFDoc_VisMaterial>());
}

quorvane::handle<VelkDefaultStyle> CafShapeDrawer::DefaultStyle() const
{
  const quorvane::handle<Prs3d_Drawer>& aLink = Link();
  if (!aLink.IsNull())
  {
    quorvane::handle<VelkDefaultStyle> aStyle =
      quorvane::handle<VelkDefaultStyle>::DownCast(aLink->HasLink() ? aLink->Link() : aLink);
    if (!aStyle.IsNull())
      return aStyle;
    for (quorvane::handle<Prs3d_Drawer> aDrawer = aLink; !aDrawer.IsNull(); aDrawer = aDrawer->Link())
    {
      aStyle = quorvane::handle<VelkDefaultStyle>::DownCast(aDrawer);
      if (!aStyle.IsNull())
        return aStyle;
    }
  }
  // a drawer outside a viewer (tests, batch tools) still gets the viewer's defaults
  static const quorvane::handle<VelkDefaultStyle> THE_FALLBACK = new VelkDefaultStyle();
  return THE_FALLBACK;
}

void CafShapeDrawer::Init()
{
  SetFaceBoundaryUpperContinuity(FaceBoundaryContinuity(DefaultStyle()));

  initTextures();
  Update();
}

void CafShapeDrawer::initTextures()
{
  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  const quorvane::handle<MeshData_ScalarProperty>& aProperty = aDefault->DisplayedProperty();
  const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = myStyle.Material();
  quorvane::handle<Graphic3d_TextureSet> aSet;

  auto makeTexture = [&aDefault](const quorvane::handle<Image_Texture>& theImage, Graphic3d_TextureUnit theUnit)
  {
    quorvane::handle<MeshData_Texture> aTexture = new MeshData_Texture(*theImage, theUnit);
    aTexture->SetSupportedFormats(aDefault->TextureFormats());
    aTexture->SetAnisoFilter(Graphic3d_LevelOfTextureAnisotropy(std::min(std::max(aDefault->TextureAnisoFilter(), 0), 3)));
    return aTexture;
  };

  if (!aProperty.IsNull() && myStyle.MeshId != 0)
  {
    aSet = new Graphic3d_TextureSet(MeshPrsBuilder::CreateColorscaleTexture(
      128, aProperty->myName == "intensity", aProperty->myCSRangeFrom, aProperty->myCSRangeTo, aProperty->myIsInversed));
  }
  else if (aDefault->ToShowTextures() && !aMaterial.IsNull())
  {
    const XCAFDoc_VisMaterialPBR& aPbr = aMaterial->PbrMaterial();
    const quorvane::handle<MeshData_TextureMapProperty> aChannel =
      quorvane::handle<MeshData_TextureMapProperty>::DownCast(aProperty);
    if (!aChannel.IsNull())
    {
      quorvane::handle<Image_Texture> anImage;
      Graphic3d_TextureUnit aUnit = Graphic3d_TextureUnit_BaseColor;
      switch (aChannel->myFilter)
      {
        case MeshData_TextureMapProperty::Filter_Color: anImage = myStyle.BaseColorTexture(); break;
        case MeshData_TextureMapProperty::Filter_Emissive: anImage = aPbr.EmissiveTexture; aUnit = Graphic3d_TextureUnit_Emissive; break;
        case MeshData_TextureMapProperty::Filter_Occlusion: anImage = aPbr.OcclusionTexture; aUnit = Graphic3d_TextureUnit_Occlusion; break;
        case MeshData_TextureMapProperty::Filter_Normal: anImage = aPbr.NormalTexture; aUnit = Graphic3d_TextureUnit_Normal; break;
        case MeshData_TextureMapProperty::Filter_NormalRGB: anImage = aPbr.NormalTexture; break;
        case MeshData_TextureMapProperty::Filter_MetalRoughness: anImage = aPbr.MetallicRoughnessTexture; aUnit = Graphic3d_TextureUnit_MetallicRoughness; break;
        case MeshData_TextureMapProperty::Filter_MetalRoughnessRGB: anImage = aPbr.MetallicRoughnessTexture; break;
        default: break;
      }
      if (!anImage.IsNull())
        aSet = new Graphic3d_TextureSet(makeTexture(anImage, aUnit));
    }
    else
    {
      std::vector<quorvane::handle<Graphic3d_TextureMap>> aTextures;
      const quorvane::handle<Image_Texture>& aBase = myStyle.BaseColorTexture();
      if (!aBase.IsNull())
      {
        quorvane::handle<MeshData_Texture> aTexture = makeTexture(aBase, Graphic3d_TextureUnit_BaseColor);
        if (myTextureAlphaMode == TextureAlphaMode_Unknown && aDefault->ToBlendRgbaTextures()
            && aMaterial->AlphaMode() == Graphic3d_AlphaMode_BlendAuto)
        {
          myTextureAlphaMode = TextureAlphaMode_Opaque;
          if (aTexture->Format() == Image_Format_UNKNOWN)
            aTexture->ProbeImage();
          if (isAlphaFormat(aTexture->Format()))
            myTextureAlphaMode = TextureAlphaMode_Alpha;
        }
        aTextures.push_back(aTexture);
      }
      const std::pair<const quorvane::handle<Image_Texture>*, Graphic3d_TextureUnit> aChannels[] = {
        {&aPbr.EmissiveTexture, Graphic3d_TextureUnit_Emissive},
        {&aPbr.OcclusionTexture, Graphic3d_TextureUnit_Occlusion},
        {&aPbr.NormalTexture, Graphic3d_TextureUnit_Normal},
        {&aPbr.MetallicRoughnessTexture, Graphic3d_TextureUnit_MetallicRoughness}};
      for (const auto& aChannelTex : aChannels)
      {
        if (!aChannelTex.first->IsNull())
          aTextures.push_back(makeTexture(*aChannelTex.first, aChannelTex.second));
      }
      if (!aTextures.empty())
      {
        aSet = new Graphic3d_TextureSet(int(aTextures.size()));
        for (size_t anIter = 0; anIter < aTextures.size(); ++anIter)
          aSet->SetValue(int(anIter), aTextures[anIter]);
      }
    }
  }

  const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = ShadingAspect()->Aspect();
  anAspect->SetTextureSet(aSet);
  anAspect->SetTextureMapOn(!aSet.IsNull());
}

void CafShapeDrawer::Update()
{
  const quorvane::handle<VelkDefaultStyle> aDefault = DefaultStyle();
  const quorvane::handle<MeshData_ScalarProperty>& aProperty = aDefault->DisplayedProperty();
  const bool isTextureChannel = isTextureMapProperty(aProperty);
  const quorvane::handle<XCAFDoc_VisMaterial>& aVisMat = myStyle.Material();
  const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = ShadingAspect()->Aspect();
  const quorvane::handle<Prs3d_Drawer>& aLink = Link();

  Graphic3d_MaterialAspect aMaterial = aLink->ShadingAspect()->Aspect()->FrontMaterial();
  Quantity_ColorRGBA aSurfColor = myStyle.IsSetColorSurf()
                                ? myStyle.GetColorSurfRGBA()
                                : Quantity_ColorRGBA(aDefault->ShadingAspect()->Aspect()->InteriorColor());
  if (aDefault->ToShowMaterials() && !aVisMat.IsNull() && !aVisMat->IsEmpty())
  {
    aVisMat->FillMaterialAspect(aMaterial);
    if (aMaterial.Shininess() < 0.01f)
      aMaterial.SetShininess(0.01f);
    anAspect->SetAlphaMode(aVisMat->AlphaMode(), aVisMat->AlphaCutOff());
    if (!myStyle.IsSetColorSurf())
      aSurfColor = aVisMat->BaseColor();
    if ((!aDefault->ToShowTextures() || isTextureChannel) && aVisMat->HasPbrMaterial()
        && !aVisMat->PbrMaterial().EmissiveTexture.IsNull())
    {
      // the emission comes from the texture, which is not shown
      aMaterial.SetEmissiveColor(Quantity_Color(Quantity_NOC_BLACK));
      Graphic3d_PBRMaterial aPbr = aMaterial.PBRMaterial();
      aPbr.SetEmission(Graphic3d_Vec3(0.0f, 0.0f, 0.0f));
      aMaterial.SetPBRMaterial(aPbr);
    }
    else if (aVisMat->HasPbrMaterial() && !aVisMat->HasCommonMaterial())
    {
      const Graphic3d_Vec3& anEmission = aMaterial.PBRMaterial().Emission();
      aMaterial.SetEmissiveColor(clampedColor(anEmission.x(), anEmission.y(), anEmission.z()));
    }
  }

  Quantity_Color anEdgeColor = myStyle.IsSetColorCurv() ? myStyle.GetColorCurv() : aSurfColor.GetRGB();
  Quantity_Color aShadeColor = aDefault->ToShowMaterials() ? aSurfColor.GetRGB()
                                                           : aLink->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor();
  if (myIsSelected)
  {
    anEdgeColor = SelectionTint(anEdgeColor);
    aShadeColor = SelectionTint(aShadeColor);
  }

  WireAspect()->SetColor(anEdgeColor);
  FreeBoundaryAspect()->SetColor(anEdgeColor);
  UnFreeBoundaryAspect()->SetColor(anEdgeColor);

  bool isMaterialChanged = false;
  if (aMaterial.MaterialType(Graphic3d_MATERIAL_PHYSIC) && aMaterial.Color().IsDifferent(aShadeColor))
  {
    aMaterial.SetColor(aShadeColor);
    isMaterialChanged = true;
  }
  if (aDefault->ToShowMaterials() && aSurfColor.Alpha() < 1.0f)
  {
    aMaterial.SetTransparency(1.0f - aSurfColor.Alpha());
    isMaterialChanged = true;
  }
  if (isMaterialChanged)
    aMaterial.SetBSDF(Graphic3d_BSDF::CreateMetallicRoughness(aMaterial.PBRMaterial()));
  if (myTextureAlphaMode == TextureAlphaMode_Alpha && aMaterial.Transparency() <= 0.0f)
    aMaterial.SetTransparency(0.0099999905f); // just below the blending threshold of 0.01

  if (!aProperty.IsNull() && !isTextureChannel)
  {
    // the colour-scale texture must show its own colours
    aMaterial = Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Plastified);
    aMaterial.SetAmbientColor(Quantity_Color(0.7, 0.7, 0.7, Quantity_TOC_RGB));
    aMaterial.SetDiffuseColor(Quantity_Color(0.7, 0.7, 0.7, Quantity_TOC_RGB));
    aMaterial.SetSpecularColor(Quantity_Color(Quantity_NOC_BLACK));
    aMaterial.SetEmissiveColor(Quantity_Color(Quantity_NOC_BLACK));
    aShadeColor = Quantity_Color(Quantity_NOC_WHITE);
  }

  anAspect->SetInteriorColor(aShadeColor);
  anAspect->SetFrontMaterial(aMaterial);
  UIsoAspect()->SetColor(aShadeColor);
  VIsoAspect()->SetColor(aShadeColor);

  const quorvane::handle<Graphic3d_AspectFillArea3d>& aDefAspect = aDefault->ShadingAspect()->Aspect();
  anAspect->SetDistinguish(aDefAspect->Distinguish());
  if (aDefAspect->Distinguish())
  {
    const Quantity_Color aBackColor = BackFaceColor(aShadeColor);
    Graphic3d_MaterialAspect aBackMaterial = aMaterial;
    aBackMaterial.SetColor(aBackColor);
    anAspect->SetBackMaterial(aBackMaterial);
    anAspect->SetBackInteriorColor(aBackColor);
  }

  const Quantity_Color aSeenColor = SeenLineColor(aShadeColor);
  SeenLineAspect()->SetColor(aSeenColor);
  SeenLineAspect()->SetWidth(aDefAspect->EdgeWidth());

  Graphic3d_TypeOfShadingModel aModel = aDefAspect->ShadingModel();
  if (aDefault->PbrShadingMode() == 3)
  {
    const bool isFacet = aModel == Graphic3d_TOSM_FACET || aModel == Graphic3d_TOSM_PBR_FACET;
    const bool hasPbr = !aVisMat.IsNull() && aVisMat->HasPbrMaterial();
    if (hasPbr)
      aModel = isFacet ? Graphic3d_TOSM_PBR_FACET : Graphic3d_TOSM_PBR;
    else
      aModel = isFacet ? Graphic3d_TOSM_FACET : Graphic3d_TOSM_FRAGMENT;
  }
  anAspect->SetShadingModel(aModel);

  anAspect->SetInteriorStyle(aDefAspect->InteriorStyle());
  anAspect->SetEdgeLineType(aDefAspect->EdgeLineType());
  anAspect->SetDrawEdges(aDefAspect->ToDrawEdges());
  anAspect->SetEdgeWidth(aDefAspect->EdgeWidth());
  anAspect->SetEdgeColor(Quantity_ColorRGBA(aSeenColor, aDefAspect->EdgeColorRGBA().Alpha()));
  anAspect->SetMarkerType(aLink->ShadingAspect()->Aspect()->MarkerType());
  anAspect->SetMarkerScale(aDefault->FreeNodesScale());

  PointAspect()->SetColor(aShadeColor);
}

GeomAbs_Shape CafShapeDrawer::FaceBoundaryContinuity(const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  for (quorvane::handle<Prs3d_Drawer> aDrawer = theDrawer; !aDrawer.IsNull(); aDrawer = aDrawer->Link())
  {
    if (aDrawer->HasOwnFaceBoundaryUpperContinuity())
      return aDrawer->FaceBoundaryUpperContinuity();
  }
  return GeomAbs_CN;
}

Quantity_Color CafShapeDrawer::SelectionTint(const Quantity_Color& theColor)
{
  const Quantity_Color aTint =
    clampedColor(0.5 + 0.5 * theColor.Red(), 0.5 + 0.5 * theColor.Green(), 0.5 + 0.5 * theColor.Blue());
  return distinctColor(theColor, aTint, 0.125);
}

Quantity_Color CafShapeDrawer::BackFaceColor(const Quantity_Color& theColor)
{
  return clampedColor(darkenedSrgb(theColor.Red()), darkenedSrgb(theColor.Green()), darkenedSrgb(theColor.Blue()));
}

Quantity_Color CafShapeDrawer::SeenLineColor(const Quantity_Color& theColor)
{
  const Quantity_Color aDark = clampedColor(0.3 * theColor.Red(), 0.3 * theColor.Green(), 0.3 * theColor.Blue());
  return distinctColor(theColor, aDark, 0.25);
}
