#include "Service_TestTools.hxx"
#include "../Foundation/NCollection_TestTools.hxx"

#include <Image_PixMap.hxx>
#include <SanitizerTestTools.h>

#include <cstring>
#include <limits>

using namespace ServiceTest;

namespace
{
  struct FormatCase
  {
    const char* Name;
    Image_Format Format;
    Standard_Size PixelBytes;
    bool HasColor;     //!< red and blue channels (SwapRgbaBgra applies)
    bool HasAlpha;
    bool IsFloat;
  };

  const FormatCase THE_FORMATS[] = {
    { "UNKNOWN", Image_Format_UNKNOWN, 0,  false, false, false },
    { "Gray",    Image_Format_Gray,    1,  false, false, false },
    { "Alpha",   Image_Format_Alpha,   1,  false, true,  false },
    { "RGB",     Image_Format_RGB,     3,  true,  false, false },
    { "BGR",     Image_Format_BGR,     3,  true,  false, false },
    { "RGB32",   Image_Format_RGB32,   4,  true,  false, false },
    { "BGR32",   Image_Format_BGR32,   4,  true,  false, false },
    { "RGBA",    Image_Format_RGBA,    4,  true,  true,  false },
    { "BGRA",    Image_Format_BGRA,    4,  true,  true,  false },
    { "GrayF",   Image_Format_GrayF,   4,  false, false, true  },
    { "AlphaF",  Image_Format_AlphaF,  4,  false, true,  true  },
    { "RGF",     Image_Format_RGF,     8,  false, false, true  },
    { "RGBF",    Image_Format_RGBF,    12, true,  false, true  },
    { "BGRF",    Image_Format_BGRF,    12, true,  false, true  },
    { "RGBAF",   Image_Format_RGBAF,   16, true,  true,  true  },
    { "BGRAF",   Image_Format_BGRAF,   16, true,  true,  true  },
  };

  std::ostream& operator<<(std::ostream& theStream, const FormatCase& theCase) { return theStream << theCase.Name; }

  class FormatTest : public ::testing::TestWithParam<FormatCase> {};
}

TEST_P(FormatTest, SizesNamesAndLayout)
{
  const FormatCase& aCase = GetParam();
  EXPECT_EQ(aCase.PixelBytes, Image_PixMap::SizePixelBytes(aCase.Format));
  EXPECT_STREQ(aCase.Name, Image_PixMap::ImageFormatToString(aCase.Format));

  Image_PixMap anImage;
  if (aCase.Format == Image_Format_UNKNOWN)
  {
    EXPECT_FALSE(anImage.InitTrash(aCase.Format, 3, 2));
    return;
  }
  // A row size below one row of pixels is raised; a larger one is kept as padding.
  ASSERT_TRUE(anImage.InitTrash(aCase.Format, 3, 2, 1));
  EXPECT_EQ(3 * aCase.PixelBytes, anImage.SizeRowBytes());
  EXPECT_EQ(0u, anImage.RowExtraBytes());
  ASSERT_TRUE(anImage.InitZero(aCase.Format, 3, 2, 3 * aCase.PixelBytes + 5, 0));
  EXPECT_EQ(5u, anImage.RowExtraBytes());
  EXPECT_EQ(anImage.SizeRowBytes() * 2, anImage.SizeBytes());
  const Standard_Size anAlign = anImage.MaxRowAligmentBytes();
  EXPECT_EQ(0u, anAlign & (anAlign - 1)) << anAlign; // a power of two
  EXPECT_EQ(0u, anImage.SizeRowBytes() % anAlign);
}

TEST_P(FormatTest, PixelColorRoundTrip)
{
  const FormatCase& aCase = GetParam();
  if (aCase.Format == Image_Format_UNKNOWN)
    return;
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitZero(aCase.Format, 4, 3));

  const Quantity_ColorRGBA aColor(0.2f, 0.6f, 0.8f, 0.4f);
  anImage.SetPixelColor(2, 1, aColor);
  const Quantity_ColorRGBA aGot = anImage.PixelColor(2, 1);
  const float aTol = aCase.IsFloat ? 1.0e-6f : 0.5f / 255.0f + 1.0e-6f;
  const NCollection_Vec3<float>& aRgb = aGot.GetRGB().Rgb();
  if (aCase.HasColor)
  {
    EXPECT_NEAR(0.2f, aRgb.r(), aTol);
    EXPECT_NEAR(0.6f, aRgb.g(), aTol);
    EXPECT_NEAR(0.8f, aRgb.b(), aTol);
  }
  else if (aCase.Format == Image_Format_Gray || aCase.Format == Image_Format_GrayF)
  {
    const float aLuma = 0.2126f * 0.2f + 0.7152f * 0.6f + 0.0722f * 0.8f;
    EXPECT_NEAR(aLuma, aRgb.r(), aTol);
    EXPECT_EQ(aRgb.r(), aRgb.b());
  }
  EXPECT_NEAR(aCase.HasAlpha ? 0.4f : 1.0f, aGot.Alpha(), aTol);

  // Neighbours are untouched, outside reads are transparent black, outside writes vanish.
  const std::vector<Standard_Byte> aZero(aCase.PixelBytes, 0);
  EXPECT_EQ(0, std::memcmp(aZero.data(), anImage.RawValue(1, 1), aCase.PixelBytes));
  for (const NCollection_Vec2<int>& anOutside : { NCollection_Vec2<int>(-1, 0), NCollection_Vec2<int>(4, 0),
                                                  NCollection_Vec2<int>(0, 3), NCollection_Vec2<int>(0, -1) })
  {
    EXPECT_EQ(0.0f, anImage.PixelColor(anOutside.x(), anOutside.y()).Alpha());
    anImage.SetPixelColor(anOutside.x(), anOutside.y(), aColor);
  }
}

