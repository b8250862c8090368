#include <ZelReaderContext.h>
#include <ZelWriterContext.h>

#include <gtest/gtest.h>

#include <sstream>

TEST(ZelReaderContext, ReadsTheChunksTheWriterMakes)
{
  std::stringstream aStream;
  ZelWriterContext aWriter;
  aStream.write("head", 4);
  {
    ZelWriterContext::ChunkSentry aSentry(aStream, aWriter, "TypeName", "the id");
    aStream.write("payload", 7);
  }
  {
    ZelWriterContext::ChunkSentry aSentry(aStream, aWriter, "T", "");
  }
  ASSERT_TRUE(aStream.good());
  EXPECT_EQ(aStream.str().size(), 4u + (12 + 8 + 6 + 7) + (12 + 1));

  aStream.seekg(4);
  quorvane::handle<ZelReaderContext> aReader = new ZelReaderContext();
  ASSERT_TRUE(aReader->RestoreChunkHeader(aStream));
  EXPECT_EQ(aReader->ChunkSize(), 33);
  EXPECT_EQ(aReader->ChunkHeaderLength(), 26);
  EXPECT_EQ(aReader->ChunkPayloadSize(), 7);
  EXPECT_STREQ(aReader->ChunkTypeName().ToCString(), "TypeName");
  EXPECT_STREQ(aReader->ChunkId().ToCString(), "the id");
  aStream.seekg(aReader->ChunkPayloadSize(), std::ios::cur);

  ASSERT_TRUE(aReader->RestoreChunkHeader(aStream));
  EXPECT_EQ(aReader->ChunkSize(), 13);
  EXPECT_EQ(aReader->ChunkPayloadSize(), 0);
  EXPECT_TRUE(aReader->ChunkId().IsEmpty());

  // the end of the stream is no fault
  EXPECT_FALSE(aReader->RestoreChunkHeader(aStream));
  EXPECT_TRUE(aReader->Error().IsEmpty());
}

TEST(ZelReaderContext, LengthsBeyondTheStreamAreRefusedBeforeAllocating)
{
  struct Case
  {
    const char* Name;
    int32_t Length;
    int NbBytes;
    bool IsRead;
    const char* Text;
  };
  const Case aCases[] = {
    {"Fits", 5, 5, true, "abcde"},
    {"Negative", -3, 5, true, ""},
    {"Zero", 0, 5, true, ""},
    {"OneTooMany", 6, 5, false, ""},
    {"Huge", 0x7fffffff, 5, false, ""},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    std::stringstream aStream;
    ZelWriterContext::StoreInt32(aStream, aCase.Length);
    aStream.write("abcdefgh", aCase.NbBytes);
    quorvane::handle<ZelReaderContext> aReader = new ZelReaderContext();
    TCollection_AsciiString aString("old");
    EXPECT_EQ(aReader->restoreString(aStream, aString), aCase.IsRead);
    EXPECT_STREQ(aString.ToCString(), aCase.Text);
    EXPECT_LE(aReader->Size(), Standard_Size(aCase.NbBytes + 1)) << "no buffer beyond the stream";
    EXPECT_EQ(aReader->Error().IsEmpty(), aCase.IsRead);
  }
}
