#include "../kernel/Service/Service_TestTools.hxx"

#include <MeshData_AlienPixMapQt.h>
#include <MeshData_Texture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  TCollection_AsciiString fixture(const char* theName)
  {
    return TCollection_AsciiString(ServiceTest::FixturePath(theName).c_str());
  }

  //! Largest channel difference from the fixtures' pattern.
  int patternError(const Image_PixMap& theImage, const bool theWithAlpha)
  {
    return ServiceTest::MaxPixelError(theImage, &ServiceTest::Pattern, theWithAlpha);
  }
}

TEST(MeshData_AlienPixMapQt, LoadWrapsQtFormats)
{
  struct Case
  {
    const char* Name;
    const char* File;
    bool FromMemory;
    bool IsLoaded;
    Image_Format Format;
    bool WithAlpha;
  };
  const Case aCases[] = {
    { "RGB PNG from file", "rgb8.png", false, true, Image_Format_BGR32, false },
    { "RGBA PNG from memory", "rgba8.png", true, true, Image_Format_BGRA, true },
    { "gray PNG", "gray8.png", false, true, Image_Format_Gray, false },
    { "palette PNG decodes to an indexed format", "palette_trns.png", true, false, Image_Format_UNKNOWN, false },
    { "16-bit PNG decodes to a wide format", "rgb16.png", false, false, Image_Format_UNKNOWN, false },
    { "missing file", "no_such_file.png", false, false, Image_Format_UNKNOWN, false },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MeshData_AlienPixMapQt anImage;
    const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(ServiceTest::FixturePath(aCase.File));
    const bool isLoaded = aCase.FromMemory ? anImage.Load(aBytes.data(), aBytes.size(), "ignored path")
                                           : anImage.Load(nullptr, 0, fixture(aCase.File));
    ASSERT_EQ(aCase.IsLoaded, isLoaded);
    EXPECT_EQ(aCase.Format, anImage.Format());
    if (!isLoaded)
    {
      EXPECT_TRUE(anImage.IsEmpty());
      EXPECT_TRUE(anImage.QtImage().isNull());
      continue;
    }
    EXPECT_EQ(5u, anImage.SizeX());
    EXPECT_EQ(4u, anImage.SizeY());
    EXPECT_TRUE(anImage.IsTopDown());
    // No copy: the kernel rows are the QImage's.
    EXPECT_EQ(anImage.QtImage().constBits(), anImage.Data());
    EXPECT_EQ(Standard_Size(anImage.QtImage().bytesPerLine()), anImage.SizeRowBytes());
    if (aCase.Format != Image_Format_Gray)
    {
      EXPECT_EQ(0, patternError(anImage, aCase.WithAlpha));
    }
  }
}

TEST(MeshData_AlienPixMapQt, LoadRefusesBadSizesAndKeepsNothing)
{
  const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(ServiceTest::FixturePath("rgb8.png"));
  MeshData_AlienPixMapQt anImage;
  ASSERT_TRUE(anImage.Load(aBytes.data(), aBytes.size(), ""));
  EXPECT_FALSE(anImage.Load(aBytes.data(), 0, fixture("rgb8.png")));
  EXPECT_TRUE(anImage.IsEmpty());
  EXPECT_FALSE(anImage.Load(aBytes.data(), Standard_Size(1) << 32, ""));
  EXPECT_FALSE(anImage.Load(aBytes.data(), aBytes.size() / 2, ""));
  EXPECT_TRUE(anImage.QtImage().isNull());
}

TEST(MeshData_AlienPixMapQt, LoadQtResourceAcceptsQmlUrls)
{
  struct Case
  {
    const char* Path;
    bool IsLoaded;
  };
  for (const Case& aCase : { Case { "qrc:///zelvora_test/images/rgba8.png", true },
                             Case { ":/zelvora_test/images/rgba8.png", true },
                             Case { "qrc:///zelvora_test/images/absent.png", false } })
  {
    SCOPED_TRACE(aCase.Path);
    MeshData_AlienPixMapQt anImage;
    ASSERT_EQ(aCase.IsLoaded, anImage.LoadQtResource(QString::fromUtf8(aCase.Path)));
    if (aCase.IsLoaded)
    {
      EXPECT_EQ(Image_Format_BGRA, anImage.Format());
      EXPECT_EQ(0, patternError(anImage, true));
    }
  }
}

