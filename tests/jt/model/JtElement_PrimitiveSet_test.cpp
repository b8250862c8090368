// The primitive-set element in its plain, quantized and lossless forms, its
// written form, and the XT B-rep element's record.
#include "JtTestTools.h"

#include <JtData_Inflate.h>
#include <JtDecode_CompressedParams.h>
#include <JtElement_Base.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  typedef JtElement_Shape_PrimitiveSet PrimitiveSet;

  //! One primitive as the tests write it.
  struct Primitive
  {
    int Kind;
    float P1[3], P2[3], P3[4];
  };

  const Primitive THE_PRIMITIVES[] = {
    {1, {1, 2, 3}, {0, 0, 10}, {2, 2, 0, 0}},    {3, {-1, 0, 4}, {0.5f, 0, 0}, {7, 8, 9, 10}},
    {0, {0, 0, 0}, {1, 1, 1}, {0.25f, 0, 0, 1}}, {2, {5, 5, 5}, {-1, -2, -3}, {1, 2, 3, 4}},
    {4, {9, 8, 7}, {6, 5, 4}, {3, 2, 1, 0}},
  };

  struct SetForm
  {
    int Major;
    bool IsLE;
  };

  std::string setFormName(const testing::TestParamInfo<SetForm>& theInfo)
  {
    return "jt" + std::to_string(theInfo.param.Major) + (theInfo.param.IsLE ? "_le" : "_be");
  }

  //! The record head up to the quantization bits.
  void head(JtTest::Body& theBody, int theMajor, int theColorBinding, short theVersion, int theBits)
  {
    if (theMajor >= 9)
      theBody.Version(1);
    theBody.I32(0).I32(theColorBinding);
    if (theMajor >= 9)
      theBody.I32(0);
    theBody.Version(theVersion).I32(theBits);
  }

  void lossless(JtTest::Body& theBody, int theCount, int theUncompressed)
  {
    theBody.I32(theUncompressed).I32(-theUncompressed);
    for (int i = 0; i < theCount; ++i)
    {
      const Primitive& p = THE_PRIMITIVES[i];
      theBody.Zeros(4).F32(p.P1[0]).F32(p.P1[1]).F32(p.P1[2]).F32(p.P2[0]).F32(p.P2[1]).F32(p.P2[2]);
      theBody.F32(p.P3[0]).F32(p.P3[1]).F32(p.P3[2]).F32(p.P3[3]).Zeros(12).I32(p.Kind);
    }
  }

  bool read(const std::string& theBytes, const quorvane::handle<JtData_Model>& theModel, PrimitiveSet& theSet,
            uint64_t& thePosition)
  {
    JtTest::ElementReader aRead(theBytes, theModel);
    const bool isRead = theSet.Read(aRead.Reader);
    thePosition = aRead.Reader.GetPosition();
    return isRead;
  }

  //! True when theBytes read and the read ended at their end.
  bool readWhole(const std::string& theBytes, const quorvane::handle<JtData_Model>& theModel, PrimitiveSet& theSet)
  {
    uint64_t aPosition = 0;
    return read(theBytes, theModel, theSet, aPosition) && aPosition == theBytes.size();
  }

  //! Compares the first theCount primitives with THE_PRIMITIVES, lengths
  //! scaled by theScale (a cylinder's third record too), within theTolerance.
  void expectPrimitives(const PrimitiveSet& theSet, int theCount, float theScale, float theTolerance)
  {
    ASSERT_EQ(theSet.PrimitiveTypes().Count(), theCount);
    for (int i = 0; i < theCount; ++i)
    {
      const Primitive& p = THE_PRIMITIVES[i];
      EXPECT_EQ(theSet.PrimitiveTypes()[i], p.Kind);
      const float aThird = p.Kind == 1 ? theScale : 1.0f;
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_NEAR(theSet.Params1(i)[k], p.P1[k] * theScale, theTolerance) << i << " " << k;
        EXPECT_NEAR(theSet.Params2(i)[k], p.P2[k] * theScale, theTolerance) << i << " " << k;
      }
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(theSet.Params3(i)[k], p.P3[k] * aThird, theTolerance) << i << " " << k;
    }
  }

  class JtPrimitiveSetForms : public testing::TestWithParam<SetForm>
  {
  };
}

