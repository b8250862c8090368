#include "Service_TestTools.hxx"
#include "../Foundation/NCollection_TestTools.hxx"

#include <Graphic3d_Texture1D.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Graphic3d_TextureSet.hxx>

#include <functional>
#include <set>

using namespace ServiceTest;

TEST(Graphic3d_TextureParams, DefaultsAndSamplerRevision)
{
  const quorvane::handle<Graphic3d_TextureParams> aParams = new Graphic3d_TextureParams();
  EXPECT_EQ(Graphic3d_TextureUnit_BaseColor, aParams->TextureUnit());
  EXPECT_FALSE(aParams->IsModulate());
  EXPECT_FALSE(aParams->IsRepeat());
  EXPECT_EQ(Graphic3d_TOTF_NEAREST, aParams->Filter());
  EXPECT_EQ(Graphic3d_LOTA_OFF, aParams->AnisoFilter());
  EXPECT_TRUE(aParams->Scale() == Graphic3d_Vec2(1.0f, 1.0f));
  EXPECT_TRUE(aParams->Translation() == Graphic3d_Vec2(0.0f, 0.0f));
  EXPECT_EQ(0.0f, aParams->Rotation());
  EXPECT_EQ(Graphic3d_TOTM_OBJECT, aParams->GenMode());

  // Sampling changes bump the revision once per real change; other settings leave it.
  struct Change
  {
    const char* Name;
    std::function<void(Graphic3d_TextureParams&)> Apply;
    unsigned int Bump;
  };
  const Change THE_CHANGES[] = {
    { "Repeat",         [](Graphic3d_TextureParams& theParams) { theParams.SetRepeat(true); },                       1 },
    { "RepeatAgain",    [](Graphic3d_TextureParams& theParams) { theParams.SetRepeat(true); },                       0 },
    { "Filter",         [](Graphic3d_TextureParams& theParams) { theParams.SetFilter(Graphic3d_TOTF_TRILINEAR); },   1 },
    { "Aniso",          [](Graphic3d_TextureParams& theParams) { theParams.SetAnisoFilter(Graphic3d_LOTA_QUALITY); }, 1 },
    { "Levels",         [](Graphic3d_TextureParams& theParams) { theParams.SetLevelsRange(2, 5); },                  1 },
    { "LevelsAgain",    [](Graphic3d_TextureParams& theParams) { theParams.SetLevelsRange(2, 5); },                  0 },
    { "Modulate",       [](Graphic3d_TextureParams& theParams) { theParams.SetModulate(true); },                     0 },
    { "Scale",          [](Graphic3d_TextureParams& theParams) { theParams.SetScale(Graphic3d_Vec2(1.0f, -1.0f)); },  0 },
    { "Translation",    [](Graphic3d_TextureParams& theParams) { theParams.SetTranslation(Graphic3d_Vec2(0.0f, -1.0f)); }, 0 },
    { "Unit",           [](Graphic3d_TextureParams& theParams) { theParams.SetTextureUnit(Graphic3d_TextureUnit_Normal); }, 0 },
  };
  for (const Change& aChange : THE_CHANGES)
  {
    const unsigned int aBefore = aParams->SamplerRevision();
    aChange.Apply(*aParams);
    EXPECT_EQ(aBefore + aChange.Bump, aParams->SamplerRevision()) << aChange.Name;
  }
  EXPECT_EQ(2, aParams->BaseLevel());
  EXPECT_EQ(5, aParams->MaxLevel());
  aParams->SetLevelsRange(-3, -7);
  EXPECT_EQ(0, aParams->BaseLevel());
  EXPECT_EQ(0, aParams->MaxLevel());
  EXPECT_EQ(3, int(Graphic3d_TextureUnit_Normal));
  EXPECT_EQ(4, int(Graphic3d_TextureUnit_MetallicRoughness));
}