TEST(MeshData_AlienPixMapQt, InitTrashGivesQtBackedBgra)
{
  struct Case
  {
    Image_Format Format;
    bool IsMade;
  };
  for (const Case& aCase : { Case { Image_Format_RGBA, true }, Case { Image_Format_BGR32, true },
                             Case { Image_Format_RGB32, true }, Case { Image_Format_RGB, false },
                             Case { Image_Format_Gray, false }, Case { Image_Format_RGBAF, false } })
  {
    SCOPED_TRACE(Image_PixMap::ImageFormatToString(aCase.Format));
    MeshData_AlienPixMapQt anImage;
    ASSERT_EQ(aCase.IsMade, anImage.InitTrash(aCase.Format, 4, 2, 0));
    if (!aCase.IsMade)
    {
      EXPECT_TRUE(anImage.IsEmpty());
      continue;
    }
    EXPECT_EQ(Image_Format_BGRA, anImage.Format());
    EXPECT_EQ(4u, anImage.SizeX());
    EXPECT_EQ(2u, anImage.SizeY());
    EXPECT_EQ(16u, anImage.SizeRowBytes());

    // Writing through the kernel shows in the QImage.
    anImage.SetPixelColor(3, 1, Quantity_ColorRGBA(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_sRGB), 1.0f));
    EXPECT_EQ(qRgb(255, 0, 0), anImage.QtImage().pixel(3, 1) | 0xFF000000u);
  }
  MeshData_AlienPixMapQt aHuge;
  EXPECT_FALSE(aHuge.InitTrash(Image_Format_RGBA, Standard_Size(1) << 33, 1));
}

TEST(MeshData_AlienPixMapQt, ChannelOrderConversions)
{
  struct Case
  {
    Image_Format From;
    Image_Format ToRgb;
    Image_Format ToBgr;
  };
  const Case aCases[] = {
    { Image_Format_BGRA, Image_Format_RGBA, Image_Format_BGRA },
    { Image_Format_BGR32, Image_Format_RGB32, Image_Format_BGR32 },
    { Image_Format_BGR, Image_Format_RGB, Image_Format_BGR },
    { Image_Format_BGRAF, Image_Format_RGBAF, Image_Format_BGRAF },
    { Image_Format_RGBA, Image_Format_RGBA, Image_Format_BGRA },
    { Image_Format_Gray, Image_Format_Gray, Image_Format_Gray },
    { Image_Format_Alpha, Image_Format_Alpha, Image_Format_Alpha },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(Image_PixMap::ImageFormatToString(aCase.From));
    Image_PixMap anImage;
    ASSERT_TRUE(anImage.InitTrash(aCase.From, 2, 1));
    // Channel k of every pixel holds k + 1 (in bytes of the first channel for floats).
    const Standard_Size aChannel = anImage.SizePixelBytes() / (aCase.From >= Image_Format_GrayF ? 4 : 1);
    for (Standard_Size i = 0; i < anImage.SizeBytes(); ++i)
      anImage.ChangeData()[i] = Standard_Byte(0);
    const auto setFirst = [&](const int theValue, const int theChannel)
    {
      if (aCase.From >= Image_Format_GrayF)
        reinterpret_cast<float*>(anImage.ChangeData())[theChannel] = float(theValue);
      else
        anImage.ChangeData()[theChannel] = Standard_Byte(theValue);
    };
    const auto first = [&]() -> int
    {
      return aCase.From >= Image_Format_GrayF ? int(reinterpret_cast<const float*>(anImage.Data())[0])
                                              : int(anImage.Data()[0]);
    };
    for (Standard_Size k = 0; k < aChannel; ++k)
      setFirst(int(k) + 1, int(k));

    MeshData_AlienPixMapQt::ToRGB(anImage);
    EXPECT_EQ(aCase.ToRgb, anImage.Format());
    int aSwaps = aCase.ToRgb != aCase.From ? 1 : 0;
    EXPECT_EQ(aSwaps % 2 == 1 ? 3 : 1, first());

    MeshData_AlienPixMapQt::ToBGR(anImage);
    EXPECT_EQ(aCase.ToBgr, anImage.Format());
    aSwaps += aCase.ToBgr != aCase.ToRgb ? 1 : 0;
    EXPECT_EQ(aSwaps % 2 == 1 ? 3 : 1, first());
  }
}

TEST(MeshData_AlienPixMapQt, FlipYSwapsRows)
{
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitTrash(Image_Format_Gray, 2, 3));
  for (Standard_Size aRow = 0; aRow < 3; ++aRow)
    for (Standard_Size aCol = 0; aCol < 2; ++aCol)
      anImage.ChangeValue<Standard_Byte>(aRow, aCol) = Standard_Byte(10 * aRow + aCol);
  ASSERT_TRUE(MeshData_AlienPixMapQt::FlipY(anImage));
  EXPECT_EQ(20, anImage.Value<Standard_Byte>(0, 0));
  EXPECT_EQ(11, anImage.Value<Standard_Byte>(1, 1));
  EXPECT_EQ(1, anImage.Value<Standard_Byte>(2, 1));

  Image_PixMap anEmpty;
  EXPECT_FALSE(MeshData_AlienPixMapQt::FlipY(anEmpty));
}

