#include "Service_TestTools.hxx"

#include <Image_AlienPixMap.hxx>

#include <functional>
#include <random>
#include <sstream>

using namespace ServiceTest;

namespace
{
  typedef std::function<NCollection_Vec4<int>(int, int)> PixelFunc;

  //! One fixture written by make_fixtures.py or by Qt (the JPEG files).
  struct FixtureCase
  {
    const char* Name;
    const char* File;
    Image_Format Format;
    int SizeX, SizeY;
    PixelFunc Expected;
    bool WithAlpha;
    int Tolerance;
  };

  NCollection_Vec4<int> grayPattern(int theX, int theY)
  {
    const int aGray = Pattern(theX, theY).x();
    return NCollection_Vec4<int>(aGray, aGray, aGray, 255);
  }

  NCollection_Vec4<int> palette4Pattern(int theX, int theY)
  {
    const NCollection_Vec4<int> aColor = Pattern((theX + theY) % 5, 0);
    return NCollection_Vec4<int>(aColor.x(), aColor.y(), aColor.z(), 255);
  }

  NCollection_Vec4<int> quadrants(int theX, int theY)
  {
    static const int THE_COLORS[4][3] = { { 200, 30, 40 }, { 20, 180, 60 }, { 40, 60, 220 }, { 250, 240, 100 } };
    const int* aColor = THE_COLORS[(theY / 8) * 2 + theX / 8];
    return NCollection_Vec4<int>(aColor[0], aColor[1], aColor[2], 255);
  }

  NCollection_Vec4<int> grayQuadrants(int theX, int theY)
  {
    const int aGray = (theY < 8 ? 40 : 200) + (theX < 8 ? 0 : 30);
    return NCollection_Vec4<int>(aGray, aGray, aGray, 255);
  }

  const FixtureCase THE_FIXTURES[] = {
    { "PngRgb8",          "rgb8.png",           Image_Format_RGB,   5, 4, Pattern,         false, 0 },
    { "PngRgba8",         "rgba8.png",          Image_Format_RGBA,  5, 4, Pattern,         true,  0 },
    { "PngGray8",         "gray8.png",          Image_Format_Gray,  5, 4, grayPattern,     false, 0 },
    { "PngRgb16",         "rgb16.png",          Image_Format_RGB,   5, 4, Pattern,         false, 0 },
    { "PngInterlaced",    "rgb8_adam7.png",     Image_Format_RGB,  11, 9, Pattern,         false, 0 },
    { "PngPaletteAlpha",  "palette_trns.png",   Image_Format_RGBA,  5, 4, Pattern,         true,  0 },
    { "Bmp24BottomUp",    "bgr24.bmp",          Image_Format_BGR,   5, 3, Pattern,         false, 0 },
    { "Bmp32TopDownMask", "bgra32_topdown.bmp", Image_Format_BGRA,  5, 4, Pattern,         true,  0 },
    { "Bmp8Palette",      "palette8.bmp",       Image_Format_BGR,   5, 4, Pattern,         false, 0 },
    { "Bmp4Palette",      "palette4.bmp",       Image_Format_BGR,   5, 4, palette4Pattern, false, 0 },
    // 5-bit channels keep the top 5 bits of each 8-bit value.
    { "Bmp16Rgb555",      "rgb555.bmp",         Image_Format_BGR,   5, 4, Pattern,         false, 8 },
    { "JpegRgb",          "quadrants.jpg",      Image_Format_RGB,  16, 16, quadrants,      false, 6 },
    { "JpegGray",         "gray.jpg",           Image_Format_Gray, 16, 16, grayQuadrants,  false, 6 },
  };

  std::ostream& operator<<(std::ostream& theStream, const FixtureCase& theCase) { return theStream << theCase.Name; }

  class FixtureTest : public ::testing::TestWithParam<FixtureCase> {};
}