// Four primitives are stored plainly: third record first, a colour each.
TEST_P(JtPrimitiveSetForms, FourPlainPrimitives)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(GetParam().Major, GetParam().IsLE);
  JtTest::Body aBody(aModel);
  head(aBody, GetParam().Major, 1, 1, 12);
  aBody.I32(4);
  for (int i = 0; i < 4; ++i)
  {
    const Primitive& p = THE_PRIMITIVES[i];
    aBody.F32(p.P3[0]).F32(p.P3[1]).F32(p.P3[2]).F32(p.P3[3]);
    aBody.F32(p.P1[0]).F32(p.P1[1]).F32(p.P1[2]).F32(p.P2[0]).F32(p.P2[1]).F32(p.P2[2]);
    aBody.F32(0.1f).F32(0.2f).F32(0.3f).I32(p.Kind);
  }
  PrimitiveSet aSet;
  ASSERT_TRUE(readWhole(aBody.Bytes(), aModel, aSet));
  expectPrimitives(aSet, 4, 1.0f, 0.0f);
}

// Five primitives go through the quantized blocks: with 8 bits over
// [0, 256] a code q decodes to q - 0.5.
TEST_P(JtPrimitiveSetForms, FiveQuantizedPrimitives)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(GetParam().Major, GetParam().IsLE);
  JtTest::Body aBody(aModel);
  head(aBody, GetParam().Major, 1, 1, 8);
  aBody.I32(5).U8(6);
  const auto block = [&](int theComponents, int theBase) {
    aBody.I32(2 * theComponents);
    for (int k = 0; k < theComponents; ++k)
      aBody.F32(0.0f).F32(256.0f);
    std::vector<int> aCodes;
    for (int k = 0; k < theComponents; ++k)
      for (int i = 0; i < 5; ++i)
        aCodes.push_back(theBase + 10 * k + i);
    JtTest::Packet1(aBody, aCodes);
  };
  block(3, 1);
  block(4, 100);
  block(3, 50);
  block(3, 0); // colours, dropped
  JtTest::Packet1(aBody, {1, 3, 0, 2, 4});
  PrimitiveSet aSet;
  ASSERT_TRUE(readWhole(aBody.Bytes(), aModel, aSet));
  ASSERT_EQ(aSet.PrimitiveTypes().Count(), 5);
  EXPECT_EQ(aSet.PrimitiveTypes()[1], 3);
  EXPECT_EQ(aSet.PrimitiveTypes()[4], 4);
  for (int i = 0; i < 5; ++i)
  {
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_FLOAT_EQ(aSet.Params1(i)[k], 1 + 10 * k + i - 0.5f);
      EXPECT_FLOAT_EQ(aSet.Params2(i)[k], 50 + 10 * k + i - 0.5f);
    }
    for (int k = 0; k < 4; ++k)
      EXPECT_FLOAT_EQ(aSet.Params3(i)[k], 100 + 10 * k + i - 0.5f);
  }
}

TEST_P(JtPrimitiveSetForms, LosslessRecords)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(GetParam().Major, GetParam().IsLE);
  JtTest::Body aBody(aModel);
  head(aBody, GetParam().Major, 0, 1, 0);
  lossless(aBody, 5, 5 * 60);
  PrimitiveSet aSet;
  ASSERT_TRUE(readWhole(aBody.Bytes(), aModel, aSet));
  expectPrimitives(aSet, 5, 1.0f, 0.0f);
}

