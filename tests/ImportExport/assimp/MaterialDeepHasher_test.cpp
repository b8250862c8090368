#include <assimp/MaterialDeepHasher.h>

#include <NCollection_Buffer.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
  quorvane::handle<Image_Texture> bufferTexture(const char* theId, const Standard_Byte theByte)
  {
    quorvane::handle<NCollection_Buffer> aBuf = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), 4);
    memset(aBuf->ChangeData(), theByte, 4);
    return new Image_Texture(aBuf, theId);
  }
}

TEST(MaterialDeepHasher, PbrFieldTable)
{
  const double anEps = Quantity_Color::Epsilon();
  const struct
  {
    const char* Name;
    std::function<void(XCAFDoc_VisMaterialPBR&)> Change;
    bool IsEqual;
  } THE_ROWS[] = {
    { "identical", [](XCAFDoc_VisMaterialPBR&) {}, true },
    { "base colour within eps/2",
      [&](XCAFDoc_VisMaterialPBR& theMat) {
        theMat.BaseColor = Quantity_ColorRGBA(0.5f, 0.5f, float(0.5 + anEps / 2), 1.0f);
      },
      true },
    { "base colour 2 eps off",
      [&](XCAFDoc_VisMaterialPBR& theMat) {
        theMat.BaseColor = Quantity_ColorRGBA(0.5f, 0.5f, float(0.5 + 2 * anEps), 1.0f);
      },
      false },
    { "alpha 2 eps off",
      [&](XCAFDoc_VisMaterialPBR& theMat) {
        theMat.BaseColor = Quantity_ColorRGBA(0.5f, 0.5f, 0.5f, float(1.0 - 2 * anEps));
      },
      false },
    { "refraction index", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.RefractionIndex = 1.6f; }, false },
    { "metallic", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.Metallic = 0.25f; }, false },
    { "roughness", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.Roughness = 0.25f; }, false },
    { "emissive z", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.EmissiveFactor.z() = 0.5f; }, false },
    { "one texture null", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.OcclusionTexture.Nullify(); }, false },
    { "same path, other object",
      [](XCAFDoc_VisMaterialPBR& theMat) { theMat.NormalTexture = new Image_Texture("/tmp/normal.png"); },
      true },
    { "same id, other bytes",
      [](XCAFDoc_VisMaterialPBR& theMat) { theMat.EmissiveTexture = bufferTexture("emis", 9); },
      true },
    { "other path", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.BaseColorTexture = new Image_Texture("/tmp/b.png"); },
      false },
    { "undefined vs defined", [](XCAFDoc_VisMaterialPBR& theMat) { theMat.IsDefined = false; }, false },
  };

  XCAFDoc_VisMaterialPBR aRef;
  aRef.BaseColor = Quantity_ColorRGBA(0.5f, 0.5f, 0.5f, 1.0f);
  aRef.BaseColorTexture = new Image_Texture("/tmp/a.png");
  aRef.NormalTexture = new Image_Texture("/tmp/normal.png");
  aRef.OcclusionTexture = new Image_Texture("/tmp/occ.png");
  aRef.EmissiveTexture = bufferTexture("emis", 1);
  for (const auto& aRow : THE_ROWS)
  {
    XCAFDoc_VisMaterialPBR anOther = aRef;
    aRow.Change(anOther);
    EXPECT_EQ(aRow.IsEqual, MaterialDeepHasher::AreDeepEqual(aRef, anOther)) << aRow.Name;
    EXPECT_EQ(aRow.IsEqual, MaterialDeepHasher::AreDeepEqual(anOther, aRef)) << aRow.Name;
  }
}

TEST(MaterialDeepHasher, UndefinedPartsAreEqualWhateverTheyHold)
{
  XCAFDoc_VisMaterialPBR aPbr1, aPbr2;
  aPbr1.IsDefined = aPbr2.IsDefined = false;
  aPbr1.BaseColorTexture = new Image_Texture("/tmp/x.png");
  aPbr2.BaseColorTexture = new Image_Texture("/tmp/y.png");
  aPbr2.Metallic = 1.0f;
  EXPECT_TRUE(MaterialDeepHasher::AreDeepEqual(aPbr1, aPbr2));

  XCAFDoc_VisMaterialCommon aCom1, aCom2;
  aCom1.IsDefined = aCom2.IsDefined = false;
  aCom2.DiffuseColor = Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB);
  EXPECT_TRUE(MaterialDeepHasher::AreDeepEqual(aCom1, aCom2));
}

