#include "JtTestTools.h"

#include <JtDecode_Int32CDP.h>

#include <gtest/gtest.h>

#include <random>

using namespace JtTest;

namespace
{
  //! Reads one packet with Load1 or Load2 and decodes it; false when the
  //! packet was refused.
  bool decodePacket(const std::string& theBytes, int theMajor, bool theIsLE, int theLayout,
                    std::vector<uint32_t>& theValues, uint64_t* theEnd = nullptr)
  {
    MemoryReader aRead(theBytes, Model(theMajor, theIsLE));
    JtDecode_Data32 aPacket;
    const bool isRead = theLayout == 1 ? JtDecode_Int32CDP::Load1(aRead.Reader, aPacket)
                                       : JtDecode_Int32CDP::Load2(aRead.Reader, aPacket);
    if (!isRead)
      return false;
    if (theEnd != nullptr)
      *theEnd = aRead.Reader.GetPosition();
    aPacket.MajorVersion = theMajor;
    JtData_Array<unsigned int, int> anOut;
    JtDecode_Int32CDP::Decoder(theMajor, aPacket.Codec)(anOut, aPacket);
    theValues.assign(anOut.begin(), anOut.end());
    return true;
  }
}

TEST(JtPacket, FirstLayoutNullOfThreeValues)
{
  const std::string aBytes = Bytes({0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  std::vector<uint32_t> aValues;
  uint64_t anEnd = 0;
  ASSERT_TRUE(decodePacket(aBytes, 8, true, 1, aValues, &anEnd));
  EXPECT_EQ(aValues, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(anEnd, 17u);

  MemoryWriter aWrite(Model(8));
  const uint32_t aSource[3] = {1, 2, 3};
  ASSERT_TRUE(JtDecode_Int32CDP::UnLoad1(aWrite.Writer, reinterpret_cast<const char*>(aSource), 3, 2,
                                         JtDecode_NullPredictor));
  std::vector<uint32_t> aBack;
  ASSERT_TRUE(decodePacket(aWrite.Bytes(), 8, true, 1, aBack));
  EXPECT_EQ(aBack, (std::vector<uint32_t>{1, 2, 3}));
}

TEST(JtPacket, BigEndianNullValuesAreReversedAtOnce)
{
  MemoryReader aRead(Bytes({0, 0, 0, 0, 2, 0, 0, 0, 1, 0x12, 0x34, 0x56, 0x78}), Model(8, false));
  JtDecode_Data32 aPacket;
  ASSERT_TRUE(JtDecode_Int32CDP::Load1(aRead.Reader, aPacket));
  EXPECT_EQ(aPacket.ValueCount, 2);
  EXPECT_EQ(aPacket.CodeText[1], 0x12345678u);
  // Other codecs keep the words as stored and set the swap flag.
  MemoryReader aCoded(Bytes({1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1, 0x80, 0, 0, 0}), Model(8, false));
  JtDecode_Data32 aBitlength;
  ASSERT_TRUE(JtDecode_Int32CDP::Load1(aCoded.Reader, aBitlength));
  EXPECT_TRUE(aBitlength.Swap);
  EXPECT_EQ(aBitlength.CodeText[0], 0x00000080u);
}

TEST(JtPacket, Mk2EmptyPacketIsFourBytes)
{
  std::vector<uint32_t> aValues = {9};
  uint64_t anEnd = 0;
  ASSERT_TRUE(decodePacket(Bytes({0, 0, 0, 0, 0xAA}), 10, true, 2, aValues, &anEnd));
  EXPECT_TRUE(aValues.empty());
  EXPECT_EQ(anEnd, 4u);
}

TEST(JtPacket, Mk2ChopperWithZeroChopBitsIsTheNestedPacket)
{
  // Outer count 5 is replaced by the nested Null packet's count 2.
  const std::string aBytes = Bytes({5, 0, 0, 0, 4, 0, 2, 0, 0, 0, 0, 64, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0});
  MemoryReader aRead(aBytes, Model(10));
  JtDecode_Data32 aPacket;
  ASSERT_TRUE(JtDecode_Int32CDP::Load2(aRead.Reader, aPacket));
  EXPECT_EQ(aPacket.ValueCount, 2);
  EXPECT_EQ(aPacket.Codec, 0);
}

TEST(JtPacket, SelfNestingChopperStopsAtDepthSixteen)
{
  std::string aDeep;
  for (int i = 0; i < 40; ++i)
    aDeep += Bytes({1, 0, 0, 0, 4, 0});
  aDeep += Bytes({1, 0, 0, 0, 0, 32, 0, 0, 0, 9, 0, 0, 0});
  std::vector<uint32_t> aValues;
  EXPECT_FALSE(decodePacket(aDeep, 10, true, 2, aValues));
  std::string aShallow;
  for (int i = 0; i < 10; ++i)
    aShallow += Bytes({1, 0, 0, 0, 4, 0});
  aShallow += Bytes({1, 0, 0, 0, 0, 32, 0, 0, 0, 9, 0, 0, 0});
  ASSERT_TRUE(decodePacket(aShallow, 10, true, 2, aValues));
  EXPECT_EQ(aValues, (std::vector<uint32_t>{9}));
}

TEST(JtPacket, ChopperPartsMustAgreeInCount)
{
  const std::string aBytes = Bytes({2, 0, 0, 0, 4, 8, 0, 0, 0, 0, 16,                // outer
                                    2, 0, 0, 0, 0, 64, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, // high: 2 values
                                    1, 0, 0, 0, 0, 32, 0, 0, 0, 2, 0, 0, 0});           // low: 1 value
  std::vector<uint32_t> aValues;
  EXPECT_FALSE(decodePacket(aBytes, 9, true, 2, aValues));
}

struct BadPacket
{
  const char* Name;
  int Major;
  int Layout;
  std::string Bytes;
};

void PrintTo(const BadPacket& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtBadPacket : public testing::TestWithParam<BadPacket>
{
};

TEST_P(JtBadPacket, IsRefusedWithoutAllocatingForIt)
{
  std::vector<uint32_t> aValues;
  EXPECT_FALSE(decodePacket(GetParam().Bytes, GetParam().Major, true, GetParam().Layout, aValues));
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtBadPacket,
  testing::Values(
    BadPacket{"NullCountPastTheData", 8, 1, Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4})},
    BadPacket{"NoContexts", 8, 1, Bytes({3, 0})},
    BadPacket{"NegativeWordCount", 8, 1, Bytes({1, 8, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
    BadPacket{"WordsPastTheData", 8, 1, Bytes({1, 8, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0})},
    BadPacket{"HugeValueCountInFewBits", 9, 2, Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 8, 0, 0, 0, 0, 0, 0, 0})},
    BadPacket{"Mk2LengthZero", 10, 2, Bytes({1, 0, 0, 0, 1, 0, 0, 0, 0})},
    BadPacket{"Mk2LengthOverflowsWords", 10, 2, Bytes({1, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0})},
    BadPacket{"HugeJt8TableOfBitlessEntries", 8, 1,
              Bytes({3, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    BadPacket{"TableWidthOver32", 10, 2,
              Bytes({1, 0, 0, 0, 3, 32, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0})},
    BadPacket{"NegativeMk2Count", 9, 2, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0})},
    BadPacket{"Truncated", 8, 1, Bytes({1, 8, 0})}),
  [](const testing::TestParamInfo<BadPacket>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtPacket, UnLoad1IsRefusedForJt10)
{
  MemoryWriter aWrite(Model(10));
  const uint32_t aValue = 1;
  EXPECT_FALSE(
    JtDecode_Int32CDP::UnLoad1(aWrite.Writer, reinterpret_cast<const char*>(&aValue), 1, 255, JtDecode_NullPredictor));
  EXPECT_TRUE(aWrite.Bytes().empty());
}

TEST(JtContexts, Jt8TablePairOf138BitsReadsEighteenBytes)
{
  // Codec 3, two tables without entries, then the out-of-band count.
  std::string aBytes = Bytes({3, 2});
  aBytes += std::string(18, '\0');
  aBytes += Bytes({0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
  MemoryReader aRead(aBytes, Model(8));
  JtDecode_Data32 aPacket;
  ASSERT_TRUE(JtDecode_Int32CDP::Load1(aRead.Reader, aPacket));
  EXPECT_EQ(aPacket.Contexts.Count(), 2);
  EXPECT_EQ(aRead.Reader.GetPosition(), aBytes.size());
}

namespace
{
  //! Bytes of a table written in one layout.
  template <class TheWrite>
  std::string written(const JtDecode_ProbContextI32& theTable, TheWrite theWrite)
  {
    MemoryWriter aWrite(Model(8));
    EXPECT_TRUE((theTable.*theWrite)(aWrite.Writer));
    return aWrite.Bytes();
  }
}

TEST(JtContexts, InitOfFiveFiveSeven)
{
  JtData_Array<int, int> aValues;
  for (int aValue : {5, 5, 7})
    aValues.Append(aValue);
  JtDecode_ProbContextI32 aTable;
  aTable.Init(aValues, false);
  EXPECT_EQ(aTable.MinValue(), 5);
  EXPECT_EQ(aTable.ValueBits(), 2u);
  ASSERT_EQ(aTable.Entries().Count(), 2);
  EXPECT_EQ(aTable.Entries()[0].Symbol, 0);
  EXPECT_EQ(aTable.Entries()[0].Occurrences, 2730u);
  EXPECT_EQ(aTable.Entries()[0].Value, 5);
  EXPECT_EQ(aTable.Entries()[1].Symbol, 1);
  EXPECT_EQ(aTable.Entries()[1].Occurrences, 1365u);
  EXPECT_EQ(aTable.Entries()[1].Value, 7);
  EXPECT_FALSE(aTable.HasEscapeSymbol());
  EXPECT_EQ(aTable.SymbolCount(), 2);

  JtDecode_ProbContextI32 anEmpty;
  anEmpty.Init(JtData_Array<int, int>(), true);
  EXPECT_TRUE(anEmpty.Entries().IsEmpty());
  EXPECT_EQ(anEmpty.MinValue(), 0);

  JtData_Array<int, int> aSpread;
  for (int i = 0; i < 5000; ++i)
    aSpread.Append(i);
  JtDecode_ProbContextI32 anEscapeOnly;
  anEscapeOnly.Init(aSpread, false);
  ASSERT_EQ(anEscapeOnly.Entries().Count(), 1);
  EXPECT_EQ(anEscapeOnly.Entries()[0].Symbol, -2);
  EXPECT_EQ(anEscapeOnly.SymbolCount(), 0);
}

struct LayoutCase
{
  const char* Name;
  bool (JtDecode_ProbContextI32::*Write)(JtData_Writer&) const;
  bool (JtDecode_ProbContextI32::*Read)(JtDecode_BitReader::Raw&);
  bool HasSymbols;
};

void PrintTo(const LayoutCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtContextLayouts : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(JtContextLayouts, WriteThenReadKeepsTheTable)
{
  // 3000 x -40, 2000 x 17 and one 99, rare enough to need the escape entry.
  JtData_Array<int, int> aValues;
  for (int i = 0; i < 5001; ++i)
    aValues.Append(i < 3000 ? -40 : (i < 5000 ? 17 : 99));
  JtDecode_ProbContextI32 aTable;
  aTable.Init(aValues, false);
  ASSERT_EQ(aTable.Entries().Count(), 3);
  const std::string aBytes = written(aTable, GetParam().Write);
  MemoryReader aRead(aBytes + "tail", Model(8));
  JtDecode_BitReader::Raw aBits(aRead.Reader);
  JtDecode_ProbContextI32 aBack;
  ASSERT_TRUE((aBack.*GetParam().Read)(aBits));
  EXPECT_EQ(aRead.Reader.GetPosition(), aBytes.size()) << "only the bytes the bits cover";
  ASSERT_EQ(aBack.Entries().Count(), 3);
  EXPECT_EQ(aBack.MinValue(), -40);
  for (int k = 0; k < 2; ++k)
  {
    EXPECT_EQ(aBack.Entries()[k].Occurrences, aTable.Entries()[k].Occurrences);
    EXPECT_EQ(aBack.Entries()[k].Value, aTable.Entries()[k].Value);
    EXPECT_EQ(aBack.Entries()[k].Symbol, GetParam().HasSymbols ? k : 0);
  }
  EXPECT_EQ(aBack.Entries()[0].Value, -40);
  EXPECT_EQ(aBack.Entries()[1].Value, 17);
  EXPECT_EQ(aBack.Entries()[2].Symbol, -2);
  EXPECT_EQ(aBack.Entries()[2].Occurrences, 1u);
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtContextLayouts,
  testing::Values(LayoutCase{"Jt8First", &JtDecode_ProbContextI32::WriteFirst, &JtDecode_ProbContextI32::ReadFirst, true},
                  LayoutCase{"Jt9", &JtDecode_ProbContextI32::WriteMk2, &JtDecode_ProbContextI32::ReadMk2, true},
                  LayoutCase{"Jt10", &JtDecode_ProbContextI32::Write, &JtDecode_ProbContextI32::Read, false}),
  [](const testing::TestParamInfo<LayoutCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtContexts, FurtherTablesTakeValuesFromTheFirst)
{
  JtDecode_ProbContextI32 aFirst;
  aFirst.Entries().Append({3, 1, 30, 0});
  aFirst.Entries().Append({3, 1, 31, 0});
  aFirst.Entries().Append({4, 1, 40, 0});
  JtDecode_ProbContextI32 aNext;
  aNext.Entries().Append({3, 2, 0, 1});
  aNext.Entries().Append({5, 2, 0, 0});
  aNext.Entries().Append({4, 2, 0, 0});
  const std::string aBytes = written(aNext, &JtDecode_ProbContextI32::WriteNext);
  MemoryReader aRead(aBytes, Model(8));
  JtDecode_BitReader::Raw aBits(aRead.Reader);
  JtDecode_ProbContextI32 aBack;
  ASSERT_TRUE(aBack.ReadNext(aBits, aFirst));
  ASSERT_EQ(aBack.Entries().Count(), 3);
  EXPECT_EQ(aBack.Entries()[0].Value, 31) << "the later of two entries counts";
  EXPECT_EQ(aBack.Entries()[1].Value, 0) << "a symbol the first table lacks";
  EXPECT_EQ(aBack.Entries()[2].Value, 40);
  EXPECT_EQ(aBack.Entries()[0].NextContext, 1);
}

TEST(JtContexts, NegativeMinValueAndBitlessEscapes)
{
  // JT 9 layout: 2 entries, 0 symbol bits (both escapes), 1 count bit,
  // 2 value bits, min value -3 (top bit set).
  JtData_Array<unsigned int, int> aWords;
  JtDecode_BitData32 aWriter(aWords, JtData_Model::IsLittleEndianHost != 0);
  aWriter.WriteBits(2, 16);
  aWriter.WriteBits(0, 6);
  aWriter.WriteBits(1, 6);
  aWriter.WriteBits(2, 6);
  aWriter.WriteBits(0xFFFFFFFDu, 32);
  aWriter.WriteBits(1, 1);
  aWriter.WriteBits(3, 2);
  aWriter.WriteBits(1, 1);
  aWriter.WriteBits(1, 2);
  const int64_t aBitsTotal = aWriter.Close();
  const std::string aBytes(reinterpret_cast<const char*>(aWords.Data()), static_cast<size_t>((aBitsTotal + 7) / 8));
  MemoryReader aRead(aBytes, Model(9));
  JtDecode_BitReader::Raw aBits(aRead.Reader);
  JtDecode_ProbContextI32 aTable;
  ASSERT_TRUE(aTable.ReadMk2(aBits));
  ASSERT_EQ(aTable.Entries().Count(), 2);
  EXPECT_EQ(aTable.Entries()[0].Symbol, -2);
  EXPECT_EQ(aTable.Entries()[1].Symbol, -2);
  EXPECT_EQ(aTable.Entries()[0].Value, 0);
  EXPECT_EQ(aTable.Entries()[1].Value, -2);
}

// Round trips: each encoder, and the packet writer with each packing step,
// give generated tables back exactly.

struct Generated
{
  const char* Name;
  std::vector<uint32_t> Values;
};

void PrintTo(const Generated& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

namespace
{
  std::vector<Generated> generatedTables()
  {
    std::mt19937 aRandom(2026);
    std::vector<Generated> aTables;
    aTables.push_back({"Empty", {}});
    for (int aCount = 1; aCount <= 5; ++aCount)
    {
      Generated aSmall{"", {}};
      for (int i = 0; i < aCount; ++i)
        aSmall.Values.push_back(static_cast<uint32_t>(i * 37 + 1));
      aTables.push_back(aSmall);
    }
    aTables[1].Name = "One";
    aTables[2].Name = "Two";
    aTables[3].Name = "Three";
    aTables[4].Name = "Four";
    aTables[5].Name = "Five";
    aTables.push_back({"Constant", std::vector<uint32_t>(1000, 77)});
    Generated aSorted{"Sorted", {}};
    for (uint32_t i = 0; i < 3000; ++i)
      aSorted.Values.push_back(i * 3 + (i & 1));
    aTables.push_back(aSorted);
    Generated aRandomSmall{"Random", {}};
    for (int i = 0; i < 5000; ++i)
      aRandomSmall.Values.push_back(aRandom() % 50);
    aTables.push_back(aRandomSmall);
    Generated aNegative{"Negative", {}};
    for (int i = 0; i < 2000; ++i)
      aNegative.Values.push_back(static_cast<uint32_t>(-static_cast<int>(aRandom() % 1000) - 1));
    aTables.push_back(aNegative);
    Generated aFull{"Full32Bit", {}};
    for (int i = 0; i < 2000; ++i)
      aFull.Values.push_back(aRandom());
    aFull.Values.push_back(0x80000000u);
    aFull.Values.push_back(0x7FFFFFFFu);
    aTables.push_back(aFull);
    Generated aMillion{"Million", {}};
    aMillion.Values.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
      aMillion.Values.push_back(i % 7 == 0 ? aRandom() % 100000 : static_cast<uint32_t>(i % 13));
    aTables.push_back(aMillion);
    return aTables;
  }

  JtData_Array<unsigned int, int> toArray(const std::vector<uint32_t>& theValues)
  {
    JtData_Array<unsigned int, int> anArray(static_cast<int>(theValues.size()));
    std::copy(theValues.begin(), theValues.end(), anArray.begin());
    return anArray;
  }
}

class JtRoundTrip : public testing::TestWithParam<Generated>
{
};

TEST_P(JtRoundTrip, EveryEncoderGivesTheValuesBack)
{
  const JtData_Array<unsigned int, int> aValues = toArray(GetParam().Values);
  for (const unsigned char aCodec : {0, 1, 2, 3})
  {
    JtDecode_Data32 aPacket;
    aPacket.MajorVersion = 8;
    JtDecode_Int32CDP::Encoder(8, aCodec)(aPacket, aValues);
    aPacket.ValueCount = aValues.Count();
    JtData_Array<unsigned int, int> anOut;
    JtDecode_Int32CDP::Decoder(8, aCodec)(anOut, aPacket);
    EXPECT_TRUE(std::equal(anOut.begin(), anOut.end(), GetParam().Values.begin(), GetParam().Values.end()))
      << "codec " << int(aCodec);
  }
}

TEST_P(JtRoundTrip, PacketWriterWithEachPackingStep)
{
  const std::vector<uint32_t>& aValues = GetParam().Values;
  const std::pair<JtDecode_Predictor, JtDecode_Predictor> aSteps[] = {
    {JtDecode_NullPredictor, JtDecode_NullPredictor},
    {JtDecode_Pack_Lag1, JtDecode_Unpack_Lag1},
    {JtEncode_Pack_Stride1, JtDecode_Unpack_Stride1},
    {JtDecode_Pack_StripIdx, JtDecode_Unpack_StripIdx}};
  for (const bool isLE : {true, false})
  {
    for (const auto& aStep : aSteps)
    {
      for (const unsigned char anExcluded : {255, 1, 2, 4})
      {
        MemoryWriter aWrite(Model(8, isLE));
        ASSERT_TRUE(JtDecode_Int32CDP::UnLoad1(aWrite.Writer, reinterpret_cast<const char*>(aValues.data()),
                                               static_cast<int>(aValues.size()), anExcluded, aStep.first));
        std::vector<uint32_t> aBack;
        uint64_t anEnd = 0;
        ASSERT_TRUE(decodePacket(aWrite.Bytes(), 8, isLE, 1, aBack, &anEnd));
        EXPECT_EQ(anEnd, aWrite.Bytes().size());
        aStep.second(aBack.data(), static_cast<int>(aBack.size()), aBack.data());
        EXPECT_EQ(aBack, aValues);
      }
      if (aValues.size() > 10000)
        break; // the large table checks one packing step per byte order
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, JtRoundTrip, testing::ValuesIn(generatedTables()),
                         [](const testing::TestParamInfo<Generated>& theInfo) { return std::string(theInfo.param.Name); });

// Packets written by the Python judge decode to its value lists.
TEST(JtPacketJudge, PythonPacketsDecode)
{
  const std::string aDir = RunTool("jt_packets.py", "packets");
  ASSERT_FALSE(aDir.empty());
  std::istringstream aManifest(ReadFile(aDir + "/manifest.txt"));
  std::string aName, anOrder, aPath, aValuesPath;
  int aMajor = 0, aLayout = 0, aCount = 0;
  while (aManifest >> aName >> aMajor >> anOrder >> aLayout >> aPath >> aValuesPath)
  {
    std::istringstream aValueText(ReadFile(aValuesPath));
    std::vector<uint32_t> anExpected;
    for (unsigned long aValue = 0; aValueText >> aValue;)
      anExpected.push_back(static_cast<uint32_t>(aValue));
    const std::string aBytes = ReadFile(aPath);
    std::vector<uint32_t> aValues;
    uint64_t anEnd = 0;
    ASSERT_TRUE(decodePacket(aBytes, aMajor, anOrder == "le", aLayout, aValues, &anEnd)) << aName;
    EXPECT_EQ(aValues, anExpected) << aName;
    EXPECT_EQ(anEnd, aBytes.size()) << aName;
    ++aCount;
  }
  EXPECT_GE(aCount, 200);
}
