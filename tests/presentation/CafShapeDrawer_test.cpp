#include <CafShapeDrawer.h>
#include <MeshData_ScalarProperty.h>
#include <MeshData_TextureMapProperty.h>
#include <VelkDefaultStyle.h>

#include <Graphic3d_TextureSet.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <gtest/gtest.h>

namespace
{
  TCollection_AsciiString fixture(const char* theName)
  {
    return TCollection_AsciiString(ZELVORA_TEST_DATA) + "/images/" + theName;
  }

  //! Default style under a presentation drawer, as the viewer links them.
  struct DrawerChain
  {
    quorvane::handle<VelkDefaultStyle> Default = new VelkDefaultStyle();
    quorvane::handle<Prs3d_Drawer> Presentation = new Prs3d_Drawer();
    DrawerChain() { Presentation->SetLink(Default); }

    quorvane::handle<CafShapeDrawer> make(const CafShapeStyle& theStyle) const
    {
      return new CafShapeDrawer(Presentation, theStyle);
    }
  };

  quorvane::handle<XCAFDoc_VisMaterial> commonMaterial(const Quantity_Color& theDiffuse)
  {
    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.DiffuseColor = theDiffuse;
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    aMat->SetCommonMaterial(aCommon);
    return aMat;
  }

  quorvane::handle<XCAFDoc_VisMaterial> pbrMaterial(const Quantity_Color& theBase)
  {
    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColor = Quantity_ColorRGBA(theBase);
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    aMat->SetPbrMaterial(aPbr);
    return aMat;
  }

  const Quantity_Color& interiorOf(const quorvane::handle<CafShapeDrawer>& theDrawer)
  {
    return theDrawer->ShadingAspect()->Aspect()->InteriorColor();
  }

  void expectColor(const Quantity_Color& theActual, const Quantity_Color& theExpected, const char* theWhat)
  {
    EXPECT_LT(theActual.SquareDistance(theExpected), 1.0e-9)
      << theWhat << ": (" << theActual.Red() << ", " << theActual.Green() << ", " << theActual.Blue() << ") vs ("
      << theExpected.Red() << ", " << theExpected.Green() << ", " << theExpected.Blue() << ")";
  }
} // namespace

TEST(CafShapeDrawer, OwnAspectsAreSharedWhereOneColourMustReachSeveral)
{
  DrawerChain aChain;
  CafShapeStyle aStyle;
  aStyle.SetVisibility(Standard_False);
  const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);

  EXPECT_TRUE(aDrawer->IsHidden());
  EXPECT_FALSE(aDrawer->IsAutoTriangulation());
  EXPECT_TRUE(aDrawer->HasOwnShadingAspect());
  EXPECT_NE(aDrawer->ShadingAspect(), aChain.Default->ShadingAspect());
  EXPECT_EQ(aDrawer->WireAspect(), aDrawer->FreeBoundaryAspect());
  EXPECT_EQ(aDrawer->WireAspect(), aDrawer->UnFreeBoundaryAspect());
  EXPECT_EQ(aDrawer->UIsoAspect(), aDrawer->VIsoAspect());
  EXPECT_EQ(aDrawer->UIsoAspect()->Number(), aChain.Default->UIsoAspect()->Number());
  // the face boundary is inherited unless the node is a dynamic body
  EXPECT_FALSE(aDrawer->HasOwnFaceBoundaryAspect());
  aStyle.IsDynamic = true;
  EXPECT_TRUE(aChain.make(aStyle)->HasOwnFaceBoundaryAspect());
  // continuity comes from the default style's own value
  EXPECT_EQ(GeomAbs_G2, aDrawer->FaceBoundaryUpperContinuity());
}

