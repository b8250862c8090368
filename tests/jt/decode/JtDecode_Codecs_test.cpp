#include "JtTestTools.h"

#include <JtDecode_Int32CDP.h>

#include <gtest/gtest.h>

using namespace JtTest;

namespace
{
  //! Code text from a string of '0' and '1' (other characters ignored).
  JtData_Array<unsigned int, int> bits(const std::string& theBits, int* theLength = nullptr)
  {
    JtData_Array<unsigned int, int> aWords;
    JtDecode_BitData32 aWriter(aWords, false);
    for (char aChar : theBits)
    {
      if (aChar == '0' || aChar == '1')
        aWriter.WriteBits(aChar == '1' ? 1u : 0u, 1);
    }
    const int64_t aLength = aWriter.Close();
    if (theLength != nullptr)
      *theLength = static_cast<int>(aLength);
    return aWords;
  }

  std::string bitText(const JtData_Array<unsigned int, int>& theWords, int theLength)
  {
    std::string aText;
    for (int i = 0; i < theLength; ++i)
      aText.push_back(((theWords[i / 32] >> (31 - i % 32)) & 1u) != 0 ? '1' : '0');
    return aText;
  }

  std::vector<uint32_t> decoded(JtDecode_DecodeFunction theDecoder, const JtDecode_Data32& thePacket)
  {
    JtData_Array<unsigned int, int> anOut;
    theDecoder(anOut, thePacket);
    return std::vector<uint32_t>(anOut.begin(), anOut.end());
  }

  JtDecode_Data32 packet(const std::string& theBits, int theCount)
  {
    JtDecode_Data32 aPacket;
    aPacket.CodeText = bits(theBits, &aPacket.CodeTextLength);
    aPacket.ValueCount = theCount;
    return aPacket;
  }

  JtData_Array<unsigned int, int> array(std::initializer_list<uint32_t> theValues)
  {
    JtData_Array<unsigned int, int> anArray;
    for (uint32_t aValue : theValues)
      anArray.Append(aValue);
    return anArray;
  }
}

TEST(JtBitData32, WritesMostSignificantFirst)
{
  JtData_Array<unsigned int, int> aWords;
  JtDecode_BitData32 aWriter(aWords, false);
  aWriter.WriteBits(5, 3);
  aWriter.WriteBits(1, 1);
  EXPECT_EQ(aWriter.Word() >> 28, 0xBu);
  EXPECT_EQ(aWriter.UsedBits(), 4);
  aWriter.WriteBits(0x12345678u, 32);
  EXPECT_EQ(aWords.Count(), 1);
  EXPECT_EQ(aWords[0], 0xB1234567u);
  EXPECT_EQ(aWriter.Close(), 36);
  EXPECT_EQ(aWords[1], 0x80000000u);
}

TEST(JtBitReader, ReadsAcrossWordsAndSuppliesZerosPastTheEnd)
{
  const JtData_Array<unsigned int, int> aWords = array({0xB1234567u, 0x80000000u});
  JtDecode_BitReader::U32 aReader(false);
  ASSERT_TRUE(aReader.Load(aWords));
  EXPECT_EQ(aReader.ReadBits(0), 0u);
  EXPECT_EQ(aReader.ReadSigned(4), -5);
  EXPECT_EQ(aReader.ReadBits(32), 0x12345678u);
  EXPECT_EQ(aReader.ReadBits(28), 0u);
  EXPECT_EQ(aReader.ReadBits(32), 0u);
  JtData_Array<unsigned int, int> aSwapped = array({0x6745231Bu});
  JtDecode_BitReader::U32 aSwapReader(true);
  aSwapReader.Load(aSwapped);
  EXPECT_EQ(aSwapReader.ReadBits(8), 0x1Bu);
}

TEST(JtBitlength, Jt8EncodeOfZeroThreeThreeMinusOne)
{
  JtDecode_Data32 aPacket;
  JtDecode_Int32CDP_Bitlength::Encode(aPacket, array({0, 3, 3, 0xFFFFFFFFu}));
  const std::string anExpected = std::string("0") + "1110" + "0011" + "0" + "0011" + "11" + std::string(13, '1') + "0"
                                 + std::string(32, '1');
  EXPECT_EQ(aPacket.CodeTextLength, static_cast<int>(anExpected.size()));
  EXPECT_EQ(bitText(aPacket.CodeText, aPacket.CodeTextLength), anExpected);
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Bitlength::Decode, aPacket),
            (std::vector<uint32_t>{0, 3, 3, 0xFFFFFFFFu}));
}