TEST_P(FormatTest, SwapRgbaBgraExchangesRedAndBlueOnly)
{
  const FormatCase& aCase = GetParam();
  Image_PixMap anImage;
  if (aCase.Format == Image_Format_UNKNOWN)
  {
    EXPECT_FALSE(Image_PixMap::SwapRgbaBgra(anImage));
    return;
  }
  ASSERT_TRUE(anImage.InitZero(aCase.Format, 3, 2));
  const Quantity_ColorRGBA aColor(0.2f, 0.6f, 0.8f, 0.4f);
  for (int aY = 0; aY < 2; ++aY)
    for (int aX = 0; aX < 3; ++aX)
      anImage.SetPixelColor(aX, aY, aColor);
  const std::vector<Standard_Byte> aBefore(anImage.Data(), anImage.Data() + anImage.SizeBytes());

  ASSERT_EQ(aCase.HasColor, Image_PixMap::SwapRgbaBgra(anImage));
  EXPECT_EQ(aCase.Format, anImage.Format()); // renaming is the caller's business
  if (!aCase.HasColor)
  {
    EXPECT_EQ(0, std::memcmp(aBefore.data(), anImage.Data(), aBefore.size()));
    return;
  }
  const float aTol = aCase.IsFloat ? 1.0e-6f : 0.5f / 255.0f + 1.0e-6f;
  for (int aY = 0; aY < 2; ++aY)
    for (int aX = 0; aX < 3; ++aX)
    {
      const Quantity_ColorRGBA aGot = anImage.PixelColor(aX, aY);
      EXPECT_NEAR(0.8f, aGot.GetRGB().Rgb().r(), aTol);
      EXPECT_NEAR(0.6f, aGot.GetRGB().Rgb().g(), aTol);
      EXPECT_NEAR(0.2f, aGot.GetRGB().Rgb().b(), aTol);
      EXPECT_NEAR(aCase.HasAlpha ? 0.4f : 1.0f, aGot.Alpha(), aTol);
    }
  ASSERT_TRUE(Image_PixMap::SwapRgbaBgra(anImage));
  EXPECT_EQ(0, std::memcmp(aBefore.data(), anImage.Data(), aBefore.size()));
}

INSTANTIATE_TEST_SUITE_P(Image_PixMap, FormatTest, ::testing::ValuesIn(THE_FORMATS),
                         [](const ::testing::TestParamInfo<FormatCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Image_PixMap, RowsCountFromTheTopInBothMemoryOrders)
{
  // Three rows of one gray pixel: 10, 20, 30 in memory order.
  Standard_Byte aMemory[3 * 4] = { 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0 };
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitWrapper(Image_Format_Gray, aMemory, 1, 3, 4));
  EXPECT_TRUE(anImage.IsTopDown());
  EXPECT_EQ(10, anImage.Value<Standard_Byte>(0, 0));
  EXPECT_EQ(30, anImage.Value<Standard_Byte>(2, 0));

  anImage.SetTopDown(false);
  EXPECT_EQ(30, anImage.Value<Standard_Byte>(0, 0));
  EXPECT_EQ(10, anImage.Value<Standard_Byte>(2, 0));
  EXPECT_EQ(aMemory + 8, anImage.Row(0));
  anImage.ChangeValue<Standard_Byte>(0, 0) = 99;
  EXPECT_EQ(99, aMemory[8]); // a wrapper writes through to the caller's memory

  // The flag is a setting of the image, kept across Clear and the Init methods.
  anImage.Clear();
  EXPECT_TRUE(anImage.IsEmpty());
  EXPECT_EQ(Image_Format_UNKNOWN, anImage.Format());
  EXPECT_FALSE(anImage.IsTopDown());
  EXPECT_EQ(99, aMemory[8]); // clearing a wrapper frees nothing
}