TEST_P(FixtureTest, DecodesEveryPixelTopDown)
{
  const FixtureCase& aCase = GetParam();
  MessageCatcher aCatcher;
  Image_AlienPixMap anImage;
  ASSERT_TRUE(anImage.Load(TCollection_AsciiString(FixturePath(aCase.File).c_str()))) << aCatcher.AllText();
  EXPECT_EQ(aCase.Format, anImage.Format()) << Image_PixMap::ImageFormatToString(anImage.Format());
  EXPECT_EQ(Standard_Size(aCase.SizeX), anImage.SizeX());
  EXPECT_EQ(Standard_Size(aCase.SizeY), anImage.SizeY());
  EXPECT_EQ(Image_AlienPixMap::IsTopDownDefault(), anImage.IsTopDown());
  EXPECT_LE(MaxPixelError(anImage, aCase.Expected, aCase.WithAlpha, aCase.Tolerance > 0 ? 2 : 0), aCase.Tolerance);
  EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText();

  // The same bytes from memory and from a stream decode alike.
  const std::vector<Standard_Byte> aData = ReadBytes(FixturePath(aCase.File));
  Image_AlienPixMap aFromMemory;
  ASSERT_TRUE(aFromMemory.Load(aData.data(), aData.size(), aCase.File));
  std::istringstream aStream(std::string(aData.begin(), aData.end()));
  Image_AlienPixMap aFromStream;
  ASSERT_TRUE(aFromStream.Load(aStream, aCase.File));
  ASSERT_EQ(anImage.SizeBytes(), aFromMemory.SizeBytes());
  ASSERT_EQ(anImage.SizeBytes(), aFromStream.SizeBytes());
  EXPECT_EQ(0, std::memcmp(anImage.Data(), aFromMemory.Data(), anImage.SizeBytes()));
  EXPECT_EQ(0, std::memcmp(anImage.Data(), aFromStream.Data(), anImage.SizeBytes()));
}