// Compressed lossless records: the stream's bytes are consumed whole, so
// JT 8's trailing value of version 2 lines up.
TEST_P(JtPrimitiveSetForms, LosslessCompressedRecords)
{
  const int aMajor = GetParam().Major;
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(aMajor, GetParam().IsLE);
  JtTest::Body aPlain(aModel);
  lossless(aPlain, 3, 3 * 60);
  const std::string aRecords = aPlain.Bytes().substr(8);
  JtTest::MemoryWriter aPacked(aModel);
  {
    JtData_Deflate aDeflate(aPacked.Writer);
    ASSERT_TRUE(aDeflate.WriteBytes(aRecords.data(), aRecords.size()));
    ASSERT_TRUE(aDeflate.Finish());
  }
  JtTest::Body aBody(aModel);
  head(aBody, aMajor, 0, 2, 0);
  aBody.I32(3 * 60).I32(static_cast<int>(aPacked.Bytes().size())).Raw(aPacked.Bytes());
  if (aMajor == 8)
    aBody.I32(0);
  PrimitiveSet aSet;
  ASSERT_TRUE(readWhole(aBody.Bytes(), aModel, aSet));
  expectPrimitives(aSet, 3, 1.0f, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Versions, JtPrimitiveSetForms,
                         testing::Values(SetForm{8, true}, SetForm{8, false}, SetForm{9, true}, SetForm{9, false},
                                         SetForm{10, true}, SetForm{10, false}),
                         setFormName);

TEST(JtPrimitiveSet, LengthsScaleAndACylindersRadiiToo)
{
  for (bool isLossless : {true, false})
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(9);
    aModel->SetLengthScale(0.001);
    JtTest::Body aBody(aModel);
    head(aBody, 9, 0, 1, isLossless ? 0 : 16);
    if (isLossless)
      lossless(aBody, 2, 2 * 60);
    else
    {
      aBody.I32(2);
      for (int i = 0; i < 2; ++i)
      {
        const Primitive& p = THE_PRIMITIVES[i];
        aBody.F32(p.P3[0]).F32(p.P3[1]).F32(p.P3[2]).F32(p.P3[3]);
        aBody.F32(p.P1[0]).F32(p.P1[1]).F32(p.P1[2]).F32(p.P2[0]).F32(p.P2[1]).F32(p.P2[2]).I32(p.Kind);
      }
    }
    PrimitiveSet aSet;
    uint64_t aPosition = 0;
    ASSERT_TRUE(read(aBody.Bytes(), aModel, aSet, aPosition));
    // The cylinder's radii are scaled, the sphere's third record is not.
    expectPrimitives(aSet, 2, 0.001f, 1e-7f);
  }
}

// 119 bytes hold one record; the version-2 trailer is JT 8's only.
TEST(JtPrimitiveSet, SizesAndTrailers)
{
  for (int aMajor : {8, 9})
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(aMajor);
    JtTest::Body aBody(aModel);
    head(aBody, aMajor, 0, 2, 0);
    lossless(aBody, 1, 119);
    if (aMajor == 8)
      aBody.I32(7);
    const std::string aBytes = aBody.Bytes();
    PrimitiveSet aSet;
    uint64_t aPosition = 0;
    ASSERT_TRUE(read(aBytes, aModel, aSet, aPosition)) << aMajor;
    EXPECT_EQ(aPosition, aBytes.size()) << aMajor;
    expectPrimitives(aSet, 1, 1.0f, 0.0f);
  }
  // Below one record nothing is read.
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(10);
  JtTest::Body aBody(aModel);
  head(aBody, 10, 0, 1, 0);
  aBody.I32(59).I32(-59);
  PrimitiveSet aSet;
  uint64_t aPosition = 0;
  ASSERT_TRUE(read(aBody.Bytes(), aModel, aSet, aPosition));
  EXPECT_EQ(aSet.PrimitiveTypes().Count(), 0);
  // Indices outside the list read zeros, not past the arrays.
  EXPECT_EQ(aSet.Params1(0)[0], 0.0f);
  EXPECT_EQ(aSet.Params3(-1)[3], 0.0f);
}

// 32 quantization bits and more divide by the largest 32-bit value.
TEST(JtPrimitiveSet, QuantizationDivisors)
{
  JtDecode_CompressedParams<3> aParams;
  aParams.Count = 1;
  aParams.Range.Resize(6);
  for (int k = 0; k < 3; ++k)
    aParams.Range[2 * k + 1] = 1.0f;
  aParams.Packet.MajorVersion = 8;
  aParams.Packet.ValueCount = 3;
  aParams.Packet.Codec = 0;
  aParams.Packet.CodeText.Resize(3);
  aParams.Packet.CodeText[0] = 0;
  aParams.Packet.CodeText[1] = 1u << 31;
  aParams.Packet.CodeText[2] = 0;
  aParams.Packet.CodeTextLength = 96;
  for (int aBits : {32, 40})
  {
    aParams.Bits = aBits;
    JtDecode_CompressedParams<3>::Records aRecords;
    ASSERT_TRUE(aParams.Decode(aRecords));
    EXPECT_FLOAT_EQ(aRecords[0][0], float(-0.5 / 4294967295.0));
    EXPECT_FLOAT_EQ(aRecords[0][1], float((2147483648.0 - 0.5) / 4294967295.0));
  }
  // A code of 0 lies half a step below the minimum.
  aParams.Bits = 4;
  JtDecode_CompressedParams<3>::Records aRecords;
  ASSERT_TRUE(aParams.Decode(aRecords));
  EXPECT_FLOAT_EQ(aRecords[0][0], -0.5f / 16.0f);
  // A range of fewer than two values per component decodes nothing.
  aParams.Range.Resize(5);
  EXPECT_FALSE(aParams.Decode(aRecords));
}