TEST(JtBitlength, Jt8ZerosCostOneBitEach)
{
  JtDecode_Data32 aPacket;
  JtDecode_Int32CDP_Bitlength::Encode(aPacket, array({0, 0, 0, 0, 0}));
  EXPECT_EQ(aPacket.CodeTextLength, 5);
  EXPECT_EQ(aPacket.CodeText[0], 0u);
}

TEST(JtBitlength, Jt8CorruptWidthEndsThePacket)
{
  // Narrower from width 0: the width would go negative.
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Bitlength::Decode, packet("1 0 1", 3)), (std::vector<uint32_t>{0, 0, 0}));
  // Wider by 34: past 32 bits.
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Bitlength::Decode, packet("1 1" + std::string(16, '1') + "0", 2)),
            (std::vector<uint32_t>{0, 0}));
}

struct BitsCase
{
  const char* Name;
  int Version;
  std::string Bits;
  int Count;
  std::vector<uint32_t> Values;
};

void PrintTo(const BitsCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtBitlengthTable : public testing::TestWithParam<BitsCase>
{
};

TEST_P(JtBitlengthTable, Decodes)
{
  JtDecode_Data32 aPacket = packet(GetParam().Bits, GetParam().Count);
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(GetParam().Version, 1), aPacket), GetParam().Values);
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtBitlengthTable,
  testing::Values(
    // Fixed mode, a = 3, min 2 (010), b = 4, max 5 (0101): w = 2.
    BitsCase{"Jt9FixedTwoBits", 9, "0 000011 000100 010 0101 00 11 01", 3, {2, 5, 3}},
    // b = 3: 101 reads as -3, every value is the minimum, no value bits.
    BitsCase{"Jt9FixedMaxBelowMin", 9, "0 000011 000011 010 101", 3, {2, 2, 2}},
    BitsCase{"Jt9FixedMinEqualsMax", 9, "0 000011 000011 011 011", 4, {3, 3, 3, 3}},
    // Variable mode, bias 10, p = 2, q = 3: change 1 (extreme: read another),
    // change 1 again then 0: width 2; run of 3 values 1, -1, -2.
    BitsCase{"Jt9VariableExtremeChanges", 9,
             "1 " + std::string("00000000000000000000000000001010") + " 010 011 01 01 00 011 01 11 10", 3,
             {11, 9, 8}},
    // Width-0 change field: no run can progress; the packet ends.
    BitsCase{"Jt9VariableZeroWidthField", 9, "1 " + std::string(32, '0') + " 000 011", 3, {0, 0, 0}},
    // Running width below 0 ends the packet.
    BitsCase{"Jt9VariableNegativeWidth", 9, "1 " + std::string(32, '0') + " 011 011 111 001", 2, {0, 0}},
    // Bitlength3 nibble numbers: 1111 0 = -1, 0111 0 = 7; min -1, max 7: w = 4.
    BitsCase{"Jt10FixedNibbles", 10, "0 11110 01110 0000 1000", 2, {0xFFFFFFFFu, 7}},
    // 1000 1 0000 0 = 8 (low nibble 8, high nibble 0); min = max = 8.
    BitsCase{"Jt10NibbleEight", 10, "0 10001 00000 10001 00000", 2, {8, 8}},
    // min 5, max 4: 32-bit fields.
    BitsCase{"Jt10MaxBelowMin", 10, "0 01010 01000 " + std::string(31, '0') + "1", 1, {6}},
    // Variable mode: bias 0; change 3, run 2 of 3-bit signed fields 3, -4.
    BitsCase{"Jt10Variable", 10, "1 00000 0011 0010 011 100", 2, {3, 0xFFFFFFFCu}},
    // A run longer than the count is cut at the count.
    // Runs of length 0 up to the end of the code text: the packet ends there
    // instead of reading zero bits for ever.
    BitsCase{"Jt10ZeroRunsUpToTheEnd", 10, "1 00000 0000 0000", 3, {0, 0, 0}},
    BitsCase{"Jt9ZeroRunsUpToTheEnd", 9, "1 " + std::string(32, '0') + " 001 001 0 0", 2, {0, 0}},
    BitsCase{"Jt10RunCut", 10, "1 00100 0000 1111", 3, {2, 2, 2}}),
  [](const testing::TestParamInfo<BitsCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtChopper, JoinsHighAndLowParts)
{
  JtDecode_Data32 aPacket;
  aPacket.ChopBits = 8;
  aPacket.SpanBits = 24;
  aPacket.ValueBias = 100;
  aPacket.ChoppedHigh = array({1, 0});
  aPacket.ChoppedLow = array({2, 5});
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(9, 4), aPacket), (std::vector<uint32_t>{65638, 105}));
  aPacket.SpanBits = 4; // below the chop bits: corrupt, the high part is lost
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(10, 4), aPacket), (std::vector<uint32_t>{102, 105}));
}

