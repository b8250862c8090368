#include <JtDecode_Predictors.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
  std::vector<uint32_t> unpacked(JtDecode_Predictor theStep, std::vector<uint32_t> theValues)
  {
    theStep(theValues.data(), static_cast<int>(theValues.size()), theValues.data());
    return theValues;
  }
}

TEST(JtPredictors, Lag1IsARunningSumFromIndexFour)
{
  EXPECT_EQ(unpacked(JtDecode_Unpack_Lag1, {5, 1, 2, 3, 4, 6}), (std::vector<uint32_t>{5, 1, 2, 3, 7, 13}));
  EXPECT_EQ(unpacked(JtDecode_Unpack_Lag1, {1, 2, 3, 0, 0xFFFFFFFFu}).back(), 0xFFFFFFFFu);
}

TEST(JtPredictors, ShortStreamsAreLeftAlone)
{
  for (JtDecode_Predictor aStep : {JtDecode_Unpack_Lag1, JtDecode_Unpack_Lag2, JtDecode_Unpack_Xor1,
                                   JtDecode_Unpack_Xor2, JtDecode_Unpack_Ramp, JtDecode_Unpack_Stride1,
                                   JtDecode_Unpack_Stride2, JtDecode_Unpack_StripIdx, JtDecode_NullPredictor})
    EXPECT_EQ(unpacked(aStep, {9, 8, 7, 6}), (std::vector<uint32_t>{9, 8, 7, 6}));
}

TEST(JtPredictors, EachRuleOnOneStream)
{
  const std::vector<uint32_t> aResiduals = {10, 20, 30, 40, 1, 2};
  EXPECT_EQ(unpacked(JtDecode_Unpack_Lag2, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 31, 42}));
  EXPECT_EQ(unpacked(JtDecode_Unpack_Xor1, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 41, 43}));
  EXPECT_EQ(unpacked(JtDecode_Unpack_Xor2, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 31, 42}));
  EXPECT_EQ(unpacked(JtDecode_Unpack_Ramp, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 5, 7}));
  // Stride1: 2*40 - 30 + 1 = 51; 2*51 - 40 + 2 = 64.
  EXPECT_EQ(unpacked(JtDecode_Unpack_Stride1, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 51, 64}));
  // Stride2: 2*30 - 10 + 1 = 51; 2*40 - 20 + 2 = 62.
  EXPECT_EQ(unpacked(JtDecode_Unpack_Stride2, aResiduals), (std::vector<uint32_t>{10, 20, 30, 40, 51, 62}));
}

TEST(JtPredictors, StripIndexAddsSmallStepsOnly)
{
  // v[i-2] - v[i-4] = 8: adds 2, not 8.
  EXPECT_EQ(unpacked(JtDecode_Unpack_StripIdx, {0, 0, 8, 0, 0}).back(), 10u);
  EXPECT_EQ(unpacked(JtDecode_Unpack_StripIdx, {0, 0, 7, 0, 0}).back(), 14u);
  EXPECT_EQ(unpacked(JtDecode_Unpack_StripIdx, {20, 0, 13, 0, 0}).back(), 6u);
  EXPECT_EQ(unpacked(JtDecode_Unpack_StripIdx, {20, 0, 12, 0, 0}).back(), 14u);
}

TEST(JtPredictors, NullPredictorCopiesOrLeavesInPlace)
{
  std::vector<uint32_t> aValues = {1, 2, 3, 4, 5};
  JtDecode_NullPredictor(aValues.data(), 5, aValues.data());
  EXPECT_EQ(aValues, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  std::vector<uint32_t> aCopy(5, 0);
  JtDecode_NullPredictor(aCopy.data(), 5, aValues.data());
  EXPECT_EQ(aCopy, aValues);
  std::vector<uint32_t> aPacked(3, 0);
  JtDecode_Pack_Lag1(aPacked.data(), 3, aValues.data());
  EXPECT_EQ(aPacked, (std::vector<uint32_t>{1, 2, 3}));
}

struct PackCase
{
  const char* Name;
  JtDecode_Predictor Pack;
  JtDecode_Predictor Unpack;
};

void PrintTo(const PackCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class JtPackRoundTrip : public testing::TestWithParam<PackCase>
{
};

TEST_P(JtPackRoundTrip, PackThenUnpackGivesTheValuesBack)
{
  std::mt19937 aRandom(7);
  for (const int aCount : {0, 1, 4, 5, 6, 100, 100000})
  {
    std::vector<uint32_t> aValues(static_cast<size_t>(aCount));
    for (size_t i = 0; i < aValues.size(); ++i)
      aValues[i] = i % 3 == 0 ? aRandom() : static_cast<uint32_t>(i / 2 + (aRandom() & 15));
    std::vector<uint32_t> aResiduals(aValues.size());
    GetParam().Pack(aResiduals.data(), aCount, aValues.data());
    GetParam().Unpack(aResiduals.data(), aCount, aResiduals.data());
    EXPECT_EQ(aResiduals, aValues) << aCount << " values";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JtPackRoundTrip,
                         testing::Values(PackCase{"Lag1", JtDecode_Pack_Lag1, JtDecode_Unpack_Lag1},
                                         PackCase{"Stride1", JtEncode_Pack_Stride1, JtDecode_Unpack_Stride1},
                                         PackCase{"StripIdx", JtDecode_Pack_StripIdx, JtDecode_Unpack_StripIdx},
                                         PackCase{"Null", JtDecode_NullPredictor, JtDecode_NullPredictor}),
                         [](const testing::TestParamInfo<PackCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtPredictors, SingleValueRules)
{
  using namespace JtDecode_Predict;
  EXPECT_EQ(PredLag1(9, 5, 3, 1), 5u);
  EXPECT_EQ(PredLag2(9, 5, 3, 1), 3u);
  EXPECT_EQ(PredRamp(9, 5, 3, 1), 9u);
  EXPECT_EQ(PredStride1(9, 5, 3, 1), 7u);
  EXPECT_EQ(PredStride2(9, 5, 3, 1), 5u);
  EXPECT_EQ(PredStripIdx(9, 0, 10, 2), 12u);
  EXPECT_EQ(PredStripIdx(9, 0, 2, 10), 4u) << "-8 is not small";
  EXPECT_EQ(Sub(1, 2), 0xFFFFFFFFu);
  EXPECT_EQ(Xor(6, 3), 5u);
  EXPECT_EQ(Add(0xFFFFFFFFu, 2), 1u);
}