TEST(CafShapeDrawer, SurfaceColourSources)
{
  struct Case
  {
    const char* Name;
    bool HasStyleColor;
    int Material; // 0 none, 1 common, 2 pbr
    bool ToShowMaterials;
    Quantity_Color Expected;
  };
  const Quantity_Color aStyleColor(0.2, 0.4, 0.6, Quantity_TOC_RGB);
  const Quantity_Color aMatColor(0.9, 0.1, 0.3, Quantity_TOC_RGB);
  const Quantity_Color aGray80(Quantity_NOC_GRAY80);
  DrawerChain aProbe;
  const Quantity_Color aLinkDiffuse = aProbe.Presentation->ShadingAspect()->Aspect()->FrontMaterial().DiffuseColor();
  const Case aCases[] = {
    {"style colour wins over material", true, 1, true, aStyleColor},
    {"common material base colour", false, 1, true, aMatColor},
    {"pbr material base colour", false, 2, true, aMatColor},
    {"neither: default shading colour", false, 0, true, aGray80},
    {"materials hidden: link diffuse", true, 1, false, aLinkDiffuse},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    DrawerChain aChain;
    aChain.Default->SetShowMaterials(aCase.ToShowMaterials);
    CafShapeStyle aStyle;
    if (aCase.HasStyleColor)
      aStyle.SetColorSurf(aStyleColor);
    if (aCase.Material == 1)
      aStyle.SetMaterial(commonMaterial(aMatColor));
    else if (aCase.Material == 2)
      aStyle.SetMaterial(pbrMaterial(aMatColor));
    aStyle.SetColorCurv(Quantity_Color(Quantity_NOC_RED));
    const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);
    expectColor(interiorOf(aDrawer), aCase.Expected, "interior");
    expectColor(aDrawer->PointAspect()->Aspect()->Color(), aCase.Expected, "point");
    expectColor(aDrawer->UIsoAspect()->Aspect()->Color(), aCase.Expected, "iso");
    // edges follow the style's curve colour whatever the material switch says
    expectColor(aDrawer->WireAspect()->Aspect()->Color(), Quantity_Color(Quantity_NOC_RED), "wire");
  }
}

TEST(CafShapeDrawer, DerivedColours)
{
  struct Case
  {
    const char* Name;
    Quantity_Color (*Function)(const Quantity_Color&);
    Quantity_Color Input;
    Quantity_Color Expected;
  };
  const Case aCases[] = {
    {"tint halfway to white", &CafShapeDrawer::SelectionTint, Quantity_Color(0.2, 0.4, 0.6, Quantity_TOC_RGB),
     Quantity_Color(0.6, 0.7, 0.8, Quantity_TOC_RGB)},
    {"tint of white darkens by 1/8", &CafShapeDrawer::SelectionTint, Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB),
     Quantity_Color(0.875, 0.875, 0.875, Quantity_TOC_RGB)},
    {"tint of black", &CafShapeDrawer::SelectionTint, Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_RGB),
     Quantity_Color(0.5, 0.5, 0.5, Quantity_TOC_RGB)},
    {"seen line 30 %", &CafShapeDrawer::SeenLineColor, Quantity_Color(1.0, 0.5, 0.0, Quantity_TOC_RGB),
     Quantity_Color(0.3, 0.15, 0.0, Quantity_TOC_RGB)},
    {"seen line of black lightens by 1/4", &CafShapeDrawer::SeenLineColor, Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_RGB),
     Quantity_Color(0.25, 0.25, 0.25, Quantity_TOC_RGB)},
    {"back face of white", &CafShapeDrawer::BackFaceColor, Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB),
     Quantity_Color(0.2140411, 0.2140411, 0.2140411, Quantity_TOC_RGB)},
    {"back face of dark keeps value", &CafShapeDrawer::BackFaceColor, Quantity_Color(0.01, 0.01, 0.01, Quantity_TOC_RGB),
     Quantity_Color(0.01, 0.01, 0.01, Quantity_TOC_RGB)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const Quantity_Color aResult = aCase.Function(aCase.Input);
    EXPECT_NEAR(aCase.Expected.Red(), aResult.Red(), 1.0e-5);
    EXPECT_NEAR(aCase.Expected.Green(), aResult.Green(), 1.0e-5);
    EXPECT_NEAR(aCase.Expected.Blue(), aResult.Blue(), 1.0e-5);
  }
}

TEST(CafShapeDrawer, SelectionTintsShadeAndEdges)
{
  DrawerChain aChain;
  CafShapeStyle aStyle;
  aStyle.SetColorSurf(Quantity_Color(Quantity_NOC_WHITE));
  aStyle.IsSelected = true;
  const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);
  EXPECT_TRUE(aDrawer->IsSelected());
  expectColor(interiorOf(aDrawer), Quantity_Color(0.875, 0.875, 0.875, Quantity_TOC_RGB), "selected white");
  expectColor(aDrawer->WireAspect()->Aspect()->Color(), Quantity_Color(0.875, 0.875, 0.875, Quantity_TOC_RGB), "edges");

  aDrawer->SetSelected(false);
  aDrawer->Update();
  expectColor(interiorOf(aDrawer), Quantity_Color(Quantity_NOC_WHITE), "unselected");
}