TEST(JtPrimitiveSet, WritesTheLosslessFormThatReadsBack)
{
  PrimitiveSet aSet;
  for (int i = 0; i < 2; ++i)
  {
    const Primitive& p = THE_PRIMITIVES[i];
    aSet.ChangePrimitiveTypes().Append(p.Kind);
    aSet.ChangeParams1().Append({{p.P1[0], p.P1[1], p.P1[2]}});
    aSet.ChangeParams2().Append({{p.P2[0], p.P2[1], p.P2[2]}});
    aSet.ChangeParams3().Append({{p.P3[0], p.P3[1], p.P3[2], p.P3[3]}});
  }
  for (int aMajor : {8, 9})
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(aMajor, aMajor == 8);
    JtTest::MemoryWriter aWrite(aModel);
    JtData_Object::ObjectIds anIds;
    ASSERT_TRUE(aSet.Write(aWrite.Writer, anIds, false));
    const std::string aBytes = aWrite.Bytes();
    const size_t aSizes = aMajor == 8 ? 4 + 4 + 2 + 4 : 2 + 4 + 4 + 4 + 2 + 4;
    ASSERT_EQ(aBytes.size(), aSizes + 8 + 120);
    JtTest::MemoryReader aSizeRead(aBytes.substr(aSizes), aModel);
    int anUncompressed = 0, aCompressed = 0;
    ASSERT_TRUE(aSizeRead.Reader.ReadValue(anUncompressed) && aSizeRead.Reader.ReadValue(aCompressed));
    EXPECT_EQ(anUncompressed, 120);
    EXPECT_EQ(aCompressed, -120);
    PrimitiveSet aBack;
    uint64_t aPosition = 0;
    ASSERT_TRUE(read(aBytes, aModel, aBack, aPosition));
    EXPECT_EQ(aPosition, aBytes.size());
    expectPrimitives(aBack, 2, 1.0f, 0.0f);
  }
  std::ostringstream aDump;
  aSet.Dump(aDump);
  EXPECT_EQ(aDump.str(), "JtElement_Shape_PrimitiveSet ");
}

namespace
{
  struct BadSet
  {
    const char* Name;
    int Major;
    std::function<void(JtTest::Body&)> Build;
  };

  class JtPrimitiveSetBad : public testing::TestWithParam<BadSet>
  {
  };

  std::vector<BadSet> badSets()
  {
    return {
      {"negative_count", 9, [](JtTest::Body& b) { head(b, 9, 0, 1, 8); b.I32(-1); }},
      {"plain_cut", 8, [](JtTest::Body& b) { head(b, 8, 0, 1, 8); b.I32(2).Zeros(40); }},
      {"lossless_beyond_the_element", 10,
       [](JtTest::Body& b) {
         head(b, 10, 0, 1, 0);
         b.I32(60 * 1000000).I32(-60).Zeros(60);
       }},
      {"compressed_size_beyond_the_element", 9,
       [](JtTest::Body& b) {
         head(b, 9, 0, 1, 0);
         b.I32(120).I32(5000).Zeros(20);
       }},
      {"compressed_garbage", 9,
       [](JtTest::Body& b) {
         head(b, 9, 0, 1, 0);
         b.I32(120).I32(20).Zeros(20);
       }},
      {"short_range", 8,
       [](JtTest::Body& b) {
         head(b, 8, 0, 1, 8);
         b.I32(5).U8(0).I32(4).F32(0).F32(1).F32(0).F32(1);
         JtTest::Packet1(b, std::vector<int>(15, 1));
       }},
      {"too_few_codes", 10,
       [](JtTest::Body& b) {
         head(b, 10, 0, 1, 8);
         b.I32(5).U8(0).I32(6).Zeros(24);
         JtTest::Packet1(b, std::vector<int>(14, 1));
       }},
      {"kinds_short", 9,
       [](JtTest::Body& b) {
         head(b, 9, 0, 1, 8);
         b.I32(5).U8(0);
         for (int aComponents : {3, 4, 3})
         {
           b.I32(2 * aComponents).Zeros(8 * size_t(aComponents));
           JtTest::Packet1(b, std::vector<int>(size_t(5 * aComponents), 1));
         }
         JtTest::Packet1(b, {1, 1, 1, 1});
       }},
    };
  }
}

