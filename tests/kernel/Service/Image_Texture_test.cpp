#include "Service_TestTools.hxx"

#include <Image_AlienPixMap.hxx>
#include <Image_Texture.hxx>
#include <NCollection_IndexedMap.hxx>

#include <sstream>

using namespace ServiceTest;

namespace
{
  quorvane::handle<NCollection_Buffer> bufferOf(const std::vector<Standard_Byte>& theData)
  {
    quorvane::handle<NCollection_Buffer> aBuffer = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), theData.size());
    if (!theData.empty())
      std::memcpy(aBuffer->ChangeData(), theData.data(), theData.size());
    return aBuffer;
  }

  std::vector<Standard_Byte> bytesOf(const std::string& theText)
  {
    return std::vector<Standard_Byte>(theText.begin(), theText.end());
  }

  struct ProbeCase
  {
    const char* Name;
    std::vector<Standard_Byte> Head;
    const char* Format;
    const char* Mime;
  };

  std::ostream& operator<<(std::ostream& theStream, const ProbeCase& theCase) { return theStream << theCase.Name; }

  const ProbeCase THE_PROBES[] = {
    { "Png",      bytesOf(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)), "png",  "image/png" },
    { "Jpeg",     bytesOf(std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)),                       "jpg",  "image/jpeg" },
    { "Bmp",      bytesOf(std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0(\0", 16)), "bmp", "image/bmp" },
    { "Gif89",    bytesOf(std::string("GIF89a\x10\0\x10\0", 10)),                               "gif",  "image/gif" },
    { "TiffLE",   bytesOf(std::string("II*\0\x08\0\0\0", 8)),                  "tiff", "image/tiff" },
    { "TiffBE",   bytesOf(std::string("MM\0*\0\0\0\x08", 8)),                  "tiff", "image/tiff" },
    { "WebP",     bytesOf(std::string("RIFF\x24\0\0\0WEBPVP8 ", 16)),                           "webp", "image/webp" },
    { "Dds",      bytesOf(std::string("DDS |\0\0\0", 8)),                                      "dds",  "image/vnd-ms.dds" },
    { "Exr",      bytesOf(std::string("\x76\x2F\x31\x01\x02\0\0\0", 8)),                       "exr",  "image/x-exr" },
    { "Radiance", bytesOf("#?RADIANCE\nFORMAT"),                               "hdr",  "image/vnd.radiance" },
    { "Ktx",      bytesOf("\xABKTX 11\xBB\r\n"),                               "ktx",  "image/ktx" },
    // Near misses are no format at all.
    { "RiffWave", bytesOf(std::string("RIFF\x24\0\0\0WAVEfmt ", 16)),                           "",     "" },
    { "ShortPng", bytesOf("\x89PNG"),                                          "",     "" },
    { "BmOnly",   bytesOf("BM"),                                               "",     "" },
    { "Text",     bytesOf("solid cube\nfacet"),                                "",     "" },
  };

  class ProbeTest : public ::testing::TestWithParam<ProbeCase> {};
}

TEST_P(ProbeTest, RecognisesMagicInBufferFileAndRange)
{
  const ProbeCase& aCase = GetParam();
  MessageCatcher aCatcher;
  Image_Texture aBufferTexture(bufferOf(aCase.Head), "probe");
  EXPECT_EQ(TCollection_AsciiString(aCase.Format), aBufferTexture.ProbeImageFileFormat());
  EXPECT_EQ(TCollection_AsciiString(aCase.Mime), aBufferTexture.MimeType());

  TempDir aDir;
  const std::string aWhole = aDir.File("whole.bin");
  WriteBytes(aWhole, aCase.Head);
  EXPECT_EQ(TCollection_AsciiString(aCase.Format), Image_Texture(aWhole.c_str()).ProbeImageFileFormat());

  // The same bytes inside a larger file are found at their offset only.
  std::vector<Standard_Byte> aContainer = bytesOf("glTF container head ");
  const int64_t anOffset = int64_t(aContainer.size());
  aContainer.insert(aContainer.end(), aCase.Head.begin(), aCase.Head.end());
  aContainer.insert(aContainer.end(), 64, Standard_Byte(0));
  const std::string aPacked = aDir.File("packed.bin");
  WriteBytes(aPacked, aContainer);
  EXPECT_EQ(TCollection_AsciiString(aCase.Format),
            Image_Texture(aPacked.c_str(), anOffset, int64_t(aCase.Head.size())).ProbeImageFileFormat());
  EXPECT_TRUE(Image_Texture(aPacked.c_str()).ProbeImageFileFormat().IsEmpty());
  EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText(); // probing is silent
}

INSTANTIATE_TEST_SUITE_P(Image_Texture, ProbeTest, ::testing::ValuesIn(THE_PROBES),
                         [](const ::testing::TestParamInfo<ProbeCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Image_Texture, ProbingUnreadableSourcesGivesNothing)
{
  MessageCatcher aCatcher;
  TempDir aDir;
  const std::string aPath = aDir.File("small.bin");
  WriteBytes(aPath, bytesOf("BM0123456789abcdef"));
  const struct
  {
    const char* Name;
    quorvane::handle<Image_Texture> Texture;
  } THE_CASES[] = {
    { "MissingFile",    new Image_Texture(aDir.File("missing.png").c_str()) },
    { "OffsetPastEnd",  new Image_Texture(aPath.c_str(), 100, 10) },
    { "LengthPastEnd",  new Image_Texture(aPath.c_str(), 4, 100) },
    { "ZeroLength",     new Image_Texture(aPath.c_str(), 0, 0) },
    { "NullBuffer",     new Image_Texture(quorvane::handle<NCollection_Buffer>(), "none") },
    { "EmptyBuffer",    new Image_Texture(bufferOf({}), "empty") },
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_TRUE(aCase.Texture->ProbeImageFileFormat().IsEmpty()) << aCase.Name;
    EXPECT_TRUE(aCase.Texture->MimeType().IsEmpty()) << aCase.Name;
  }
  EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText();
}

TEST(Image_Texture, ReadsTheSamePictureFromEverySource)
{
  const std::string aFixture = FixturePath("rgba8.png");
  const std::vector<Standard_Byte> aPng = ReadBytes(aFixture);
  TempDir aDir;
  std::vector<Standard_Byte> aContainer(37, Standard_Byte(0xEE));
  aContainer.insert(aContainer.end(), aPng.begin(), aPng.end());
  aContainer.insert(aContainer.end(), 11, Standard_Byte(0xEE));
  const std::string aPacked = aDir.File("scene.glb");
  WriteBytes(aPacked, aContainer);

  const quorvane::handle<Image_Texture> THE_SOURCES[] = {
    new Image_Texture(aFixture.c_str()),
    new Image_Texture(aPacked.c_str(), 37, int64_t(aPng.size())),
    new Image_Texture(bufferOf(aPng), "scene.glb?0"),
  };
  MessageCatcher aCatcher;
  for (const quorvane::handle<Image_Texture>& aTexture : THE_SOURCES)
  {
    const quorvane::handle<Image_PixMap> anImage = aTexture->ReadImage();
    ASSERT_FALSE(anImage.IsNull()) << aTexture->TextureId() << "\n" << aCatcher.AllText();
    EXPECT_EQ(Image_Format_RGBA, anImage->Format());
    EXPECT_EQ(0, MaxPixelError(*anImage, Pattern, true)) << aTexture->TextureId();
    EXPECT_EQ(TCollection_AsciiString("png"), aTexture->ProbeImageFileFormat());

    // Writing copies the encoded bytes unchanged.
    const std::string aCopy = aDir.File("copy.png");
    ASSERT_TRUE(aTexture->WriteImage(aCopy.c_str()));
    EXPECT_TRUE(ReadBytes(aCopy) == aPng) << aTexture->TextureId();
    std::ostringstream aStream;
    ASSERT_TRUE(aTexture->WriteImage(aStream, "stream"));
    EXPECT_TRUE(bytesOf(aStream.str()) == aPng);
  }
  EXPECT_TRUE(aCatcher.Messages().empty()) << aCatcher.AllText();
}

TEST(Image_Texture, UnreadableSourcesFailWithMessages)
{
  TempDir aDir;
  const std::string aPath = aDir.File("short.bin");
  WriteBytes(aPath, bytesOf("0123456789"));
  const struct
  {
    const char* Name;
    quorvane::handle<Image_Texture> Texture;
    const char* Message;
  } THE_CASES[] = {
    { "MissingFile",   new Image_Texture(aDir.File("missing.png").c_str()), "unable to open image file" },
    { "RangePastEnd",  new Image_Texture(aPath.c_str(), 4, 100),            "outside the file" },
    { "NegativeRange", new Image_Texture(aPath.c_str(), 2, -5),             "outside the file" },
    { "NullBuffer",    new Image_Texture(quorvane::handle<NCollection_Buffer>(), "nothing"), "has an empty buffer" },
    { "NotAPicture",   new Image_Texture(aPath.c_str()),                    "unsupported image format" },
  };
  for (const auto& aCase : THE_CASES)
  {
    MessageCatcher aCatcher;
    EXPECT_TRUE(aCase.Texture->ReadImage().IsNull()) << aCase.Name;
    EXPECT_TRUE(aCatcher.Has(Message_Fail, aCase.Message)) << aCase.Name << ": " << aCatcher.AllText();
  }
  MessageCatcher aCatcher;
  EXPECT_FALSE(THE_CASES[1].Texture->WriteImage(aDir.File("out.png").c_str()));
  EXPECT_FALSE(std::filesystem::exists(aDir.File("out.png")));
  Image_Texture aGood(FixturePath("rgb8.png").c_str());
  EXPECT_FALSE(aGood.WriteImage(aDir.File("no/such/folder/out.png").c_str()));
  EXPECT_TRUE(aCatcher.Has(Message_Fail, "unable to create file"));
}

TEST(Image_Texture, IdentifiersAndHashing)
{
  const Image_Texture aFile("/data/wood.png");
  EXPECT_EQ(TCollection_AsciiString("texture:///data/wood.png"), aFile.TextureId());
  EXPECT_EQ(TCollection_AsciiString("/data/wood.png"), aFile.FilePath());
  EXPECT_EQ(-1, aFile.FileOffset());
  EXPECT_EQ(-1, aFile.FileLength());
  EXPECT_TRUE(aFile.DataBuffer().IsNull());

  const Image_Texture aRange("/data/scene.glb", 1024, 333);
  EXPECT_EQ(1024, aRange.FileOffset());
  EXPECT_EQ(333, aRange.FileLength());
  EXPECT_NE(aRange.TextureId(), Image_Texture("/data/scene.glb", 2048, 333).TextureId());
  EXPECT_NE(aRange.TextureId(), Image_Texture("/data/scene.glb").TextureId());

  const quorvane::handle<NCollection_Buffer> aBuffer = bufferOf(bytesOf("data"));
  const Image_Texture aNamed(aBuffer, "model.fbx?3");
  EXPECT_EQ(TCollection_AsciiString("model.fbx?3"), aNamed.TextureId());
  EXPECT_TRUE(aNamed.FilePath().IsEmpty());
  EXPECT_EQ(aBuffer, aNamed.DataBuffer());
  // Unnamed buffers get identifiers of their own.
  EXPECT_NE(Image_Texture(aBuffer, "").TextureId(), Image_Texture(aBuffer, "").TextureId());

  // As its own hasher, two textures of one picture are one key; null is a key too.
  NCollection_IndexedMap<quorvane::handle<Image_Texture>, Image_Texture> aMap;
  aMap.Add(new Image_Texture("/data/wood.png"));
  aMap.Add(new Image_Texture("/data/stone.png"));
  aMap.Add(new Image_Texture("/data/wood.png"));
  aMap.Add(new Image_Texture(aBuffer, "model.fbx?3"));
  aMap.Add(new Image_Texture(bufferOf(bytesOf("other")), "model.fbx?3"));
  aMap.Add(quorvane::handle<Image_Texture>());
  aMap.Add(quorvane::handle<Image_Texture>());
  EXPECT_EQ(4, aMap.Extent());
  EXPECT_EQ(1, aMap.FindIndex(new Image_Texture("/data/wood.png")));
  EXPECT_TRUE(Image_Texture::IsEqual(quorvane::handle<Image_Texture>(), quorvane::handle<Image_Texture>()));
  EXPECT_FALSE(Image_Texture::IsEqual(new Image_Texture("/a.png"), quorvane::handle<Image_Texture>()));
}

namespace
{
  //! Records which loader ran, then lets the base class decode.
  class CountingTexture : public Image_Texture
  {
  public:
    using Image_Texture::Image_Texture;
    mutable std::string Calls;

  protected:
    quorvane::handle<Image_PixMap> loadImageBuffer(const quorvane::handle<NCollection_Buffer>& theData,
                                                   const TCollection_AsciiString& theId) const override
    {
      Calls += "buffer;";
      return Image_Texture::loadImageBuffer(theData, theId);
    }
    quorvane::handle<Image_PixMap> loadImageOffset(const TCollection_AsciiString& thePath,
                                                   int64_t theOffset, int64_t theLength) const override
    {
      Calls += "offset " + std::to_string(theOffset) + "," + std::to_string(theLength) + ";";
      return Image_Texture::loadImageOffset(thePath, theOffset, theLength);
    }
    quorvane::handle<Image_PixMap> loadImageFile(const TCollection_AsciiString& thePath) const override
    {
      Calls += std::string("file ") + thePath.ToCString() + ";";
      return Image_Texture::loadImageFile(thePath);
    }
  };
}

TEST(Image_Texture, ReadImageGoesThroughTheMatchingLoader)
{
  const std::string aFixture = FixturePath("gray8.png");
  const std::vector<Standard_Byte> aPng = ReadBytes(aFixture);

  CountingTexture aFile(aFixture.c_str());
  EXPECT_FALSE(aFile.ReadImage().IsNull());
  EXPECT_EQ("file " + aFixture + ";", aFile.Calls);

  CountingTexture aRange(aFixture.c_str(), 0, int64_t(aPng.size()));
  EXPECT_FALSE(aRange.ReadImage().IsNull());
  EXPECT_EQ("offset 0," + std::to_string(aPng.size()) + ";", aRange.Calls);

  CountingTexture aBuffer(bufferOf(aPng), "gray");
  EXPECT_FALSE(aBuffer.ReadImage().IsNull());
  EXPECT_EQ("buffer;", aBuffer.Calls);
}