TEST(CafShapeDrawer, SurfaceAlphaAndBackFaces)
{
  DrawerChain aChain;
  aChain.Default->ShadingAspect()->Aspect()->SetDistinguish(Standard_True);
  CafShapeStyle aStyle;
  aStyle.SetColorSurf(Quantity_ColorRGBA(Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB), 0.25f));
  const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);
  const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = aDrawer->ShadingAspect()->Aspect();
  EXPECT_NEAR(0.75, anAspect->FrontMaterial().Transparency(), 1.0e-6);
  EXPECT_TRUE(anAspect->Distinguish());
  expectColor(anAspect->BackInteriorColor(), CafShapeDrawer::BackFaceColor(Quantity_Color(Quantity_NOC_WHITE)), "back");

  aChain.Default->SetShowMaterials(false);
  aDrawer->Update();
  EXPECT_EQ(0.0f, anAspect->FrontMaterial().Transparency());
}

TEST(CafShapeDrawer, RgbaTextureUnderAutoAlphaBlends)
{
  struct Case
  {
    const char* Name;
    const char* File;
    bool ToBlend;
    int ExpectedMode;
    float ExpectedTransparency;
  };
  const Case aCases[] = {
    {"rgba blended", "rgba8.png", true, CafShapeDrawer::TextureAlphaMode_Alpha, 0.0099999905f},
    {"rgb stays opaque", "rgb8.png", true, CafShapeDrawer::TextureAlphaMode_Opaque, 0.0f},
    {"switch off: not probed", "rgba8.png", false, CafShapeDrawer::TextureAlphaMode_Unknown, 0.0f},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    DrawerChain aChain;
    aChain.Default->SetShowTextures(true);
    aChain.Default->SetBlendRgbaTextures(aCase.ToBlend);
    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColorTexture = new Image_Texture(fixture(aCase.File));
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    aMat->SetPbrMaterial(aPbr);
    aMat->SetAlphaMode(Graphic3d_AlphaMode_BlendAuto);
    CafShapeStyle aStyle;
    aStyle.SetMaterial(aMat);
    const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);
    EXPECT_EQ(aCase.ExpectedMode, aDrawer->TextureAlphaMode());
    EXPECT_EQ(aCase.ExpectedTransparency, aDrawer->ShadingAspect()->Aspect()->FrontMaterial().Transparency());
    const quorvane::handle<Graphic3d_TextureSet>& aSet = aDrawer->ShadingAspect()->Aspect()->TextureSet();
    ASSERT_FALSE(aSet.IsNull());
    EXPECT_EQ(1, aSet->Size());
    EXPECT_TRUE(aDrawer->ShadingAspect()->Aspect()->ToMapTexture());
  }
}

TEST(CafShapeDrawer, TextureSetChannels)
{
  XCAFDoc_VisMaterialPBR aPbr;
  aPbr.BaseColorTexture = new Image_Texture(fixture("rgb8.png"));
  aPbr.NormalTexture = new Image_Texture(fixture("gray8.png"));
  aPbr.MetallicRoughnessTexture = new Image_Texture(fixture("rgba8.png"));
  quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
  aMat->SetPbrMaterial(aPbr);
  CafShapeStyle aStyle;
  aStyle.SetMaterial(aMat);

  DrawerChain aChain;
  const quorvane::handle<CafShapeDrawer> aHidden = aChain.make(aStyle);
  EXPECT_TRUE(aHidden->ShadingAspect()->Aspect()->TextureSet().IsNull());
  EXPECT_FALSE(aHidden->ShadingAspect()->Aspect()->ToMapTexture());

  aChain.Default->SetShowTextures(true);
  const quorvane::handle<CafShapeDrawer> anAll = aChain.make(aStyle);
  const quorvane::handle<Graphic3d_TextureSet>& aSet = anAll->ShadingAspect()->Aspect()->TextureSet();
  ASSERT_FALSE(aSet.IsNull());
  ASSERT_EQ(3, aSet->Size());
  EXPECT_EQ(Graphic3d_TextureUnit_BaseColor, aSet->Value(0)->GetParams()->TextureUnit());
  EXPECT_EQ(Graphic3d_TextureUnit_Normal, aSet->Value(1)->GetParams()->TextureUnit());
  EXPECT_EQ(Graphic3d_TextureUnit_MetallicRoughness, aSet->Value(2)->GetParams()->TextureUnit());

  struct Case
  {
    const char* Name;
    MeshData_TextureMapProperty::Filter Filter;
    bool HasTexture;
    Graphic3d_TextureUnit Unit;
  };
  const Case aCases[] = {
    {"normal map on its unit", MeshData_TextureMapProperty::Filter_Normal, true, Graphic3d_TextureUnit_Normal},
    {"normal map as colour", MeshData_TextureMapProperty::Filter_NormalRGB, true, Graphic3d_TextureUnit_BaseColor},
    {"metal-roughness as colour", MeshData_TextureMapProperty::Filter_MetalRoughnessRGB, true, Graphic3d_TextureUnit_BaseColor},
    {"missing emissive", MeshData_TextureMapProperty::Filter_Emissive, false, Graphic3d_TextureUnit_BaseColor},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_TextureMapProperty> aChannel = new MeshData_TextureMapProperty(aCase.Filter);
    aChain.Default->SetDisplayedProperty(aChannel);
    const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(aStyle);
    const quorvane::handle<Graphic3d_TextureSet>& aChannelSet = aDrawer->ShadingAspect()->Aspect()->TextureSet();
    ASSERT_EQ(aCase.HasTexture, !aChannelSet.IsNull());
    if (aCase.HasTexture)
    {
      ASSERT_EQ(1, aChannelSet->Size());
      EXPECT_EQ(aCase.Unit, aChannelSet->First()->GetParams()->TextureUnit());
    }
    // a texture channel is no quantity: no plastic override
    EXPECT_NE(Graphic3d_NameOfMaterial_Plastified, aDrawer->ShadingAspect()->Aspect()->FrontMaterial().RequestedName());
  }
}