TEST(MaterialDeepHasher, CommonFieldTable)
{
  const double anEps = Quantity_Color::Epsilon();
  const struct
  {
    const char* Name;
    std::function<void(XCAFDoc_VisMaterialCommon&)> Change;
    bool IsEqual;
  } THE_ROWS[] = {
    { "identical", [](XCAFDoc_VisMaterialCommon&) {}, true },
    { "diffuse within eps/2",
      [&](XCAFDoc_VisMaterialCommon& theMat) {
        theMat.DiffuseColor = Quantity_Color(0.5, 0.5, 0.5 + anEps / 2, Quantity_TOC_RGB);
      },
      true },
    { "ambient 2 eps off",
      [&](XCAFDoc_VisMaterialCommon& theMat) {
        theMat.AmbientColor = Quantity_Color(0.1 + 2 * anEps, 0.1, 0.1, Quantity_TOC_RGB);
      },
      false },
    { "specular", [](XCAFDoc_VisMaterialCommon& theMat) { theMat.SpecularColor = Quantity_Color(Quantity_NOC_RED); },
      false },
    { "emissive", [](XCAFDoc_VisMaterialCommon& theMat) { theMat.EmissiveColor = Quantity_Color(Quantity_NOC_RED); },
      false },
    { "shininess", [](XCAFDoc_VisMaterialCommon& theMat) { theMat.Shininess = 0.5f; }, false },
    { "transparency", [](XCAFDoc_VisMaterialCommon& theMat) { theMat.Transparency = 0.5f; }, false },
    { "texture vs none", [](XCAFDoc_VisMaterialCommon& theMat) { theMat.DiffuseTexture = new Image_Texture("/t.png"); },
      false },
  };
  XCAFDoc_VisMaterialCommon aRef;
  aRef.DiffuseColor = Quantity_Color(0.5, 0.5, 0.5, Quantity_TOC_RGB);
  for (const auto& aRow : THE_ROWS)
  {
    XCAFDoc_VisMaterialCommon anOther = aRef;
    aRow.Change(anOther);
    EXPECT_EQ(aRow.IsEqual, MaterialDeepHasher::AreDeepEqual(aRef, anOther)) << aRow.Name;
  }
}

TEST(MaterialDeepHasher, NanMatchesOnlyTheSameObject)
{
  XCAFDoc_VisMaterialCommon aCom1, aCom2;
  aCom1.Shininess = aCom2.Shininess = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(MaterialDeepHasher::AreDeepEqual(aCom1, aCom1));
  EXPECT_FALSE(MaterialDeepHasher::AreDeepEqual(aCom1, aCom2));

  XCAFDoc_VisMaterialPBR aPbr1, aPbr2;
  aPbr1.Roughness = aPbr2.Roughness = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(MaterialDeepHasher::AreDeepEqual(aPbr1, aPbr1));
  EXPECT_FALSE(MaterialDeepHasher::AreDeepEqual(aPbr1, aPbr2));
}

TEST(MaterialDeepHasher, ContentEqualityOfWholeMaterials)
{
  const auto make = [](const Quantity_Color& theDiffuse) {
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    XCAFDoc_VisMaterialCommon aCom;
    aCom.DiffuseColor = theDiffuse;
    aMat->SetCommonMaterial(aCom);
    return aMat;
  };
  const quorvane::handle<XCAFDoc_VisMaterial> aMat1 = make(Quantity_Color(Quantity_NOC_GRAY));
  const quorvane::handle<XCAFDoc_VisMaterial> aMat2 = make(Quantity_Color(Quantity_NOC_GRAY));
  EXPECT_TRUE(MaterialDeepHasher::AreContentEqual(aMat1, aMat2));
  aMat2->SetRawName(new TCollection_HAsciiString("named")); // names are the caller's rule
  EXPECT_TRUE(MaterialDeepHasher::AreContentEqual(aMat1, aMat2));

  aMat2->SetDoubleSided(!aMat1->IsDoubleSided());
  EXPECT_FALSE(MaterialDeepHasher::AreContentEqual(aMat1, aMat2));
  aMat2->SetDoubleSided(aMat1->IsDoubleSided());
  aMat2->SetAlphaMode(Graphic3d_AlphaMode_Mask, 0.25f);
  EXPECT_FALSE(MaterialDeepHasher::AreContentEqual(aMat1, aMat2));

  EXPECT_FALSE(MaterialDeepHasher::AreContentEqual(aMat1, make(Quantity_Color(Quantity_NOC_RED))));
  EXPECT_FALSE(MaterialDeepHasher::AreContentEqual(aMat1, quorvane::handle<XCAFDoc_VisMaterial>()));
}
