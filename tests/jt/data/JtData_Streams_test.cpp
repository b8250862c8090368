#include "JtTestTools.h"

#include <JtData_Inflate.h>

#include <gtest/gtest.h>

#include <zlib.h>

#include <ostream>
#include <vector>

using namespace JtTest;

namespace
{
  std::string zlibOf(const std::string& theData)
  {
    uLongf aSize = compressBound(static_cast<uLong>(theData.size()));
    std::string aBlock(aSize, '\0');
    compress2(reinterpret_cast<Bytef*>(&aBlock[0]), &aSize, reinterpret_cast<const Bytef*>(theData.data()),
              static_cast<uLong>(theData.size()), 9);
    aBlock.resize(aSize);
    return aBlock;
  }

  std::string inflated(const std::string& theBlock)
  {
    std::string anOut(1 << 20, '\0');
    uLongf aSize = static_cast<uLongf>(anOut.size());
    if (uncompress(reinterpret_cast<Bytef*>(&anOut[0]), &aSize, reinterpret_cast<const Bytef*>(theBlock.data()),
                   static_cast<uLong>(theBlock.size()))
        != Z_OK)
      return "<bad>";
    anOut.resize(aSize);
    return anOut;
  }

  std::string sample(size_t theSize)
  {
    std::string aData(theSize, '\0');
    for (size_t i = 0; i < theSize; ++i)
      aData[i] = static_cast<char>((i * 7 + i / 100) & 0xff);
    return aData;
  }

  //! Reads theExpected size from a decompressing reader over theBlock in
  //! pieces of theStep bytes; true when every piece came and matched, and
  //! the block then had nothing more to give.
  template <class TheReader>
  bool readsBack(const std::string& theBlock, const std::string& theExpected, size_t theStep, bool theIsLE = true)
  {
    // Junk around the block: the reader must take only the block's bytes.
    MemoryReader aFile("HEAD" + theBlock + "TAIL-TAIL", Model(8, theIsLE));
    aFile.Reader.SkipBytes(4);
    TheReader aReader(aFile.Reader, static_cast<int>(theBlock.size()));
    std::string aGot(theExpected.size(), '\0');
    for (size_t aDone = 0; aDone < theExpected.size();)
    {
      const size_t aPiece = std::min(theStep, theExpected.size() - aDone);
      if (!aReader.ReadBytes(&aGot[aDone], aPiece))
        return false;
      aDone += aPiece;
      if (aReader.GetPosition() != aDone)
        return false;
    }
    char anExtra = 0;
    return aGot == theExpected && !aReader.ReadBytes(&anExtra, 1) && aFile.Reader.GetPosition() <= 4 + theBlock.size();
  }
}

TEST(JtInflate, EmptyBlockGivesNoBytes)
{
  MemoryReader aFile(zlibOf("abc"), Model(8));
  JtData_Inflate aReader(aFile.Reader, 0);
  char aByte = 0;
  EXPECT_FALSE(aReader.ReadBytes(&aByte, 1));
}

TEST(JtInflate, ExactSizeThenOneMoreFails)
{
  const std::string aData = sample(5000);
  EXPECT_TRUE(readsBack<JtData_Inflate>(zlibOf(aData), aData, 5000));
  EXPECT_TRUE(readsBack<JtData_Inflate>(zlibOf(aData), aData, 1));
  EXPECT_FALSE(readsBack<JtData_Inflate>(zlibOf(aData), aData + "x", 5001));
}

TEST(JtInflate, LargeReadBypassesTheBufferAndPositionCountsHandedOutBytes)
{
  const std::string aData = sample(60000);
  const std::string aBlock = zlibOf(aData);
  MemoryReader aFile(aBlock, Model(8));
  JtData_Inflate aReader(aFile.Reader, static_cast<int>(aBlock.size()));
  std::string aGot(20000, '\0');
  ASSERT_TRUE(aReader.ReadBytes(&aGot[0], 20000));
  EXPECT_EQ(aGot, aData.substr(0, 20000));
  char aFour[4];
  ASSERT_TRUE(aReader.ReadBytes(aFour, 4));
  EXPECT_EQ(std::string(aFour, 4), aData.substr(20000, 4));
  EXPECT_EQ(aReader.GetPosition(), 20004u);
  ASSERT_TRUE(aReader.SkipBytes(30000));
  ASSERT_TRUE(aReader.ReadBytes(aFour, 4));
  EXPECT_EQ(std::string(aFour, 4), aData.substr(50004, 4));
  EXPECT_FALSE(aReader.SetPosition(0));
  EXPECT_EQ(aReader.GetPosition(), 50008u);
}