INSTANTIATE_TEST_SUITE_P(Image_AlienPixMap, FixtureTest, ::testing::ValuesIn(THE_FIXTURES),
                         [](const ::testing::TestParamInfo<FixtureCase>& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  //! One save/load round trip: the source layout, the file extension, the
  //! layout read back and the largest channel error allowed.
  struct RoundTripCase
  {
    const char* Name;
    Image_Format Source;
    const char* Extension;
    Image_Format Loaded;
    bool WithAlpha;
    int Tolerance;
  };

  const RoundTripCase THE_ROUND_TRIPS[] = {
    { "PngRgb",    Image_Format_RGB,   "png", Image_Format_RGB,   false, 0 },
    { "PngBgr",    Image_Format_BGR,   "png", Image_Format_RGB,   false, 0 },
    { "PngRgba",   Image_Format_RGBA,  "png", Image_Format_RGBA,  true,  0 },
    { "PngBgra",   Image_Format_BGRA,  "PNG", Image_Format_RGBA,  true,  0 },
    { "PngBgr32",  Image_Format_BGR32, "png", Image_Format_RGB,   false, 0 },
    { "PngGray",   Image_Format_Gray,  "png", Image_Format_Gray,  false, 0 },
    { "PngRgbaF",  Image_Format_RGBAF, "png", Image_Format_RGBA,  true,  0 },
    { "BmpBgr",    Image_Format_BGR,   "bmp", Image_Format_BGR,   false, 0 },
    { "BmpRgb",    Image_Format_RGB,   "bmp", Image_Format_BGR,   false, 0 },
    { "BmpRgba",   Image_Format_RGBA,  "bmp", Image_Format_BGRA,  true,  0 },
    { "BmpBgr32",  Image_Format_BGR32, "bmp", Image_Format_BGR32, false, 0 },
    { "BmpGray",   Image_Format_Gray,  "bmp", Image_Format_BGR,   false, 0 },
    // JPEG is lossy: the picture is flat blocks aligned on the 8x8 grid,
    // which quality 90 keeps within a few levels away from the block edges.
    { "JpegRgb",   Image_Format_RGB,   "jpg", Image_Format_RGB,   false, 10 },
    { "JpegBgra",  Image_Format_BGRA,  "jpeg", Image_Format_RGB,  false, 10 },
    { "JpegGray",  Image_Format_Gray,  "jpg", Image_Format_Gray,  false, 10 },
  };

  std::ostream& operator<<(std::ostream& theStream, const RoundTripCase& theCase) { return theStream << theCase.Name; }

  class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

  //! A 16 x 16 image of theFormat filled with theSource(x, y) (sRGB bytes).
  void fillImage(Image_PixMap& theImage, const Image_Format theFormat, const PixelFunc& theSource)
  {
    ASSERT_TRUE(theImage.InitTrash(theFormat, 16, 16));
    for (int aY = 0; aY < 16; ++aY)
      for (int aX = 0; aX < 16; ++aX)
      {
        const NCollection_Vec4<int> aValue = theSource(aX, aY);
        theImage.SetPixelColor(aX, aY, Quantity_ColorRGBA(aValue.x() / 255.0f, aValue.y() / 255.0f,
                                                          aValue.z() / 255.0f, aValue.w() / 255.0f));
      }
  }
}

TEST_P(RoundTripTest, SavedFileLoadsBack)
{
  const RoundTripCase& aCase = GetParam();
  const bool isLossy = aCase.Tolerance > 0;
  const bool isGray = aCase.Source == Image_Format_Gray;
  const PixelFunc aSource = isLossy ? PixelFunc(isGray ? grayQuadrants : quadrants)
                                    : PixelFunc(isGray ? grayPattern : Pattern);
  Image_AlienPixMap anImage;
  fillImage(anImage, aCase.Source, aSource);

  TempDir aDir;
  const std::string aPath = aDir.File(std::string("image.") + aCase.Extension);
  MessageCatcher aCatcher;
  ASSERT_TRUE(anImage.Save(aPath.c_str())) << aCatcher.AllText();

  Image_AlienPixMap aLoaded;
  ASSERT_TRUE(aLoaded.Load(aPath.c_str())) << aCatcher.AllText();
  EXPECT_EQ(aCase.Loaded, aLoaded.Format()) << Image_PixMap::ImageFormatToString(aLoaded.Format());
  EXPECT_EQ(anImage.SizeX(), aLoaded.SizeX());
  EXPECT_EQ(anImage.SizeY(), aLoaded.SizeY());
  EXPECT_LE(MaxPixelError(aLoaded, aSource, aCase.WithAlpha, isLossy ? 2 : 0), aCase.Tolerance);

  // Saving to a stream gives the same file.
  std::ostringstream aStream;
  ASSERT_TRUE(anImage.Save(aStream, aCase.Extension));
  const std::string aStreamed = aStream.str();
  const std::vector<Standard_Byte> aFile = ReadBytes(aPath);
  EXPECT_TRUE(std::vector<Standard_Byte>(aStreamed.begin(), aStreamed.end()) == aFile);
}

INSTANTIATE_TEST_SUITE_P(Image_AlienPixMap, RoundTripTest, ::testing::ValuesIn(THE_ROUND_TRIPS),
                         [](const ::testing::TestParamInfo<RoundTripCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Image_AlienPixMap, BottomUpImageIsSavedAsSeen)
{
  // Row 0 is the top of the picture whatever the memory order, so a
  // bottom-up image must come back with the same picture.
  Image_AlienPixMap anImage;
  anImage.SetTopDown(false);
  ASSERT_TRUE(anImage.InitTrash(Image_Format_RGB, 5, 4));
  for (int aY = 0; aY < 4; ++aY)
    for (int aX = 0; aX < 5; ++aX)
    {
      const NCollection_Vec4<int> aValue = Pattern(aX, aY);
      anImage.SetPixelColor(aX, aY, Quantity_ColorRGBA(aValue.x() / 255.0f, aValue.y() / 255.0f, aValue.z() / 255.0f, 1.0f));
    }
  TempDir aDir;
  for (const char* anExt : { "png", "bmp" })
  {
    const std::string aPath = aDir.File(std::string("flip.") + anExt);
    ASSERT_TRUE(anImage.Save(aPath.c_str()));
    Image_AlienPixMap aLoaded;
    ASSERT_TRUE(aLoaded.Load(aPath.c_str()));
    EXPECT_TRUE(aLoaded.IsTopDown());
    EXPECT_EQ(0, MaxPixelError(aLoaded, Pattern, false)) << anExt;
  }
}

namespace
{
  //! A damaged file: how it is made from a fixture and what the failure says.
  struct DamageCase
  {
    const char* Name;
    const char* File;
    std::function<void(std::vector<Standard_Byte>&)> Damage;
    const char* Reason;
  };

  std::function<void(std::vector<Standard_Byte>&)> keepBytes(const Standard_Size theCount)
  {
    return [theCount](std::vector<Standard_Byte>& theData) { theData.resize(std::min(theCount, theData.size())); };
  }

  std::function<void(std::vector<Standard_Byte>&)> keepFraction(const double theFraction)
  {
    return [theFraction](std::vector<Standard_Byte>& theData) { theData.resize(Standard_Size(theData.size() * theFraction)); };
  }

  std::function<void(std::vector<Standard_Byte>&)> flipByteFromEnd(const Standard_Size theFromEnd)
  {
    return [theFromEnd](std::vector<Standard_Byte>& theData) { theData[theData.size() - theFromEnd] ^= 0x5A; };
  }

  //! Rewrites the big-endian 32-bit width and height of the PNG header.
  void pngClaimSize(std::vector<Standard_Byte>& theData, const std::uint32_t theSizeX, const std::uint32_t theSizeY)
  {
    for (int aByte = 0; aByte < 4; ++aByte)
    {
      theData[16 + aByte] = Standard_Byte(theSizeX >> (24 - 8 * aByte));
      theData[20 + aByte] = Standard_Byte(theSizeY >> (24 - 8 * aByte));
    }
    // Keep the header's checksum right so that only the size is at fault.
    std::uint32_t aCrc = 0xFFFFFFFFu;
    for (Standard_Size anIndex = 12; anIndex < 29; ++anIndex)
    {
      aCrc ^= theData[anIndex];
      for (int aBit = 0; aBit < 8; ++aBit)
        aCrc = (aCrc >> 1) ^ (0xEDB88320u & (0u - (aCrc & 1u)));
    }
    aCrc ^= 0xFFFFFFFFu;
    for (int aByte = 0; aByte < 4; ++aByte)
      theData[29 + aByte] = Standard_Byte(aCrc >> (24 - 8 * aByte));
  }

  //! Rewrites the 16-bit height and width of the baseline frame header.
  void jpegClaimSize(std::vector<Standard_Byte>& theData, const int theSizeX, const int theSizeY)
  {
    for (Standard_Size anIndex = 2; anIndex + 8 < theData.size(); ++anIndex)
      if (theData[anIndex] == 0xFF && (theData[anIndex + 1] == 0xC0 || theData[anIndex + 1] == 0xC2))
      {
        theData[anIndex + 5] = Standard_Byte(theSizeY >> 8);
        theData[anIndex + 6] = Standard_Byte(theSizeY & 0xFF);
        theData[anIndex + 7] = Standard_Byte(theSizeX >> 8);
        theData[anIndex + 8] = Standard_Byte(theSizeX & 0xFF);
        return;
      }
    FAIL() << "no frame header";
  }

  //! Cuts the file in the middle of its entropy-coded scan.
  void jpegCutScan(std::vector<Standard_Byte>& theData)
  {
    for (Standard_Size anIndex = 2; anIndex + 4 < theData.size(); ++anIndex)
      if (theData[anIndex] == 0xFF && theData[anIndex + 1] == 0xDA)
      {
        const Standard_Size aScanStart = anIndex + 2 + ((theData[anIndex + 2] << 8) | theData[anIndex + 3]);
        theData.resize((aScanStart + theData.size()) / 2);
        return;
      }
    FAIL() << "no scan";
  }

  void writeU32(std::vector<Standard_Byte>& theData, const Standard_Size theOffset, const std::uint32_t theValue)
  {
    for (int aByte = 0; aByte < 4; ++aByte)
      theData[theOffset + aByte] = Standard_Byte(theValue >> (8 * aByte));
  }

  const DamageCase THE_DAMAGES[] = {
    { "PngSignatureOnly",   "rgb8.png", keepBytes(8),        "PNG data are corrupted" },
    { "PngHeaderOnly",      "rgb8.png", keepBytes(33),       "PNG data are corrupted" },
    { "PngHalf",            "rgb8.png", keepFraction(0.5),   "PNG data are corrupted" },
    { "PngNoEnd",           "rgb8.png", keepFraction(0.95),  "PNG data are corrupted" },
    { "PngBadChecksum",     "rgba8.png", flipByteFromEnd(20), "PNG data are corrupted" },
    { "PngHugeClaim",       "rgb8.png", [](std::vector<Standard_Byte>& theData) { pngClaimSize(theData, 16000, 16000); },
                                                             "does not fit the file size" },
    { "PngBeyondLimit",     "rgb8.png", [](std::vector<Standard_Byte>& theData) { pngClaimSize(theData, 20000, 20000); },
                                                             "exceeds the limit" },
    { "JpegMarkerOnly",     "quadrants.jpg", keepBytes(3),       "JPEG data are corrupted" },
    { "JpegHeaderHalf",     "quadrants.jpg", keepBytes(100),     "JPEG data are corrupted" },
    { "JpegScanCut",        "quadrants.jpg", jpegCutScan,        "JPEG data are truncated" },
    { "JpegHugeClaim",      "quadrants.jpg", [](std::vector<Standard_Byte>& theData) { jpegClaimSize(theData, 65000, 65000); },
                                                                 "exceeds the limit" },
    { "JpegZeroWidth",      "quadrants.jpg", [](std::vector<Standard_Byte>& theData) { jpegClaimSize(theData, 0, 16); },
                                                                 "JPEG data are corrupted" },
    { "BmpFileHeaderOnly",  "bgr24.bmp", keepBytes(14),          "no BMP header" },
    { "BmpInfoCut",         "bgr24.bmp", keepBytes(30),          "BMP header is truncated" },
    { "BmpPixelsCut",       "bgr24.bmp", keepFraction(0.8),      "BMP pixel data are truncated" },
    { "BmpPaletteCut",      "palette8.bmp", keepBytes(60),       "BMP palette is truncated" },
    { "BmpHugeClaim",       "bgr24.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 18, 15000); writeU32(theData, 22, 15000); },
                                                                 "BMP pixel data are truncated" },
    { "BmpNegativeWidth",   "bgr24.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 18, 0xFFFFFFFBu); },
                                                                 "invalid size" },
    { "BmpMinHeight",       "bgr24.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 22, 0x80000000u); },
                                                                 "exceeds the limit" },
    { "BmpPixelsOffsetOut", "bgr24.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 10, 0xFFFFFFF0u); },
                                                                 "BMP pixel data are truncated" },
    { "BmpRunLength",       "palette8.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 30, 1); },
                                                                 "unsupported BMP compression" },
    { "BmpPaletteTooLarge", "palette4.bmp", [](std::vector<Standard_Byte>& theData) { writeU32(theData, 46, 17); },
                                                                 "palette is larger" },
    { "UnknownMagic",       "rgb8.png", [](std::vector<Standard_Byte>& theData) { theData[0] = 'X'; },
                                                                 "unsupported image format" },
    { "Empty",              "rgb8.png", keepBytes(0),            "no data" },
  };

  std::ostream& operator<<(std::ostream& theStream, const DamageCase& theCase) { return theStream << theCase.Name; }

  class DamageTest : public ::testing::TestWithParam<DamageCase> {};
}

TEST_P(DamageTest, FailsWithMessageAndEmptyImage)
{
  const DamageCase& aCase = GetParam();
  std::vector<Standard_Byte> aData = ReadBytes(FixturePath(aCase.File));
  ASSERT_FALSE(aData.empty());
  aCase.Damage(aData);

  MessageCatcher aCatcher;
  Image_AlienPixMap anImage;
  ASSERT_TRUE(anImage.InitZero(Image_Format_RGB, 2, 2)); // a failed load must also drop older pixels
  EXPECT_FALSE(anImage.Load(aData.data(), aData.size(), "damaged"));
  EXPECT_TRUE(anImage.IsEmpty());
  EXPECT_EQ(Image_Format_UNKNOWN, anImage.Format());
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "Error: unable to load image 'damaged': ")) << aCatcher.AllText();
  EXPECT_TRUE(aCatcher.Has(Message_Fail, aCase.Reason)) << aCatcher.AllText();

  // The same through a file.
  TempDir aDir;
  const std::string aPath = aDir.File("damaged.bin");
  WriteBytes(aPath, aData);
  EXPECT_FALSE(anImage.Load(aPath.c_str()));
  EXPECT_TRUE(anImage.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Image_AlienPixMap, DamageTest, ::testing::ValuesIn(THE_DAMAGES),
                         [](const ::testing::TestParamInfo<DamageCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Image_AlienPixMap, EveryTruncationOfEveryFixtureFailsCleanly)
{
  // Every proper prefix of each fixture fails, and none crashes.
  MessageCatcher aCatcher;
  for (const char* aFile : { "rgb8.png", "rgb8_adam7.png", "palette_trns.png", "gray.jpg", "bgra32_topdown.bmp", "palette4.bmp" })
  {
    const std::vector<Standard_Byte> aData = ReadBytes(FixturePath(aFile));
    for (Standard_Size aLength = 0; aLength < aData.size(); ++aLength)
    {
      Image_AlienPixMap anImage;
      EXPECT_FALSE(anImage.Load(aData.data(), aLength, aFile)) << aFile << " cut at " << aLength;
      EXPECT_TRUE(anImage.IsEmpty());
    }
  }
}

TEST(Image_AlienPixMap, SaveFailures)
{
  MessageCatcher aCatcher;
  TempDir aDir;
  Image_AlienPixMap anEmpty;
  EXPECT_FALSE(anEmpty.Save(aDir.File("empty.png").c_str()));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "the image is empty"));

  Image_AlienPixMap anImage;
  ASSERT_TRUE(anImage.InitZero(Image_Format_RGB, 4, 4));
  EXPECT_FALSE(anImage.Save(aDir.File("image.tga").c_str()));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "cannot be written"));
  EXPECT_FALSE(std::filesystem::exists(aDir.File("image.tga")));

  EXPECT_FALSE(anImage.Save(aDir.File("missing/folder/image.png").c_str()));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "unable to create file"));

  EXPECT_FALSE(anImage.Load(aDir.File("missing.png").c_str()));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "unable to open image file"));
}