TEST(CafShapeDrawer, QuantityShowsWhitePlasticAndColourScale)
{
  DrawerChain aChain;
  quorvane::handle<MeshData_ScalarProperty> aQuantity =
    new MeshData_ScalarProperty("pressure", MeshData_Property::MappingType_Nodal, 16);
  aChain.Default->SetDisplayedProperty(aQuantity);

  CafShapeStyle aPlain;
  aPlain.SetColorSurf(Quantity_Color(Quantity_NOC_RED));
  CafShapeStyle aWithMesh = aPlain;
  aWithMesh.MeshId = 3;
  for (const CafShapeStyle* aStyle : {&aPlain, &aWithMesh})
  {
    const quorvane::handle<CafShapeDrawer> aDrawer = aChain.make(*aStyle);
    const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = aDrawer->ShadingAspect()->Aspect();
    expectColor(anAspect->InteriorColor(), Quantity_Color(Quantity_NOC_WHITE), "white shade");
    EXPECT_EQ(Graphic3d_NameOfMaterial_Plastified, anAspect->FrontMaterial().RequestedName());
    expectColor(anAspect->FrontMaterial().DiffuseColor(), Quantity_Color(0.7, 0.7, 0.7, Quantity_TOC_RGB), "diffuse");
    expectColor(anAspect->FrontMaterial().SpecularColor(), Quantity_Color(Quantity_NOC_BLACK), "specular");
    const bool hasScale = aStyle->MeshId != 0;
    ASSERT_EQ(hasScale, !anAspect->TextureSet().IsNull());
    if (hasScale)
    {
      EXPECT_EQ(1, anAspect->TextureSet()->Size());
    }
  }
}

TEST(CafShapeDrawer, MixedPbrShadingModel)
{
  struct Case
  {
    const char* Name;
    Graphic3d_TypeOfShadingModel DefaultModel;
    bool HasPbr;
    Graphic3d_TypeOfShadingModel Expected;
  };
  const Case aCases[] = {
    {"facet with pbr", Graphic3d_TOSM_FACET, true, Graphic3d_TOSM_PBR_FACET},
    {"phong with pbr", Graphic3d_TOSM_FRAGMENT, true, Graphic3d_TOSM_PBR},
    {"facet without pbr", Graphic3d_TOSM_PBR_FACET, false, Graphic3d_TOSM_FACET},
    {"vertex without pbr", Graphic3d_TOSM_VERTEX, false, Graphic3d_TOSM_FRAGMENT},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    DrawerChain aChain;
    aChain.Default->SetPbrShadingMode(3);
    aChain.Default->ShadingAspect()->Aspect()->SetShadingModel(aCase.DefaultModel);
    CafShapeStyle aStyle;
    aStyle.SetMaterial(aCase.HasPbr ? pbrMaterial(Quantity_Color(Quantity_NOC_RED))
                                    : commonMaterial(Quantity_Color(Quantity_NOC_RED)));
    EXPECT_EQ(aCase.Expected, aChain.make(aStyle)->ShadingAspect()->Aspect()->ShadingModel());
  }
  // outside the mixed mode the default model is taken as it is
  DrawerChain aChain;
  aChain.Default->ShadingAspect()->Aspect()->SetShadingModel(Graphic3d_TOSM_VERTEX);
  EXPECT_EQ(Graphic3d_TOSM_VERTEX, aChain.make(CafShapeStyle())->ShadingAspect()->Aspect()->ShadingModel());
}