TEST(JtMoveToFront, WindowOfRecentValues)
{
  JtDecode_Data32 aPacket;
  aPacket.NewValues = array({10, 20});
  aPacket.WindowIndices = array({0xFFFFFFFFu, 0xFFFFFFFFu, 1, 0, 5, 0xFFFFFFFFu});
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(10, 5), aPacket), (std::vector<uint32_t>{10, 20, 10, 10, 0, 0}));
}

TEST(JtMoveToFront, WindowKeepsSixteen)
{
  JtDecode_Data32 aPacket;
  for (uint32_t i = 0; i < 17; ++i)
  {
    aPacket.NewValues.Append(100 + i);
    aPacket.WindowIndices.Append(0xFFFFFFFFu);
  }
  aPacket.WindowIndices.Append(15); // the oldest kept: 101
  aPacket.WindowIndices.Append(16); // out of the window
  const std::vector<uint32_t> aValues = decoded(JtDecode_Int32CDP_MoveToFront::Decode, aPacket);
  EXPECT_EQ(aValues[17], 101u);
  EXPECT_EQ(aValues[18], 0u);
}

TEST(JtDecoderTable, VersionsAndCodecs)
{
  const JtDecode_DecodeFunction aNull = JtDecode_Int32CDP_Null::Decode;
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(9, 2), aNull);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(10, 2), aNull);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(8, 4), aNull);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(11, 1), aNull);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(8, 1), &JtDecode_Int32CDP_Bitlength::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(9, 1), &JtDecode_Int32CDP_Bitlength2::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(10, 1), &JtDecode_Int32CDP_Bitlength3::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(8, 2), &JtDecode_Int32CDP_Huffman::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(9, 3), &JtDecode_Int32CDP_Arithmetic::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Decoder(10, 5), &JtDecode_Int32CDP_MoveToFront::Decode);
  EXPECT_EQ(JtDecode_Int32CDP::Encoder(8, 4), &JtDecode_Int32CDP_Null::Encode);
  EXPECT_EQ(JtDecode_Int32CDP::Encoder(9, 1), &JtDecode_Int32CDP_Null::Encode);
}

TEST(JtArithmetic, SingleValueOfAFullTableCodesInEighteenBits)
{
  JtDecode_Data32 aPacket;
  JtDecode_Int32CDP_Arithmetic::Encode(aPacket, array({42}));
  ASSERT_EQ(aPacket.Contexts.Count(), 1);
  ASSERT_EQ(aPacket.Contexts[0].Entries().Count(), 1);
  EXPECT_EQ(aPacket.Contexts[0].Entries()[0].Occurrences, 4095u);
  EXPECT_EQ(aPacket.CodeTextLength, 32);
  ASSERT_EQ(aPacket.CodeText.Count(), 1);
  EXPECT_EQ(aPacket.CodeText[0], 0x40000000u) << "0, then 1, then 16 zero bits";
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Arithmetic::Decode, aPacket), (std::vector<uint32_t>{42}));
}

namespace
{
  JtDecode_ProbContextI32 table(std::initializer_list<JtDecode_ProbContextI32::Entry> theEntries)
  {
    JtDecode_ProbContextI32 aTable;
    for (const JtDecode_ProbContextI32::Entry& anEntry : theEntries)
      aTable.Entries().Append(anEntry);
    return aTable;
  }
}