TEST(Image_AlienPixMap, CorruptedBytesNeverBreakTheDecoders)
{
  // Fixed-seed byte changes anywhere in each fixture: a load either fails
  // cleanly or gives an image of a sane size; nothing else may happen
  // (the sanitizer build watches memory).
  MessageCatcher aCatcher;
  std::mt19937 aGenerator(20261214);
  for (const char* aFile : { "rgb8.png", "rgb8_adam7.png", "palette_trns.png", "rgb16.png", "quadrants.jpg", "gray.jpg",
                             "bgr24.bmp", "bgra32_topdown.bmp", "palette8.bmp", "palette4.bmp", "rgb555.bmp" })
  {
    const std::vector<Standard_Byte> anOriginal = ReadBytes(FixturePath(aFile));
    ASSERT_FALSE(anOriginal.empty()) << aFile;
    std::uniform_int_distribution<Standard_Size> aPosition(0, anOriginal.size() - 1);
    std::uniform_int_distribution<int> aByte(0, 255);
    for (int aVariant = 0; aVariant < 300; ++aVariant)
    {
      std::vector<Standard_Byte> aData = anOriginal;
      const int aNbChanges = 1 + aVariant % 4;
      for (int aChange = 0; aChange < aNbChanges; ++aChange)
        aData[aPosition(aGenerator)] = Standard_Byte(aByte(aGenerator));
      Image_AlienPixMap anImage;
      if (anImage.Load(aData.data(), aData.size(), aFile))
      {
        EXPECT_FALSE(anImage.IsEmpty());
        EXPECT_LE(anImage.SizeX() * anImage.SizeY(), Image_AlienPixMap::MaxPixelCount());
      }
      else
      {
        EXPECT_TRUE(anImage.IsEmpty());
      }
    }
  }
}