TEST(JtInflate, PositionAfterTenBytesIsTen)
{
  const std::string aData = sample(40000);
  const std::string aBlock = zlibOf(aData);
  MemoryReader aFile(aBlock, Model(8));
  JtData_Inflate aReader(aFile.Reader, static_cast<int>(aBlock.size()));
  char aTen[10];
  ASSERT_TRUE(aReader.ReadBytes(aTen, 10));
  EXPECT_EQ(aReader.GetPosition(), 10u);
}

TEST(JtInflate, OutputCapStopsABomb)
{
  const std::string aData(3 << 20, 'z');
  const std::string aBlock = zlibOf(aData);
  MemoryReader aFile(aBlock, Model(8));
  JtData_Inflate aReader(aFile.Reader, static_cast<int>(aBlock.size()));
  aReader.SetOutputCap(1 << 20);
  std::string aGot(1 << 20, '\0');
  ASSERT_TRUE(aReader.ReadBytes(&aGot[0], aGot.size()));
  char aByte = 0;
  EXPECT_FALSE(aReader.ReadBytes(&aByte, 1));
}

TEST(JtDeflate, EmptyInputStillMakesACompleteStream)
{
  MemoryWriter aTarget(Model(8));
  JtData_Deflate aDeflate(aTarget.Writer);
  ASSERT_TRUE(aDeflate.Finish());
  EXPECT_FALSE(aTarget.Bytes().empty());
  EXPECT_EQ(inflated(aTarget.Bytes()), "");
}

TEST(JtDeflate, NothingReachesTheTargetBeforeFinish)
{
  MemoryWriter aTarget(Model(8));
  JtData_Deflate aDeflate(aTarget.Writer);
  ASSERT_TRUE(aDeflate.WriteBytes("abc", 3));
  EXPECT_TRUE(aTarget.Bytes().empty());
  ASSERT_TRUE(aDeflate.Finish());
  EXPECT_EQ(inflated(aTarget.Bytes()), "abc");
  EXPECT_FALSE(aDeflate.WriteBytes("d", 1));
}

TEST(JtDeflate, PatchedPlaceholderIsCompressed)
{
  MemoryWriter aTarget(Model(8));
  JtData_Deflate aDeflate(aTarget.Writer);
  const int aZero = 0;
  ASSERT_TRUE(aDeflate.WriteValue(aZero));
  const std::string aBody = sample(70000);
  ASSERT_TRUE(aDeflate.WriteBytes(aBody.data(), aBody.size()));
  EXPECT_EQ(aDeflate.GetPosition(), 70004u);
  ASSERT_TRUE(aDeflate.SetPosition(0));
  const int aLength = 70000;
  ASSERT_TRUE(aDeflate.WriteValue(aLength));
  ASSERT_TRUE(aDeflate.Finish());
  std::string anExpected(reinterpret_cast<const char*>(&aLength), 4);
  EXPECT_EQ(inflated(aTarget.Bytes()), anExpected + aBody);
  // The compressed form reads back through the stacked reader too.
  EXPECT_TRUE(readsBack<JtData_Inflate>(aTarget.Bytes(), anExpected + aBody, 4));
}

namespace
{
  //! A target that takes nothing.
  class RefusingWriter : public JtData_Writer
  {
  public:
    RefusingWriter() : JtData_Writer(JtTest::Model(8)) {}
    bool WriteBytes(const void*, size_t) override { return false; }
    uint64_t GetPosition() const override { return 0; }
    bool SetPosition(uint64_t) override { return false; }
  };
}

TEST(JtDeflate, FinishReportsAFailedTargetWriteAndABadSeek)
{
  RefusingWriter aTarget;
  JtData_Deflate aDeflate(aTarget);
  ASSERT_TRUE(aDeflate.WriteBytes("abc", 3));
  EXPECT_FALSE(aDeflate.Finish());

  MemoryWriter aGood(Model(8));
  JtData_Deflate aSeeking(aGood.Writer);
  EXPECT_TRUE(aSeeking.SetPosition(10));
  EXPECT_EQ(aSeeking.GetPosition(), UINT64_MAX);
  EXPECT_FALSE(aSeeking.WriteBytes("x", 1));
  EXPECT_FALSE(aSeeking.Finish());
}