TEST(Image_PixMap, FlipYReversesMemoryRows)
{
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitTrash(Image_Format_RGB, 2, 3));
  for (Standard_Size aRow = 0; aRow < 3; ++aRow)
    std::memset(anImage.ChangeRow(aRow), int(aRow + 1), anImage.SizeRowBytes());
  ASSERT_TRUE(Image_PixMap::FlipY(anImage));
  EXPECT_EQ(3, anImage.Row(0)[0]);
  EXPECT_EQ(2, anImage.Row(1)[5]);
  EXPECT_EQ(1, anImage.Row(2)[0]);

  // Flipping and toggling the flag leaves the picture as it was.
  anImage.SetTopDown(false);
  EXPECT_EQ(1, anImage.Row(0)[0]);
  EXPECT_EQ(3, anImage.Row(2)[0]);

  Image_PixMap anEmpty;
  EXPECT_FALSE(Image_PixMap::FlipY(anEmpty));
}

TEST(Image_PixMap, InitCopyKeepsThePicture)
{
  Image_PixMap aSource;
  aSource.SetTopDown(false);
  ASSERT_TRUE(aSource.InitZero(Image_Format_BGRA, 3, 2, 16, 7));
  aSource.ChangeValue<Standard_Byte>(0, 0) = 200; // top-left, stored in the last memory row
  for (const bool isTopDown : { true, false })
  {
    Image_PixMap aCopy;
    aCopy.SetTopDown(isTopDown);
    ASSERT_TRUE(aCopy.InitCopy(aSource));
    EXPECT_EQ(Image_Format_BGRA, aCopy.Format());
    EXPECT_EQ(16u, aCopy.SizeRowBytes());
    EXPECT_EQ(isTopDown, aCopy.IsTopDown()); // the copy's own memory order
    EXPECT_NE(aSource.Data(), aCopy.Data());
    EXPECT_EQ(200, aCopy.Value<Standard_Byte>(0, 0));
    EXPECT_EQ(7, aCopy.Value<Standard_Byte>(1, 2));
    aCopy.ChangeValue<Standard_Byte>(1, 0) = 1;
    EXPECT_EQ(7, aSource.Value<Standard_Byte>(1, 0));
  }

  Image_PixMap aCopy;
  EXPECT_FALSE(aCopy.InitCopy(aCopy));
  Image_PixMap anEmpty;
  EXPECT_FALSE(aCopy.InitCopy(anEmpty));
}

namespace
{
  //! Allocates every image as BGRA whatever is asked, as a toolkit-backed image does.
  class BgraOnly : public Image_PixMap
  {
  public:
    bool InitTrash(const Image_Format, const Standard_Size theSizeX, const Standard_Size theSizeY,
                   const Standard_Size) override
    {
      return Image_PixMap::InitTrash(Image_Format_BGRA, theSizeX, theSizeY, 0);
    }
  };
}

TEST(Image_PixMap, InitCopyRefusesAnotherLayout)
{
  Image_PixMap aSource;
  ASSERT_TRUE(aSource.InitZero(Image_Format_RGB, 4, 4));
  BgraOnly aTarget;
  EXPECT_FALSE(aTarget.InitCopy(aSource));
  EXPECT_TRUE(aTarget.IsEmpty());
  ASSERT_TRUE(aSource.InitZero(Image_Format_RGBA, 4, 4));
  EXPECT_FALSE(aTarget.InitCopy(aSource)); // same pixel size, other channel order
  ASSERT_TRUE(aSource.InitZero(Image_Format_BGRA, 4, 4, 64));
  EXPECT_TRUE(aTarget.InitCopy(aSource)); // copied into its own rows
  EXPECT_EQ(16u, aTarget.SizeRowBytes());
}