TEST(JtHuffman, TwoLeavesFirstOnTheOneSide)
{
  JtDecode_Data32 aPacket = packet("1 0 0 1", 4);
  aPacket.Contexts.Append(table({{0, 1, 100, 0}, {1, 1, 200, 0}}));
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(8, 2), aPacket), (std::vector<uint32_t>{100, 200, 200, 100}));
}

TEST(JtHuffman, ThreeEqualLeavesJoinFirstTwoFirst)
{
  // Root: 1 side the third entry; 0 side the pair (first entry on its 1 side).
  JtDecode_Data32 aPacket = packet("1 01 00", 3);
  aPacket.Contexts.Append(table({{0, 1, 7, 0}, {1, 1, 8, 0}, {2, 1, 9, 0}}));
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(8, 2), aPacket), (std::vector<uint32_t>{9, 7, 8}));
}

TEST(JtHuffman, SingleLeafAndEmptyTable)
{
  JtDecode_Data32 aPacket = packet("", 3);
  aPacket.Contexts.Append(table({{0, 5, 11, 0}}));
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Huffman::Decode, aPacket), (std::vector<uint32_t>{11, 11, 11}));
  aPacket.Contexts[0].Entries().Clear();
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Huffman::Decode, aPacket), (std::vector<uint32_t>{0, 0, 0}));
}

TEST(JtArithmetic, EscapeInASecondTableGivesNoValue)
{
  // Table 0: value 5 (count 1) and escape (count 1) leading to table 1.
  // Table 1: escape (count 1) leading back to table 0, value 6 (count 1).
  JtDecode_Data32 aPacket;
  aPacket.Contexts.Append(table({{0, 1, 5, 0}, {-2, 1, 0, 1}}));
  aPacket.Contexts.Append(table({{-2, 1, 0, 0}, {1, 1, 6, 0}}));
  aPacket.OutOfBand = array({77});
  aPacket.ValueCount = 2;
  // Symbols: escape in table 0 (out-of-band 77, to table 1), escape in
  // table 1 (nothing, to table 0), value 5. Each halves the range: bits 1, 0, 0.
  aPacket.CodeText = bits("100 " + std::string(40, '0'), &aPacket.CodeTextLength);
  EXPECT_EQ(decoded(JtDecode_Int32CDP::Decoder(8, 3), aPacket), (std::vector<uint32_t>{77, 5}));
}

TEST(JtArithmetic, CorruptTablesEndDecoding)
{
  JtDecode_Data32 aPacket = packet("1111", 3);
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Arithmetic::Decode, aPacket), (std::vector<uint32_t>{0, 0, 0}));
  aPacket.Contexts.Append(table({{0, 0, 5, 0}}));
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Arithmetic::Decode, aPacket), (std::vector<uint32_t>{0, 0, 0}));
  aPacket.Contexts[0].Entries()[0] = {0, 3, 5, 9};
  EXPECT_EQ(decoded(JtDecode_Int32CDP_Arithmetic::Decode, aPacket), (std::vector<uint32_t>{5, 0, 0}))
    << "a next context naming no table ends decoding";
}

TEST(JtEncodingFactory, BitlengthWinsForZeros)
{
  JtDecode_Data32 aPacket;
  JtDecode_Int32CDP_EncodingFactory::Encode(aPacket, array({0, 0, 0, 0}));
  EXPECT_EQ(aPacket.Codec, 1);
  EXPECT_EQ(aPacket.CodeTextLength, 4);
  JtDecode_Data32 aNoBitlength;
  aNoBitlength.ExcludedCodec = 2;
  JtDecode_Int32CDP_EncodingFactory::Encode(aNoBitlength, array({0, 0, 0, 0}));
  EXPECT_EQ(aNoBitlength.Codec, 0) << "Null 128 bits beats arithmetic 160";
}

TEST(JtEncodingFactory, NullWinsForNoValues)
{
  JtDecode_Data32 aPacket;
  JtDecode_Int32CDP_EncodingFactory::Encode(aPacket, JtData_Array<unsigned int, int>());
  EXPECT_EQ(aPacket.Codec, 0);
  EXPECT_EQ(aPacket.CodeTextLength, 0);
}