TEST_P(JtPrimitiveSetBad, FailsTheRead)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(GetParam().Major);
  JtTest::Body aBody(aModel);
  GetParam().Build(aBody);
  PrimitiveSet aSet;
  uint64_t aPosition = 0;
  EXPECT_FALSE(read(aBody.Bytes(), aModel, aSet, aPosition));
}

INSTANTIATE_TEST_SUITE_P(Cases, JtPrimitiveSetBad, testing::ValuesIn(badSets()),
                         [](const testing::TestParamInfo<BadSet>& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  struct XTCase
  {
    const char* Name;
    int Major;
    bool IsLE;
    bool IsRead;
    std::string Versions; //!< the dump's version text when read
    std::function<void(JtTest::Body&)> Build;
  };

  class JtXTBRepRecords : public testing::TestWithParam<XTCase>
  {
  };

  void xtHead(JtTest::Body& theBody, int theMajor, int theLength)
  {
    if (theMajor >= 10)
      theBody.U8(3).U8(0);
    else
      theBody.I32(0);
    theBody.I32(12).I32(1);
    if (theMajor >= 9)
      theBody.I32(230);
    theBody.I32(theLength);
  }

  std::vector<XTCase> xtCases()
  {
    const std::string aPayload = "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**";
    const int aSize = static_cast<int>(aPayload.size());
    return {
      {"jt8", 8, true, true, "12.1.0", [=](JtTest::Body& b) { xtHead(b, 8, aSize); b.Raw(aPayload); }},
      {"jt9_be", 9, false, true, "12.1.230", [=](JtTest::Body& b) { xtHead(b, 9, aSize); b.Raw(aPayload); }},
      {"jt10", 10, true, true, "12.1.230", [=](JtTest::Body& b) { xtHead(b, 10, aSize); b.Raw(aPayload); }},
      {"jt10_empty_payload", 10, false, true, "12.1.230", [](JtTest::Body& b) { xtHead(b, 10, 0); }},
      {"jt10_flag_set", 10, true, true, "0.0.0", [](JtTest::Body& b) { b.U8(0).U8(1); }},
      {"negative_length", 9, true, false, "", [](JtTest::Body& b) { xtHead(b, 9, -1); b.Zeros(8); }},
      {"length_past_the_element", 8, true, false, "",
       [=](JtTest::Body& b) { xtHead(b, 8, aSize + 1); b.Raw(aPayload); }},
      {"cut_versions", 9, true, false, "", [](JtTest::Body& b) { b.I32(0).I32(1); }},
    };
  }
}

TEST_P(JtXTBRepRecords, VersionsKeptPayloadPassedOver)
{
  const XTCase& aCase = GetParam();
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(aCase.Major, aCase.IsLE);
  JtTest::Body aBody(aModel);
  aCase.Build(aBody);
  const std::string aBytes = aBody.Bytes();
  JtElement_XTBRep anElement;
  JtTest::ElementReader aRead(aBytes, aModel);
  ASSERT_EQ(anElement.Read(aRead.Reader), aCase.IsRead);
  if (!aCase.IsRead)
    return;
  EXPECT_EQ(aRead.Reader.GetPosition(), aBytes.size());
  std::ostringstream aDump;
  anElement.Dump(aDump);
  EXPECT_EQ(aDump.str(), "JtElement_XTBRep { " + aCase.Versions + " } ");
  JtTest::MemoryWriter aWrite(aModel);
  JtData_Object::ObjectIds anIds;
  EXPECT_TRUE(anElement.Write(aWrite.Writer, anIds, false));
  EXPECT_TRUE(aWrite.Bytes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, JtXTBRepRecords, testing::ValuesIn(xtCases()),
                         [](const testing::TestParamInfo<XTCase>& theInfo) { return std::string(theInfo.param.Name); });