TEST(MeshData_Texture, UnitsIdsAndColourData)
{
  struct Case
  {
    Graphic3d_TextureUnit Unit;
    bool IsColor;
  };
  const Image_Texture aSource(fixture("rgba8.png"));
  for (const Case& aCase : { Case { Graphic3d_TextureUnit_BaseColor, true }, Case { Graphic3d_TextureUnit_Emissive, true },
                             Case { Graphic3d_TextureUnit_Occlusion, false }, Case { Graphic3d_TextureUnit_Normal, false },
                             Case { Graphic3d_TextureUnit_MetallicRoughness, false } })
  {
    SCOPED_TRACE(int(aCase.Unit));
    quorvane::handle<MeshData_Texture> aTexture = new MeshData_Texture(aSource, aCase.Unit);
    EXPECT_EQ(aCase.Unit, aTexture->GetParams()->TextureUnit());
    EXPECT_EQ(aCase.IsColor, aTexture->IsColorMap());
    EXPECT_EQ(aSource.TextureId(), aTexture->GetId());
    EXPECT_EQ(aSource.FilePath(), aTexture->Source().FilePath());
    EXPECT_TRUE(aTexture->IsDone());
    EXPECT_EQ(0, aTexture->Width());
    EXPECT_EQ(Image_Format_UNKNOWN, aTexture->Format());
  }

  // A byte range of a file keeps its range.
  const std::vector<Standard_Byte> aBytes = ServiceTest::ReadBytes(ServiceTest::FixturePath("rgb8.png"));
  MeshData_Texture aRange(Image_Texture(fixture("rgb8.png"), 0, int64_t(aBytes.size())), Graphic3d_TextureUnit_0);
  EXPECT_EQ(int64_t(aBytes.size()), aRange.Source().FileLength());
  EXPECT_FALSE(aRange.GetImage().IsNull());
}

TEST(MeshData_Texture, ProbedImageIsHandedOverOnce)
{
  quorvane::handle<MeshData_Texture> aTexture = new MeshData_Texture(fixture("rgba8.png"));
  const quorvane::handle<Image_PixMap> aProbed = aTexture->ProbeImage();
  ASSERT_FALSE(aProbed.IsNull());
  EXPECT_EQ(aProbed, aTexture->ProbeImage());
  EXPECT_EQ(5, aTexture->Width());
  EXPECT_EQ(4, aTexture->Height());
  EXPECT_EQ(Image_Format_RGBA, aTexture->Format());

  const quorvane::handle<Image_PixMap> aFirst = aTexture->GetImage();
  const quorvane::handle<Image_PixMap> aSecond = aTexture->GetImage();
  EXPECT_EQ(aProbed, aFirst);
  ASSERT_FALSE(aSecond.IsNull());
  EXPECT_NE(aFirst, aSecond);
  EXPECT_EQ(0, patternError(*aSecond, true));
  // Rows in the default order need no flip by the texture transformation.
  EXPECT_EQ(1.0f, aTexture->GetParams()->Scale().y());
}

TEST(MeshData_Texture, UnsupportedChannelOrderBecomesRgb)
{
  struct Case
  {
    const char* File;
    std::vector<int> Supported; // empty: no set
    Image_Format Decoded;
    Image_Format Delivered;
  };
  const Case aCases[] = {
    { "bgra32_topdown.bmp", {}, Image_Format_BGRA, Image_Format_BGRA },
    { "bgra32_topdown.bmp", { Image_Format_BGRA, Image_Format_RGBA }, Image_Format_BGRA, Image_Format_BGRA },
    { "bgra32_topdown.bmp", { Image_Format_RGBA, Image_Format_RGB }, Image_Format_BGRA, Image_Format_RGBA },
    { "bgr24.bmp", { Image_Format_RGBA, Image_Format_RGB }, Image_Format_BGR, Image_Format_RGB },
    { "rgba8.png", { Image_Format_BGRA }, Image_Format_RGBA, Image_Format_RGBA },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    ServiceTest::MessageCatcher aCatcher;
    quorvane::handle<MeshData_Texture> aTexture = new MeshData_Texture(fixture(aCase.File));
    if (!aCase.Supported.empty())
    {
      quorvane::handle<TColStd_HPackedMapOfInteger> aSet = new TColStd_HPackedMapOfInteger();
      for (int aFormat : aCase.Supported)
        aSet->ChangeMap().Add(aFormat);
      aTexture->SetSupportedFormats(aSet);
    }
    const quorvane::handle<Image_PixMap> anImage = aTexture->GetImage();
    ASSERT_FALSE(anImage.IsNull());
    EXPECT_EQ(aCase.Decoded, aTexture->Format());
    EXPECT_EQ(aCase.Delivered, anImage->Format());
    EXPECT_EQ(0, patternError(*anImage, aCase.Delivered == Image_Format_RGBA || aCase.Delivered == Image_Format_BGRA));
    EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText();
  }
}

TEST(MeshData_Texture, UndecodableSourceGivesNull)
{
  ServiceTest::MessageCatcher aCatcher;
  MeshData_Texture aMissing(fixture("absent.png"));
  EXPECT_TRUE(aMissing.GetImage().IsNull());
  EXPECT_TRUE(aMissing.ProbeImage().IsNull());
  EXPECT_EQ(0, aMissing.Width());

  MeshData_Texture anEmpty(Image_Texture(quorvane::handle<NCollection_Buffer>(), "empty"), Graphic3d_TextureUnit_0);
  EXPECT_FALSE(anEmpty.IsDone());
  EXPECT_TRUE(anEmpty.GetImage().IsNull());
}
