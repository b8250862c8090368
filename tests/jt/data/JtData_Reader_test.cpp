#include "JtTestTools.h"

#include <gtest/gtest.h>

using namespace JtTest;

TEST(JtReader, VersionIsOneUnsignedByteFromJt10)
{
  MemoryReader aRead(Bytes({0xFF}), Model(10));
  short aVersion = 0;
  ASSERT_TRUE(aRead.Reader.ReadFvdVersion(aVersion));
  EXPECT_EQ(aVersion, 255);
}

TEST(JtReader, VersionIsTwoBytesInJt8And9InTheFileOrder)
{
  MemoryReader aLE(Bytes({0x02, 0x01}), Model(9, true));
  MemoryReader aBE(Bytes({0x02, 0x01}), Model(8, false));
  short aVersion = 0;
  ASSERT_TRUE(aLE.Reader.ReadFvdVersion(aVersion));
  EXPECT_EQ(aVersion, 0x0102);
  ASSERT_TRUE(aBE.Reader.ReadFvdVersion(aVersion));
  EXPECT_EQ(aVersion, 0x0201);
  short aShort = 0;
  EXPECT_FALSE(MemoryReader(Bytes({0x02}), Model(8)).Reader.ReadFvdVersion(aShort));
}

TEST(JtReader, MajorVersion7ReadsAndWritesNoVersion)
{
  MemoryReader aRead(Bytes({0x01, 0x02}), Model(7));
  short aVersion = 42;
  EXPECT_FALSE(aRead.Reader.ReadFvdVersion(aVersion));
  EXPECT_EQ(aVersion, 42);
  EXPECT_EQ(aRead.Reader.GetPosition(), 0u);
  MemoryWriter aWrite(Model(7));
  EXPECT_FALSE(aWrite.Writer.WriteFvdVersion(aVersion));
  EXPECT_TRUE(aWrite.Bytes().empty());
}

TEST(JtReader, OffsetsAreFourBytesBeforeJt10AndEightFrom)
{
  unsigned long long anOffset = 0;
  MemoryReader aJt9(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x01}), Model(9));
  ASSERT_TRUE(aJt9.Reader.ReadFvdOffset(anOffset));
  EXPECT_EQ(anOffset, 0xFFFFFFFFull);
  MemoryReader aJt10(Bytes({0, 0, 0, 0, 0, 0, 0x01, 0x10}), Model(10, false));
  ASSERT_TRUE(aJt10.Reader.ReadFvdOffset(anOffset));
  EXPECT_EQ(anOffset, 0x0110ull);
}

TEST(JtReader, BigEndianFileValuesAndGuid)
{
  MemoryReader aRead(Bytes({0, 0, 0, 1, 0x10, 0xdd, 0x10, 0x83, 0x2a, 0xc8, 0x11, 0xd1, 0x9b, 0x6b, 0x00, 0x80, 0xc7,
                            0xbb, 0x59, 0x97}),
                     Model(8, false));
  EXPECT_TRUE(aRead.Reader.NeedsSwap());
  int aValue = 0;
  ASSERT_TRUE(aRead.Reader.ReadValue(aValue));
  EXPECT_EQ(aValue, 1);
  Jt_GUID aGuid;
  ASSERT_TRUE(aRead.Reader.ReadGUID(aGuid));
  char aText[43];
  ASSERT_TRUE(aGuid.ToString(aText));
  EXPECT_STREQ(aText, "10dd1083-2ac8-11d1-9b-6b-00-80-c7-bb-59-97");

  MemoryWriter aWrite(Model(8, false));
  ASSERT_TRUE(aWrite.Writer.WriteGUID(aGuid));
  EXPECT_EQ(aWrite.Bytes(), aRead.Stream.str().substr(4));
}

TEST(JtWriter, OffsetFrom4GiBFailsInJt8)
{
  MemoryWriter aWrite(Model(8));
  EXPECT_FALSE(aWrite.Writer.WriteFvdOffset(4294967312ull));
  EXPECT_TRUE(aWrite.Bytes().empty());
  ASSERT_TRUE(aWrite.Writer.WriteFvdOffset(0xFFFFFFFFull));
  EXPECT_EQ(aWrite.Bytes(), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
  MemoryWriter aJt10(Model(10));
  ASSERT_TRUE(aJt10.Writer.WriteFvdOffset(4294967312ull));
  EXPECT_EQ(aJt10.Bytes(), Bytes({0x10, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(JtWriter, VersionWidthsFollowTheModel)
{
  MemoryWriter aJt10(Model(10));
  ASSERT_TRUE(aJt10.Writer.WriteFvdVersion(0x1234));
  EXPECT_EQ(aJt10.Bytes(), Bytes({0x34}));
  MemoryWriter aJt8(Model(8, false));
  ASSERT_TRUE(aJt8.Writer.WriteFvdVersion(0x1234));
  EXPECT_EQ(aJt8.Bytes(), Bytes({0x12, 0x34}));
  EXPECT_EQ(aJt8.Writer.CoordBits(), 16);
  EXPECT_EQ(aJt8.Writer.NormalBits(), 3);
}

struct CountCase
{
  const char* Name;
  std::string Bytes;
  bool IsRead;
  int Count;
};

void PrintTo(const CountCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtReaderCounts : public testing::TestWithParam<CountCase>
{
};

TEST_P(JtReaderCounts, SizedArraysAndStringsTrustTheData)
{
  {
    MemoryReader aRead(GetParam().Bytes, Model(8));
    JtData_Array<unsigned int, int> anArray;
    EXPECT_EQ(aRead.Reader.ReadSizeAndArray(anArray), GetParam().IsRead);
    if (GetParam().IsRead)
      EXPECT_EQ(anArray.Count(), GetParam().Count);
  }
  MemoryReader aRead(GetParam().Bytes, Model(8));
  TCollection_ExtendedString aText;
  // Strings count 2-byte units: the same bytes hold twice as many.
  const bool isString = aRead.Reader.ReadString(aText);
  if (!GetParam().IsRead)
    EXPECT_FALSE(isString);
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtReaderCounts,
  testing::Values(CountCase{"Empty", Bytes({0, 0, 0, 0}), true, 0},
                  CountCase{"Negative", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), true, 0},
                  CountCase{"Two", Bytes({2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}), true, 2},
                  CountCase{"Short", Bytes({3, 0, 0, 0, 1, 0, 0, 0}), false, 0},
                  CountCase{"Huge", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}), false, 0},
                  CountCase{"NoCount", Bytes({1, 0}), false, 0}),
  [](const testing::TestParamInfo<CountCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtReader, StringInBothByteOrders)
{
  MemoryReader aLE(Bytes({2, 0, 0, 0, 'J', 0, 'T', 0}), Model(8, true));
  TCollection_ExtendedString aText;
  ASSERT_TRUE(aLE.Reader.ReadString(aText));
  EXPECT_EQ(aText, TCollection_ExtendedString("JT"));
  MemoryReader aBE(Bytes({0, 0, 0, 2, 0, 'J', 0x04, 0x10}), Model(8, false));
  ASSERT_TRUE(aBE.Reader.ReadString(aText));
  EXPECT_EQ(aText.Length(), 2);
  EXPECT_EQ(aText.Value(2), 0x0410);
}
