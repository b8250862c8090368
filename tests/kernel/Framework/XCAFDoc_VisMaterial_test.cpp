#include "XCAF_TestTools.hxx"

#include <Graphic3d_MaterialAspect.hxx>
#include <TDataStd_TreeNode.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

using namespace XCAF_TestTools;

namespace
{
  XCAFDoc_VisMaterialPBR pbrOf(const Quantity_ColorRGBA& theBase, const float theMetallic, const float theRoughness)
  {
    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColor = theBase;
    aPbr.Metallic = theMetallic;
    aPbr.Roughness = theRoughness;
    aPbr.EmissiveFactor = Graphic3d_Vec3(2.0f, 0.5f, 0.0f);
    aPbr.BaseColorTexture = new Image_Texture(TCollection_AsciiString("base.png"));
    return aPbr;
  }

  void expectColor(const Quantity_Color& theActual, const double theR, const double theG, const double theB)
  {
    EXPECT_NEAR(theActual.Red(), theR, 1e-6);
    EXPECT_NEAR(theActual.Green(), theG, 1e-6);
    EXPECT_NEAR(theActual.Blue(), theB, 1e-6);
  }
}

TEST(XCAFDoc_VisMaterial, EmptyMaterialConvertsToUndefinedParts)
{
  const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
  EXPECT_TRUE(aMaterial->IsEmpty());
  EXPECT_FALSE(aMaterial->ConvertToCommonMaterial().IsDefined);
  EXPECT_FALSE(aMaterial->ConvertToPbrMaterial().IsDefined);
  EXPECT_EQ(aMaterial->BaseColor(), Quantity_ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(aMaterial->AlphaMode(), Graphic3d_AlphaMode_BlendAuto);
  EXPECT_TRUE(aMaterial->IsDoubleSided());

  Graphic3d_MaterialAspect anAspect(Graphic3d_NameOfMaterial_Silver);
  aMaterial->FillMaterialAspect(anAspect);
  EXPECT_EQ(anAspect.Name(), Graphic3d_NameOfMaterial_Silver) << "an empty material changes nothing";
}

TEST(XCAFDoc_VisMaterial, MetallicRoughnessToCommon)
{
  struct Case
  {
    const char* Name;
    float Metallic;
    double SpecularR, SpecularG, SpecularB;
  };
  // Specular is the reflectance at normal incidence: 0.04 for a dielectric,
  // the base colour for a metal, a mix between.
  const Case THE_CASES[] = {
    {"dielectric", 0.0f, 0.04, 0.04, 0.04},
    {"metal", 1.0f, 0.8, 0.2, 0.1},
    {"half metal", 0.5f, 0.42, 0.12, 0.07},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
    const XCAFDoc_VisMaterialPBR aPbr = pbrOf(Quantity_ColorRGBA(0.8f, 0.2f, 0.1f, 0.25f), aCase.Metallic, 0.3f);
    aMaterial->SetPbrMaterial(aPbr);
    const XCAFDoc_VisMaterialCommon aCommon = aMaterial->ConvertToCommonMaterial();
    ASSERT_TRUE(aCommon.IsDefined);
    expectColor(aCommon.DiffuseColor, 0.8, 0.2, 0.1);
    expectColor(aCommon.SpecularColor, aCase.SpecularR, aCase.SpecularG, aCase.SpecularB);
    expectColor(aCommon.EmissiveColor, 1.0, 0.5, 0.0);
    EXPECT_NEAR(aCommon.Transparency, 0.75f, 1e-6);
    EXPECT_NEAR(aCommon.Shininess, 0.7f, 1e-6);
    EXPECT_EQ(aCommon.DiffuseTexture, aPbr.BaseColorTexture);
    EXPECT_TRUE(aMaterial->ConvertToPbrMaterial().IsEqual(aPbr)) << "the defined part is returned as it is";
    EXPECT_EQ(aMaterial->BaseColor(), aPbr.BaseColor);
  }
}

TEST(XCAFDoc_VisMaterial, CommonToMetallicRoughness)
{
  struct Case
  {
    const char* Name;
    double Specular;
    float Shininess;
    float Metallic;
  };
  const Case THE_CASES[] = {
    {"plastic", 0.04, 0.5f, 0.0f},
    {"mirror-like metal", 1.0, 1.0f, 1.0f},
    {"no highlight", 0.0, 0.9f, 0.0f},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.DiffuseColor = Quantity_Color(0.1, 0.6, 0.3, Quantity_TOC_RGB);
    aCommon.SpecularColor = Quantity_Color(aCase.Specular, aCase.Specular, aCase.Specular, Quantity_TOC_RGB);
    aCommon.EmissiveColor = Quantity_Color(0.2, 0.0, 0.0, Quantity_TOC_RGB);
    aCommon.Shininess = aCase.Shininess;
    aCommon.Transparency = 0.4f;
    const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
    aMaterial->SetCommonMaterial(aCommon);

    const XCAFDoc_VisMaterialPBR aPbr = aMaterial->ConvertToPbrMaterial();
    ASSERT_TRUE(aPbr.IsDefined);
    expectColor(aPbr.BaseColor.GetRGB(), 0.1, 0.6, 0.3);
    EXPECT_NEAR(aPbr.BaseColor.Alpha(), 0.6f, 1e-6);
    EXPECT_NEAR(aPbr.Metallic, aCase.Metallic, 1e-6);
    EXPECT_FLOAT_EQ(aPbr.Roughness, Graphic3d_PBRMaterial::RoughnessFromSpecular(aCommon.SpecularColor, aCommon.Shininess));
    EXPECT_NEAR(aPbr.EmissiveFactor.r(), 0.2f, 1e-6);
    EXPECT_NEAR(aMaterial->BaseColor().Alpha(), 0.6f, 1e-6);
  }
}

TEST(XCAFDoc_VisMaterial, ConversionRoundTripKeepsColourAlphaAndMetalness)
{
  // A metal's specular is its base colour, so its metalness comes back from
  // the brightest component of that colour.
  for (const float aMetallic : {0.0f, 1.0f})
  {
    const quorvane::handle<XCAFDoc_VisMaterial> aSource = new XCAFDoc_VisMaterial();
    aSource->SetPbrMaterial(pbrOf(Quantity_ColorRGBA(0.9f, 0.5f, 0.2f, 0.5f), aMetallic, 0.4f));
    const quorvane::handle<XCAFDoc_VisMaterial> aCommonOnly = new XCAFDoc_VisMaterial();
    aCommonOnly->SetCommonMaterial(aSource->ConvertToCommonMaterial());
    const XCAFDoc_VisMaterialPBR aBack = aCommonOnly->ConvertToPbrMaterial();
    EXPECT_TRUE(aBack.BaseColor.IsEqual(aSource->PbrMaterial().BaseColor));
    const float anExpected = aMetallic == 0.0f ? 0.0f : Graphic3d_PBRMaterial::MetallicFromSpecular(Quantity_Color(0.9, 0.5, 0.2, Quantity_TOC_RGB));
    EXPECT_NEAR(aBack.Metallic, anExpected, 1e-6);
    EXPECT_EQ(aBack.Metallic > 0.5f, aMetallic > 0.5f);
    EXPECT_EQ(aBack.BaseColorTexture, aSource->PbrMaterial().BaseColorTexture);
  }
}

TEST(XCAFDoc_VisMaterial, FillMaterialAspectFromEitherPart)
{
  const quorvane::handle<XCAFDoc_VisMaterial> aPbrOnly = new XCAFDoc_VisMaterial();
  aPbrOnly->SetPbrMaterial(pbrOf(Quantity_ColorRGBA(0.2f, 0.4f, 0.6f, 0.8f), 1.0f, 0.5f));
  Graphic3d_MaterialAspect anAspect;
  aPbrOnly->FillMaterialAspect(anAspect);
  EXPECT_EQ(anAspect.Name(), Graphic3d_NameOfMaterial_UserDefined);
  expectColor(anAspect.DiffuseColor(), 0.2, 0.4, 0.6);
  EXPECT_NEAR(anAspect.Transparency(), 0.2f, 1e-6);
  EXPECT_NEAR(anAspect.PBRMaterial().Metallic(), 1.0f, 1e-6);
  EXPECT_NEAR(anAspect.PBRMaterial().Alpha(), 0.8f, 1e-6);

  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.AmbientColor = Quantity_Color(0.3, 0.3, 0.3, Quantity_TOC_RGB);
  aCommon.Shininess = 0.25f;
  const quorvane::handle<XCAFDoc_VisMaterial> aCommonOnly = new XCAFDoc_VisMaterial();
  aCommonOnly->SetCommonMaterial(aCommon);
  aCommonOnly->FillMaterialAspect(anAspect);
  expectColor(anAspect.AmbientColor(), 0.3, 0.3, 0.3);
  EXPECT_NEAR(anAspect.Shininess(), 0.25f, 1e-6);
  EXPECT_NEAR(anAspect.PBRMaterial().Metallic(), Graphic3d_PBRMaterial::MetallicFromSpecular(aCommon.SpecularColor), 1e-6);
}

TEST(XCAFDoc_VisMaterial, EqualityIgnoresTheRawName)
{
  const auto makeMaterial = [](const char* theName) {
    quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
    aMaterial->SetPbrMaterial(pbrOf(Quantity_ColorRGBA(0.5f, 0.5f, 0.5f, 1.0f), 0.0f, 0.5f));
    aMaterial->SetRawName(new TCollection_HAsciiString(theName));
    return aMaterial;
  };
  const quorvane::handle<XCAFDoc_VisMaterial> aFirst = makeMaterial("first"), aSecond = makeMaterial("second");
  EXPECT_TRUE(aFirst->IsEqual(aSecond));
  aSecond->SetAlphaMode(Graphic3d_AlphaMode_Mask, 0.3f);
  EXPECT_FALSE(aFirst->IsEqual(aSecond));
  aSecond->SetAlphaMode(aFirst->AlphaMode(), aFirst->AlphaCutOff());
  aSecond->SetDoubleSided(false);
  EXPECT_FALSE(aFirst->IsEqual(aSecond));
  aSecond->SetDoubleSided(true);
  XCAFDoc_VisMaterialCommon aCommon;
  aSecond->SetCommonMaterial(aCommon);
  EXPECT_FALSE(aFirst->IsEqual(aSecond)) << "one more part defined";
  EXPECT_FALSE(aFirst->IsEqual(quorvane::handle<XCAFDoc_VisMaterial>()));
}

TEST(XCAFDoc_VisMaterialTool, ShapesReferToMaterials)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_VisMaterialTool> aTool = XCAFDoc_DocumentTool::VisMaterialTool(aDocument->Main());
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
  const TDF_Label aFirst = aShapes->AddShape(MakeSolid()), aSecond = aShapes->AddShape(MakeSolid());

  quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
  const TDF_Label aMaterialLabel = aTool->AddMaterial(aMaterial, "Steel");
  EXPECT_EQ(NameOf(aMaterialLabel), "Steel");
  EXPECT_EQ(XCAFDoc_VisMaterialTool::GetMaterial(aMaterialLabel), aMaterial) << "the attribute itself is put on the label";
  const TDF_Label aCopyLabel = aTool->AddMaterial(aMaterial, "");
  EXPECT_NE(XCAFDoc_VisMaterialTool::GetMaterial(aCopyLabel), aMaterial) << "a material on a label is copied";
  EXPECT_TRUE(XCAFDoc_VisMaterialTool::GetMaterial(aCopyLabel)->IsEqual(aMaterial));

  aTool->SetShapeMaterial(aFirst, aMaterialLabel);
  aTool->SetShapeMaterial(aSecond, aMaterialLabel);
  EXPECT_EQ(XCAFDoc_VisMaterialTool::GetShapeMaterial(aFirst), aMaterial);
  TDF_Label aFound;
  ASSERT_TRUE(XCAFDoc_VisMaterialTool::GetShapeMaterial(aSecond, aFound));
  EXPECT_EQ(aFound, aMaterialLabel);

  // The material's tree node lists its users.
  quorvane::handle<TDataStd_TreeNode> aNode;
  ASSERT_TRUE(aMaterialLabel.FindAttribute(XCAFDoc::VisMaterialRefGUID(), aNode));
  EXPECT_EQ(aNode->NbChildren(), 2);

  EXPECT_TRUE(aTool->UnSetShapeMaterial(aFirst));
  EXPECT_FALSE(aTool->UnSetShapeMaterial(aFirst));
  EXPECT_TRUE(XCAFDoc_VisMaterialTool::GetShapeMaterial(aFirst).IsNull());
  EXPECT_EQ(aNode->NbChildren(), 1);

  aTool->RemoveMaterial(aMaterialLabel);
  EXPECT_FALSE(aTool->IsSetShapeMaterial(aSecond)) << "removing a material unlinks its users";
  TDF_LabelSequence aMaterials;
  aTool->GetMaterials(aMaterials);
  ASSERT_EQ(aMaterials.Length(), 1);
  EXPECT_EQ(aMaterials(1), aCopyLabel);
}

TEST(XCAFDoc_VisMaterialTool, MaterialChangesAreUndone)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  aDocument->SetUndoLimit(5);
  const quorvane::handle<XCAFDoc_VisMaterialTool> aTool = XCAFDoc_DocumentTool::VisMaterialTool(aDocument->Main());
  const TDF_Label aLabel = aTool->AddMaterial("m");
  const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetMaterial(aLabel);

  aDocument->OpenCommand();
  aMaterial->SetPbrMaterial(pbrOf(Quantity_ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0.1f));
  aMaterial->SetDoubleSided(false);
  aDocument->CommitCommand();
  EXPECT_TRUE(aMaterial->HasPbrMaterial());

  ASSERT_TRUE(aDocument->Undo());
  EXPECT_FALSE(aMaterial->HasPbrMaterial());
  EXPECT_TRUE(aMaterial->IsDoubleSided());
  ASSERT_TRUE(aDocument->Redo());
  EXPECT_TRUE(aMaterial->HasPbrMaterial());
  EXPECT_FALSE(aMaterial->IsDoubleSided());
}