TEST(Graphic3d_Texture2D, ImageSources)
{
  // From an image: the image is handed out as it is, with its row order.
  quorvane::handle<Image_PixMap> aPixMap = new Image_PixMap();
  ASSERT_TRUE(aPixMap->InitZero(Image_Format_RGBA, 4, 2));
  aPixMap->SetTopDown(false);
  const quorvane::handle<Graphic3d_Texture2D> aFromImage = new Graphic3d_Texture2D(aPixMap);
  EXPECT_TRUE(aFromImage->IsDone());
  EXPECT_EQ(aPixMap, aFromImage->GetImage());
  EXPECT_FALSE(aFromImage->IsTopDown());
  EXPECT_EQ(Graphic3d_TypeOfTexture_2D, aFromImage->Type());
  EXPECT_TRUE(aFromImage->IsColorMap());

  // From a file: decoded on each request.
  const std::string aFixture = FixturePath("rgb8.png");
  const quorvane::handle<Graphic3d_Texture2D> aFromFile = new Graphic3d_Texture2D(aFixture.c_str());
  EXPECT_TRUE(aFromFile->IsDone());
  EXPECT_TRUE(aFromFile->IsTopDown());
  TCollection_AsciiString aPath;
  aFromFile->Path().SystemName(aPath);
  EXPECT_EQ(TCollection_AsciiString(aFixture.c_str()), aPath);
  const quorvane::handle<Image_PixMap> aDecoded = aFromFile->GetImage();
  ASSERT_FALSE(aDecoded.IsNull());
  EXPECT_EQ(0, MaxPixelError(*aDecoded, Pattern, false));
  EXPECT_NE(aDecoded, aFromFile->GetImage());

  // Nothing to show: not done, no image, a message only for an unreadable file.
  MessageCatcher aCatcher;
  const quorvane::handle<Graphic3d_Texture2D> aMissing = new Graphic3d_Texture2D("/no/such/picture.png");
  EXPECT_FALSE(aMissing->IsDone());
  EXPECT_TRUE(aMissing->GetImage().IsNull());
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "unable to open image file"));
  const quorvane::handle<Graphic3d_Texture2D> anEmptyName = new Graphic3d_Texture2D(TCollection_AsciiString());
  EXPECT_FALSE(anEmptyName->IsDone());
  EXPECT_TRUE(anEmptyName->GetImage().IsNull());
  const quorvane::handle<Graphic3d_Texture2D> anEmptyImage = new Graphic3d_Texture2D(new Image_PixMap());
  EXPECT_FALSE(anEmptyImage->IsDone());
}

TEST(Graphic3d_Texture2D, IdentityRevisionAndFlags)
{
  std::set<std::string> anIds;
  for (int anIndex = 0; anIndex < 5; ++anIndex)
    anIds.insert(quorvane::handle<Graphic3d_Texture2D>(new Graphic3d_Texture2D("same.png"))->GetId().ToCString());
  EXPECT_EQ(5u, anIds.size()); // every texture object its own upload

  const quorvane::handle<Graphic3d_Texture2D> aTexture = new Graphic3d_Texture2D("a.png");
  const Standard_Size aRevision = aTexture->Revision();
  aTexture->UpdateRevision();
  EXPECT_EQ(aRevision + 1, aTexture->Revision());
  aTexture->SetColorMap(false);
  EXPECT_FALSE(aTexture->IsColorMap());
  aTexture->SetMipmapsGeneration(true);
  EXPECT_TRUE(aTexture->HasMipmaps());
}

TEST(Graphic3d_TextureMap, ShortcutsAndManualDefaults)
{
  const quorvane::handle<Graphic3d_Texture2D> aPlain = new Graphic3d_Texture2D("a.png");
  EXPECT_FALSE(aPlain->IsModulate());
  EXPECT_FALSE(aPlain->IsRepeat());
  EXPECT_FALSE(aPlain->IsSmoothed());
  aPlain->EnableModulate();
  aPlain->EnableRepeat();
  aPlain->EnableSmooth();
  EXPECT_TRUE(aPlain->GetParams()->IsModulate());
  EXPECT_TRUE(aPlain->GetParams()->IsRepeat());
  EXPECT_EQ(Graphic3d_TOTF_BILINEAR, aPlain->GetParams()->Filter());
  aPlain->GetParams()->SetFilter(Graphic3d_TOTF_TRILINEAR);
  aPlain->EnableSmooth(); // trilinear is already smooth
  EXPECT_EQ(Graphic3d_TOTF_TRILINEAR, aPlain->GetParams()->Filter());
  aPlain->DisableSmooth();
  aPlain->DisableRepeat();
  aPlain->DisableModulate();
  EXPECT_FALSE(aPlain->IsSmoothed());
  EXPECT_FALSE(aPlain->IsRepeat());
  EXPECT_FALSE(aPlain->IsModulate());
  aPlain->SetAnisoFilter(Graphic3d_LOTA_MIDDLE);
  EXPECT_EQ(Graphic3d_LOTA_MIDDLE, aPlain->AnisoFilter());

  const quorvane::handle<Graphic3d_Texture2Dmanual> aManual = new Graphic3d_Texture2Dmanual("b.png");
  EXPECT_TRUE(aManual->IsModulate());
  EXPECT_TRUE(aManual->IsRepeat());
  EXPECT_TRUE(aManual->IsSmoothed());
  EXPECT_EQ(Graphic3d_TOTM_MANUAL, aManual->GetParams()->GenMode());
  EXPECT_TRUE(aManual->IsKind(QRV_TYPE(Graphic3d_TextureMap)));
}