TEST(JtLzma, MemoryLimitRefusesABlockAskingForMore)
{
  // An xz block of the default preset needs megabytes to decode.
  const std::string aDir = RunTool("jt_stream_blocks.py", "memlimit", "text100000");
  ASSERT_FALSE(aDir.empty());
  const std::string aBlock = ReadFile(aDir + "/text100000.xz.blk");
  const std::string aData = ReadFile(aDir + "/text100000.bin");
  ASSERT_FALSE(aBlock.empty());
  {
    MemoryReader aFile(aBlock, Model(10));
    JtData_LzmaReader aReader(aFile.Reader, static_cast<int>(aBlock.size()), 1024);
    char aByte = 0;
    EXPECT_FALSE(aReader.ReadBytes(&aByte, 1));
  }
  MemoryReader aFile(aBlock, Model(10));
  JtData_LzmaReader aReader(aFile.Reader, static_cast<int>(aBlock.size()), uint64_t(1) << 40);
  std::string aGot(aData.size(), '\0');
  ASSERT_TRUE(aReader.ReadBytes(&aGot[0], aGot.size()));
  EXPECT_EQ(aGot, aData);
}

TEST(JtFileReader, UserStopAtTheCountdownFailsTheRead)
{
  class StoppingProgress : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean UserBreak() override { return IsStopped; }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    bool IsStopped = false;
  };
  quorvane::handle<StoppingProgress> aProgress = new StoppingProgress();
  aProgress->SetRange(0, 100);
  aProgress->SetStep(10);
  MemoryReader aFile(std::string(100, 'a'), Model(8));
  ASSERT_TRUE(aFile.Reader.TrackProgress(aProgress));
  char aBuffer[10];
  EXPECT_TRUE(aFile.Reader.ReadBytes(aBuffer, 5));
  aProgress->IsStopped = true;
  EXPECT_TRUE(aFile.Reader.ReadBytes(aBuffer, 4)) << "the countdown has not run out yet";
  EXPECT_FALSE(aFile.Reader.ReadBytes(aBuffer, 5));
  MemoryReader aPlain(std::string(3, 'a'), Model(8));
  EXPECT_TRUE(aPlain.Reader.ReadBytes(aBuffer, 3));
  EXPECT_FALSE(aPlain.Reader.ReadBytes(aBuffer, 1));
}

namespace
{
  //! Read sizes around the reader's buffer halves and a byte order, a row each.
  struct ReadSizes
  {
    const char* Name;
    std::vector<size_t> Steps;
    bool IsLittleEndian;
  };

  //! The row's name stands for it in the test's listing.
  void PrintTo(const ReadSizes& theSizes, std::ostream* theOut)
  {
    *theOut << theSizes.Name;
  }

  class JtStreamJudge : public ::testing::TestWithParam<ReadSizes>
  {
  };
} // namespace

// Blocks made by Python's zlib and lzma and by xz read back byte-exact at
// read sizes around the reader's buffer halves; damaged ones fail.
TEST_P(JtStreamJudge, PythonBlocksReadBack)
{
  const std::string aDir = RunTool("jt_stream_blocks.py", std::string("blocks_") + GetParam().Name);
  ASSERT_FALSE(aDir.empty());
  std::istringstream aManifest(ReadFile(aDir + "/manifest.txt"));
  std::string aName, aKind, aPayload, aBlockPath;
  int aGood = 0, aBad = 0;
  while (aManifest >> aName >> aKind >> aPayload >> aBlockPath)
  {
    const std::string aData = ReadFile(aPayload);
    const std::string aBlock = ReadFile(aBlockPath);
    const bool isZlib = aKind.compare(0, 4, "zlib") == 0;
    const bool isBad = aKind.find("-bad") != std::string::npos;
    for (const size_t aStep : GetParam().Steps)
    {
      const bool isLE = GetParam().IsLittleEndian;
      const bool isRead = isZlib ? readsBack<JtData_Inflate>(aBlock, aData, aStep, isLE)
                                 : readsBack<JtData_LzmaReader>(aBlock, aData, aStep, isLE);
      EXPECT_EQ(isRead, !isBad) << aName << " read in pieces of " << aStep;
    }
    ++(isBad ? aBad : aGood);
  }
  EXPECT_GE(aGood, 50);
  EXPECT_GE(aBad, 20);
}

INSTANTIATE_TEST_SUITE_P(ReadSizes, JtStreamJudge,
                         ::testing::Values(ReadSizes{"four_le", {4}, true}, ReadSizes{"four_be", {4}, false},
                                           ReadSizes{"half_le", {16383, 16384, 16385}, true},
                                           ReadSizes{"half_be", {16383, 16384, 16385}, false},
                                           ReadSizes{"whole_le", {32767, 32768, 32769}, true},
                                           ReadSizes{"whole_be", {32767, 32768, 32769}, false}),
                         [](const ::testing::TestParamInfo<ReadSizes>& theInfo) { return std::string(theInfo.param.Name); });