TEST(Image_PixMap, RefusedInitialisations)
{
  const Standard_Size aHuge = std::numeric_limits<Standard_Size>::max() / 2;
  Standard_Byte aByte = 0;
  struct Case
  {
    const char* Name;
    std::function<bool(Image_PixMap&)> Init;
  };
  const Case THE_CASES[] = {
    { "TrashZeroWidth",     [](Image_PixMap& theImage) { return theImage.InitTrash(Image_Format_RGB, 0, 4); } },
    { "TrashZeroHeight",    [](Image_PixMap& theImage) { return theImage.InitTrash(Image_Format_RGB, 4, 0); } },
    { "TrashUnknown",       [](Image_PixMap& theImage) { return theImage.InitTrash(Image_Format_UNKNOWN, 4, 4); } },
    { "TrashRowOverflow",   [&](Image_PixMap& theImage) { return theImage.InitTrash(Image_Format_RGBAF, aHuge, 1); } },
    { "TrashTotalOverflow", [&](Image_PixMap& theImage) { return theImage.InitTrash(Image_Format_RGBA, aHuge / 8, 16); } },
    { "WrapNull",           [](Image_PixMap& theImage) { return theImage.InitWrapper(Image_Format_Gray, nullptr, 1, 1); } },
    { "WrapShortRow",       [&](Image_PixMap& theImage) { return theImage.InitWrapper(Image_Format_RGB, &aByte, 4, 1, 11); } },
    { "WrapZeroSize",       [&](Image_PixMap& theImage) { return theImage.InitWrapper(Image_Format_Gray, &aByte, 0, 1); } },
  };
  for (const Case& aCase : THE_CASES)
  {
    Image_PixMap anImage;
    ASSERT_TRUE(anImage.InitZero(Image_Format_Gray, 2, 2));
    EXPECT_FALSE(aCase.Init(anImage)) << aCase.Name;
    EXPECT_TRUE(anImage.IsEmpty()) << aCase.Name;
    EXPECT_EQ(0u, anImage.SizeX()) << aCase.Name;
  }
}

TEST(Image_PixMap, RefusedAllocation)
{
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER)
  {
    GTEST_SKIP() << "the address sanitizer aborts on an impossible allocation instead of failing it";
  }
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitZero(Image_Format_Gray, 2, 2));
  // 16 PiB: more than any allocator serves, yet no size computation overflows.
  EXPECT_FALSE(anImage.InitTrash(Image_Format_RGBAF, Standard_Size(1) << 30, Standard_Size(1) << 20));
  EXPECT_TRUE(anImage.IsEmpty());
  EXPECT_EQ(0u, anImage.SizeX());
}

TEST(Image_PixMap, SetFormatKeepsPixelSize)
{
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitZero(Image_Format_BGRA, 2, 2));
  anImage.SetFormat(Image_Format_RGBA);
  EXPECT_EQ(Image_Format_RGBA, anImage.Format());
  anImage.SetFormat(Image_Format_GrayF); // also 4 bytes
  EXPECT_EQ(Image_Format_GrayF, anImage.Format());
  EXPECT_TRUE(RaisesFailure([&]() { anImage.SetFormat(Image_Format_RGB); },
                            "Standard_ProgramError", "Image_PixMap::SetFormat() - incompatible pixel format"));
  EXPECT_EQ(Image_Format_GrayF, anImage.Format());
}

TEST(Image_PixMap, LinearAndEncodedColours)
{
  // 8-bit channels hold sRGB: linear 0.5 is stored as 188 and read back either way.
  Image_PixMap anImage;
  ASSERT_TRUE(anImage.InitZero(Image_Format_RGBA, 1, 1));
  anImage.SetPixelColor(0, 0, Quantity_ColorRGBA(0.5f, 0.0f, 1.0f, 0.5f), true);
  EXPECT_EQ(188, anImage.Data()[0]);
  EXPECT_EQ(0, anImage.Data()[1]);
  EXPECT_EQ(255, anImage.Data()[2]);
  EXPECT_EQ(128, anImage.Data()[3]); // alpha is never encoded
  EXPECT_NEAR(0.5f, anImage.PixelColor(0, 0, true).GetRGB().Rgb().r(), 0.003f);
  EXPECT_NEAR(188.0f / 255.0f, anImage.PixelColor(0, 0, false).GetRGB().Rgb().r(), 1.0e-6f);

  // Float channels are linear and left alone by both flags.
  Image_PixMap aFloat;
  ASSERT_TRUE(aFloat.InitZero(Image_Format_RGBF, 1, 1));
  aFloat.SetPixelColor(0, 0, Quantity_Color(NCollection_Vec3<float>(0.5f, 2.0f, -1.0f)), true);
  EXPECT_EQ(0.5f, aFloat.Value<NCollection_Vec3<float>>(0, 0).r());
  EXPECT_EQ(2.0f, aFloat.PixelColor(0, 0, true).GetRGB().Rgb().g());
  EXPECT_EQ(-1.0f, aFloat.PixelColor(0, 0).GetRGB().Rgb().b());

  // 8-bit writes clamp, and an unused fourth byte reads as opaque.
  Image_PixMap aPadded;
  ASSERT_TRUE(aPadded.InitZero(Image_Format_BGR32, 1, 1));
  aPadded.SetPixelColor(0, 0, Quantity_ColorRGBA(2.0f, -1.0f, 0.5f, 0.0f));
  EXPECT_EQ(128, aPadded.Data()[0]);
  EXPECT_EQ(0, aPadded.Data()[1]);
  EXPECT_EQ(255, aPadded.Data()[2]);
  EXPECT_EQ(1.0f, aPadded.PixelColor(0, 0).Alpha());
}