namespace
{
  //! A texture that decodes nothing itself: what the document's texture does.
  class CountingTexture : public Graphic3d_Texture2Dmanual
  {
  public:
    CountingTexture() : Graphic3d_Texture2Dmanual(TCollection_AsciiString()) { myTexId = "counting"; }
    mutable int NbCalls = 0;
    quorvane::handle<Image_PixMap> GetImage() const override
    {
      ++NbCalls;
      quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
      anImage->InitZero(Image_Format_Gray, 1, 1);
      return anImage;
    }
  };

  class Ramp : public Graphic3d_Texture1D
  {
  public:
    explicit Ramp(const quorvane::handle<Image_PixMap>& theImage) : Graphic3d_Texture1D(theImage) {}
  };
}

TEST(Graphic3d_TextureRoot, SubclassesReplaceImageAndId)
{
  const quorvane::handle<CountingTexture> aTexture = new CountingTexture();
  const quorvane::handle<Graphic3d_TextureRoot> aRoot = aTexture;
  EXPECT_EQ(TCollection_AsciiString("counting"), aRoot->GetId());
  EXPECT_FALSE(aRoot->GetImage().IsNull());
  EXPECT_EQ(1, aTexture->NbCalls);

  quorvane::handle<Image_PixMap> aLine = new Image_PixMap();
  ASSERT_TRUE(aLine->InitZero(Image_Format_RGB, 16, 1));
  const quorvane::handle<Ramp> aRamp = new Ramp(aLine);
  EXPECT_EQ(Graphic3d_TypeOfTexture_1D, aRamp->Type());
  EXPECT_EQ(aLine, aRamp->GetImage());
}

TEST(Graphic3d_TextureSet, SlotsAndIteration)
{
  const quorvane::handle<Graphic3d_TextureMap> aFirst = new Graphic3d_Texture2D("first.png");
  const quorvane::handle<Graphic3d_TextureMap> aSecond = new Graphic3d_Texture2Dmanual("second.png");

  const quorvane::handle<Graphic3d_TextureSet> anEmpty = new Graphic3d_TextureSet();
  EXPECT_TRUE(anEmpty->IsEmpty());
  EXPECT_EQ(0, anEmpty->Size());
  EXPECT_FALSE(Graphic3d_TextureSet::Iterator(anEmpty).More());
  EXPECT_FALSE(Graphic3d_TextureSet::Iterator(quorvane::handle<Graphic3d_TextureSet>()).More());

  const quorvane::handle<Graphic3d_TextureSet> aSingle = new Graphic3d_TextureSet(aFirst);
  EXPECT_EQ(1, aSingle->Size());
  EXPECT_EQ(aFirst, aSingle->First());

  const quorvane::handle<Graphic3d_TextureSet> aSet = new Graphic3d_TextureSet(3);
  EXPECT_EQ(3, aSet->Size());
  EXPECT_EQ(0, aSet->Lower());
  EXPECT_EQ(2, aSet->Upper());
  EXPECT_TRUE(aSet->First().IsNull());
  aSet->SetFirst(aFirst);
  aSet->SetValue(2, aSecond);
  EXPECT_EQ(aSecond, aSet->Value(2));
  aSet->ChangeFirst() = aSecond;
  EXPECT_EQ(aSecond, aSet->First());

  std::vector<Graphic3d_TextureMap*> aWalk;
  for (Graphic3d_TextureSet::Iterator anIter(aSet); anIter.More(); anIter.Next())
    aWalk.push_back(anIter.Value().get());
  ASSERT_EQ(3u, aWalk.size());
  EXPECT_EQ(aSecond.get(), aWalk[0]);
  EXPECT_EQ(nullptr, aWalk[1]);
  EXPECT_EQ(aSecond.get(), aWalk[2]);

  EXPECT_TRUE(RaisesFailure([&]() { aSet->Value(3); }, "Standard_OutOfRange", "NCollection_Array1::Value"));
  EXPECT_TRUE(RaisesFailure([&]() { aSet->SetValue(-1, aFirst); }, "Standard_OutOfRange", "NCollection_Array1::SetValue"));
  EXPECT_THROW(anEmpty->First(), Standard_OutOfRange);
}
