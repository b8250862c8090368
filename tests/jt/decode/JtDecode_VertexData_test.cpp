#include "JtTestTools.h"

#include <JtDecode_VertexData_Deering.h>

#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

using namespace JtTest;

namespace
{
  typedef JtDecode_VertexData_Deering Deering;
  const double THE_PSI_MAX = 0.615479709;

  //! Largest angle between two normals one code apart in theta and psi
  //! with theBits bits: the theta step is widest at 45 degrees.
  double deeringStep(int theBits)
  {
    const double aFraction = double(1 << (13 - theBits)) / 8192.0;
    return std::asin(std::tan(THE_PSI_MAX)) - std::asin(std::tan(THE_PSI_MAX * (1.0 - aFraction)))
           + THE_PSI_MAX * aFraction;
  }

  double angle(const float theA[3], const float theB[3])
  {
    double aDot = 0.0, aA = 0.0, aB = 0.0;
    for (int i = 0; i < 3; ++i)
    {
      aDot += double(theA[i]) * theB[i];
      aA += double(theA[i]) * theA[i];
      aB += double(theB[i]) * theB[i];
    }
    return std::acos(std::max(-1.0, std::min(1.0, aDot / std::sqrt(aA * aB))));
  }

  JtDecode_Tuples tuples(std::initializer_list<std::array<float, 3>> theValues)
  {
    JtDecode_Tuples aTuples;
    for (const std::array<float, 3>& aValue : theValues)
      aTuples.Append(JtData_Tuple<float, 3>{{aValue[0], aValue[1], aValue[2]}});
    return aTuples;
  }

  JtDecode_Tuples decodeArray(const std::string& theBytes, int theMajor, bool theIsLE, const std::string& theKind,
                              bool& theIsLoaded, uint64_t* theEnd = nullptr)
  {
    MemoryReader aRead(theBytes, Model(theMajor, theIsLE));
    JtDecode_VertexDataHandle aCodec;
    if (theKind == "coords quantized")
      aCodec = JtDecode_VertexData::LoadQuantizedCoords(aRead.Reader);
    else if (theKind == "normals quantized")
      aCodec = JtDecode_VertexData::LoadQuantizedNormals(aRead.Reader);
    else if (theKind == "coords compressed")
      aCodec = JtDecode_VertexData::LoadCompressedCoords(aRead.Reader);
    else
      aCodec = JtDecode_VertexData::LoadCompressedNormals(aRead.Reader);
    JtDecode_Tuples aTuples;
    theIsLoaded = !aCodec.IsNull();
    if (theEnd != nullptr)
      *theEnd = aRead.Reader.GetPosition();
    if (theIsLoaded)
      aCodec->Decode(aTuples);
    return aTuples;
  }
}

struct DeeringDecodeCase
{
  int Bits;
  unsigned int Sextant, Octant, Theta, Psi;
  float Normal[3];
};

class JtDeeringDecode : public testing::TestWithParam<DeeringDecodeCase>
{
};

TEST_P(JtDeeringDecode, GivesTheNormal)
{
  const DeeringDecodeCase& aCase = GetParam();
  float aNormal[3] = {9.0f, 9.0f, 9.0f};
  Deering::DecodeNormal(aCase.Sextant, aCase.Octant, aCase.Theta, aCase.Psi, aCase.Bits, aNormal);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(aNormal[i], aCase.Normal[i], 1e-6) << i;
    EXPECT_EQ(std::signbit(aNormal[i]), std::signbit(aCase.Normal[i])) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtDeeringDecode,
  testing::Values(DeeringDecodeCase{13, 0, 7, 0, 0, {0.707107f, 0.0f, 0.707107f}},
                  DeeringDecodeCase{13, 0, 0, 0, 0, {-0.707107f, -0.0f, -0.707107f}},
                  // The odd sextant moves the theta index to 8192.
                  DeeringDecodeCase{13, 1, 7, 8191, 0, {0.0f, 0.0f, 1.0f}},
                  // Sextants 6 and 7 keep the order of sextant 0; 7 is odd
                  // and steps theta as sextant 1 does.
                  DeeringDecodeCase{13, 6, 7, 0, 0, {0.707107f, 0.0f, 0.707107f}},
                  DeeringDecodeCase{13, 7, 5, 8191, 0, {1.0f, -0.0f, 0.0f}},
                  // Fewer bits index the same tables by a shift.
                  DeeringDecodeCase{8, 1, 7, 255, 0, {0.0f, 0.0f, 1.0f}},
                  DeeringDecodeCase{3, 0, 7, 0, 0, {0.707107f, 0.0f, 0.707107f}}));

struct DeeringEncodeCase
{
  float Normal[3];
  int Bits;
  unsigned int Sextant, Octant, Theta, Psi;
};

class JtDeeringEncode : public testing::TestWithParam<DeeringEncodeCase>
{
};

TEST_P(JtDeeringEncode, GivesTheCodes)
{
  const DeeringEncodeCase& aCase = GetParam();
  unsigned int aSextant = 99, anOctant = 99, aTheta = 99, aPsi = 99;
  Deering::EncodeNormal(aCase.Normal, aCase.Bits, aSextant, anOctant, aTheta, aPsi);
  EXPECT_EQ(aSextant, aCase.Sextant);
  EXPECT_EQ(anOctant, aCase.Octant);
  EXPECT_EQ(aTheta, aCase.Theta);
  EXPECT_EQ(aPsi, aCase.Psi);
}

INSTANTIATE_TEST_SUITE_P(Table, JtDeeringEncode,
                         testing::Values(DeeringEncodeCase{{0.0f, 0.0f, 1.0f}, 13, 1, 7, 8191, 0},
                                         DeeringEncodeCase{{1.0f, 0.0f, 0.0f}, 13, 5, 7, 8191, 0},
                                         DeeringEncodeCase{{0.6f, -0.8f, 0.0f}, 13, 4, 5, 999, 0},
                                         DeeringEncodeCase{{0.6f, -0.8f, 0.0f}, 8, 4, 5, 31, 0},
                                         DeeringEncodeCase{{0.0f, 0.0f, 0.0f}, 13, 5, 7, 0, 0}));

// Encoding then decoding any unit normal stays within one step of the bit
// count, for every bit count.
TEST(JtDeering, RoundTripWithinOneStep)
{
  std::mt19937 aRandom(5);
  std::normal_distribution<float> aGauss;
  for (int aBits = 1; aBits <= 13; ++aBits)
  {
    double aWorst = 0.0;
    for (int k = 0; k < 2000; ++k)
    {
      float aNormal[3] = {aGauss(aRandom), aGauss(aRandom), aGauss(aRandom)};
      const float aLength = std::sqrt(aNormal[0] * aNormal[0] + aNormal[1] * aNormal[1] + aNormal[2] * aNormal[2]);
      for (float& aComp : aNormal)
        aComp /= aLength;
      unsigned int s = 0, o = 0, t = 0, p = 0;
      Deering::EncodeNormal(aNormal, aBits, s, o, t, p);
      ASSERT_LT(t, 1u << aBits);
      ASSERT_LT(p, 1u << aBits);
      float aBack[3];
      Deering::DecodeNormal(s, o, t, p, aBits, aBack);
      aWorst = std::max(aWorst, angle(aNormal, aBack));
    }
    EXPECT_LE(aWorst, deeringStep(aBits) + 2 * deeringStep(13)) << aBits << " bits";
  }
}

TEST(JtDeering, PackedCodesFillThirtyTwoBitsAtThirteen)
{
  JtDecode_VertexData_Deering2 aCodec(1, JtDecode_NullPredictor, 13);
  Deering::Codes aSextants, anOctants, aThetas, aPsis;
  for (unsigned int aSextant : {5u, 1u})
  {
    aSextants.Append(aSextant);
    anOctants.Append(6);
    aThetas.Append(8191);
    aPsis.Append(1234);
  }
  aCodec.encodeCodes(aSextants, anOctants, aThetas, aPsis);
  const JtData_Array<unsigned int, int>& aPacked = aCodec.EncodedStream(0);
  ASSERT_EQ(aPacked.Count(), 2);
  EXPECT_EQ(aPacked[0] >> 29, 5u) << "sextant in bits 29 to 31";
  EXPECT_EQ((aPacked[0] >> 26) & 7u, 6u);
  EXPECT_EQ((aPacked[0] >> 13) & 0x1FFFu, 8191u);
  EXPECT_EQ(aPacked[0] & 0x1FFFu, 1234u);
  EXPECT_EQ(aPacked[1] >> 29, 1u);
}

TEST(JtQuantizer, DequantizesOntoTheStoredRange)
{
  JtDecode_Tuples aTuples(3);
  JtData_Array<unsigned int, int> aCodes;
  aCodes.Append(0);
  aCodes.Append(255);
  aCodes.Append(51);
  JtDecode_UniformQuantizer(aTuples).Dequantize(1, aCodes, 0.0f, 255.0f, 8);
  EXPECT_FLOAT_EQ(aTuples[0][1], 0.0f);
  EXPECT_FLOAT_EQ(aTuples[1][1], 255.0f);
  EXPECT_FLOAT_EQ(aTuples[2][1], 51.0f);
}

TEST(JtQuantizer, EqualValuesQuantizeToZero)
{
  JtDecode_Tuples aTuples = tuples({{3.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, {3.0f, 4.0f, 0.0f}});
  JtData_Array<unsigned int, int> aCodes;
  float aMin = 0.0f, aMax = 0.0f;
  JtDecode_UniformQuantizer(aTuples).Quantize(0, aCodes, aMin, aMax, 16);
  ASSERT_EQ(aCodes.Count(), 3);
  EXPECT_EQ(aCodes[0] | aCodes[1] | aCodes[2], 0u);
  EXPECT_EQ(aMin, 3.0f);
  EXPECT_EQ(aMax, 3.0f);
  JtDecode_UniformQuantizer(aTuples).Quantize(1, aCodes, aMin, aMax, 2);
  EXPECT_EQ(aCodes[0], 0u);
  EXPECT_EQ(aCodes[1], 1u);
  EXPECT_EQ(aCodes[2], 3u);
}

// Points and normals written in the JT 8 forms read back within half a
// quantization step and one Deering step, in both byte orders.
TEST(JtVertexWriter, QuantizedArraysReadBack)
{
  std::mt19937 aRandom(11);
  std::uniform_real_distribution<float> aCoord(-20.0f, 300.0f);
  std::normal_distribution<float> aGauss;
  JtDecode_Tuples aPoints, aNormals;
  for (int j = 0; j < 500; ++j)
  {
    aPoints.Append(JtData_Tuple<float, 3>{{aCoord(aRandom), aCoord(aRandom) * 0.01f, aCoord(aRandom) * 50.0f}});
    float aNormal[3] = {aGauss(aRandom), aGauss(aRandom), aGauss(aRandom)};
    const float aLength = std::sqrt(aNormal[0] * aNormal[0] + aNormal[1] * aNormal[1] + aNormal[2] * aNormal[2]);
    aNormals.Append(JtData_Tuple<float, 3>{{aNormal[0] / aLength, aNormal[1] / aLength, aNormal[2] / aLength}});
  }
  for (bool isLE : {true, false})
  {
    MemoryWriter aWrite(Model(8, isLE));
    ASSERT_TRUE(JtDecode_VertexData::UnLoadQuantizedCoords(aWrite.Writer, aPoints));
    ASSERT_TRUE(JtDecode_VertexData::UnLoadQuantizedNormals(aWrite.Writer, aNormals));
    MemoryReader aRead(aWrite.Bytes(), Model(8, isLE));
    JtDecode_VertexDataHandle aCoordCodec = JtDecode_VertexData::LoadQuantizedCoords(aRead.Reader);
    JtDecode_VertexDataHandle aNormalCodec = JtDecode_VertexData::LoadQuantizedNormals(aRead.Reader);
    ASSERT_FALSE(aCoordCodec.IsNull());
    ASSERT_FALSE(aNormalCodec.IsNull());
    EXPECT_EQ(aRead.Reader.GetPosition(), aWrite.Bytes().size());
    JtDecode_Tuples aPointsBack, aNormalsBack;
    aCoordCodec->Decode(aPointsBack);
    aNormalCodec->Decode(aNormalsBack);
    ASSERT_EQ(aPointsBack.Count(), aPoints.Count());
    ASSERT_EQ(aNormalsBack.Count(), aNormals.Count());
    const int aBits = aWrite.Writer.CoordBits();
    for (int i = 0; i < 3; ++i)
    {
      float aMin = 0.0f, aMax = 0.0f;
      JtData_Array<unsigned int, int> aCodes;
      JtDecode_UniformQuantizer(aPoints).Quantize(i, aCodes, aMin, aMax, 1);
      const double aStep = (double(aMax) - aMin) / ((1 << aBits) - 1);
      double aWorst = 0.0;
      for (int j = 0; j < aPoints.Count(); ++j)
        aWorst = std::max(aWorst, std::fabs(double(aPointsBack[j][i]) - aPoints[j][i]));
      // Half a step, and the rounding of the stored range to floats.
      const double aFloat = 4.0 * std::numeric_limits<float>::epsilon() * std::max(std::fabs(aMin), std::fabs(aMax));
      EXPECT_LE(aWorst, 0.5 * aStep + aFloat) << "component " << i;
      EXPECT_GT(aWorst, 0.0) << "the points went through quantization";
    }
    double aWorst = 0.0;
    for (int j = 0; j < aNormals.Count(); ++j)
      aWorst = std::max(aWorst, angle(aNormals[j].Values, aNormalsBack[j].Values));
    EXPECT_LE(aWorst, deeringStep(aWrite.Writer.NormalBits()) + 2 * deeringStep(13));
  }
}

TEST(JtVertexData, EmptyArraysDecodeEmpty)
{
  JtDecode_Tuples aNone;
  MemoryWriter aWrite(Model(8));
  ASSERT_TRUE(JtDecode_VertexData::UnLoadQuantizedCoords(aWrite.Writer, aNone));
  MemoryReader aRead(aWrite.Bytes(), Model(8));
  JtDecode_VertexDataHandle aCodec = JtDecode_VertexData::LoadQuantizedCoords(aRead.Reader);
  ASSERT_FALSE(aCodec.IsNull());
  EXPECT_EQ(aCodec->ValueCount(), 0);
  JtDecode_Tuples aTuples = tuples({{1.0f, 2.0f, 3.0f}});
  aCodec->Decode(aTuples);
  EXPECT_EQ(aTuples.Count(), 0);
}

TEST(JtVertexData, FloatBitCodingsDoNotEncode)
{
  JtDecode_Tuples aTuples = tuples({{1.0f, 2.0f, 3.0f}});
  JtDecode_VertexData_Binary aBinary(3, JtDecode_NullPredictor);
  JtDecode_VertexData_ExpMant anExpMant(3, JtDecode_NullPredictor);
  EXPECT_THROW(aBinary.encode(aTuples), Standard_ProgramError);
  EXPECT_THROW(anExpMant.encode(aTuples), Standard_ProgramError);
  EXPECT_EQ(anExpMant.PacketCount(), 6);
  EXPECT_EQ(anExpMant.getOutCompCount(6), 3);
}

// Arrays written by the Python judge decode within their tolerances; their
// hash is read and the reader ends at the end of the array.
TEST(JtVertexJudge, PythonArraysDecodeWithinTolerance)
{
  const std::string aDir = RunTool("jt_mesh.py", "vertices");
  ASSERT_FALSE(aDir.empty());
  std::istringstream aManifest(ReadFile(aDir + "/vertices.txt"));
  std::string aName, anOrder, aKind, aForm, aPath, aValuesPath, aTolerance;
  int aMajor = 0, aCount = 0;
  while (aManifest >> aName >> aMajor >> anOrder >> aKind >> aForm >> aPath >> aValuesPath >> aTolerance)
  {
    SCOPED_TRACE(aName);
    std::istringstream aValueText(ReadFile(aValuesPath));
    std::vector<std::array<double, 3>> anExpected;
    for (std::array<double, 3> aValue; aValueText >> aValue[0] >> aValue[1] >> aValue[2];)
      anExpected.push_back(aValue);
    std::replace(aTolerance.begin(), aTolerance.end(), ',', ' ');
    std::istringstream aToleranceText(aTolerance);
    double aTolerances[3] = {0.0, 0.0, 0.0};
    aToleranceText >> aTolerances[0] >> aTolerances[1] >> aTolerances[2];
    const std::string aBytes = ReadFile(aPath);
    bool isLoaded = false;
    uint64_t anEnd = 0;
    const bool isLE = anOrder == "le";
    JtDecode_Tuples aTuples = decodeArray(aBytes, aMajor, isLE, aKind + " " + aForm, isLoaded, &anEnd);
    ASSERT_TRUE(isLoaded);
    EXPECT_EQ(anEnd, aBytes.size());
    ASSERT_EQ(aTuples.Count(), static_cast<int>(anExpected.size()));
    for (size_t j = 0; j < anExpected.size(); ++j)
    {
      const float anExpect[3] = {float(anExpected[j][0]), float(anExpected[j][1]), float(anExpected[j][2])};
      if (aKind == "normals")
        ASSERT_LE(angle(anExpect, aTuples[int(j)].Values), aTolerances[0]) << j;
      else
      {
        for (int i = 0; i < 3; ++i)
          ASSERT_LE(std::fabs(aTuples[int(j)][i] - anExpected[j][i]), aTolerances[i]) << j << " " << i;
      }
    }
    ++aCount;
  }
  EXPECT_GE(aCount, 12);
}

// Arrays the loaders must refuse.
struct BadArray
{
  const char* Name;
  const char* Kind;
  int Major;
  std::string Bytes;
};

class JtVertexBadArray : public testing::TestWithParam<BadArray>
{
};

TEST_P(JtVertexBadArray, IsRefused)
{
  bool isLoaded = true;
  decodeArray(GetParam().Bytes, GetParam().Major, true, GetParam().Kind, isLoaded);
  EXPECT_FALSE(isLoaded);
}

namespace
{
  //! A JT 8 quantized coordinate array of one point whose z packet declares
  //! theZCount values.
  std::string quantizedCoords(int theZCount)
  {
    std::string aBytes;
    for (int i = 0; i < 3; ++i)
      aBytes += Bytes({0, 0, 0, 0, 0, 0, 0x80, 0x3F, 8});
    aBytes += Bytes({1, 0, 0, 0});
    for (int i = 0; i < 2; ++i)
      aBytes += Bytes({0, 1, 0, 0, 0, 5, 0, 0, 0});
    aBytes += Bytes({0, theZCount, 0, 0, 0});
    for (int i = 0; i < theZCount; ++i)
      aBytes += Bytes({5, 0, 0, 0});
    return aBytes;
  }

  //! A JT 10 compressed normal array header of one normal.
  std::string compressedNormals(int theComps, int theBits)
  {
    return Bytes({1, 0, 0, 0, theComps, theBits}) + Bytes({1, 0, 0, 0, 0, 32, 0, 0, 0, 7, 0, 0, 0})
           + Bytes({0, 0, 0, 0});
  }
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtVertexBadArray,
  testing::Values(BadArray{"PacketCountDiffers", "coords quantized", 8, quantizedCoords(2)},
                  BadArray{"ComponentsOtherThanThree", "normals compressed", 10, compressedNormals(2, 6)},
                  BadArray{"DeeringBitsAboveThirteen", "normals compressed", 10, compressedNormals(3, 14)},
                  BadArray{"QuantizedNormalBitsAboveThirteen", "normals quantized", 8,
                           Bytes({14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
                  BadArray{"NegativeCount", "coords compressed", 10, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 3})},
                  BadArray{"HashMissing", "normals compressed", 10, compressedNormals(3, 6).substr(0, 19)}),
  [](const testing::TestParamInfo<BadArray>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtVertexData, GoodArraysOfTheBadTableLoad)
{
  bool isLoaded = false;
  const JtDecode_Tuples aPoints = decodeArray(quantizedCoords(1), 8, true, "coords quantized", isLoaded);
  ASSERT_TRUE(isLoaded);
  ASSERT_EQ(aPoints.Count(), 1);
  EXPECT_FLOAT_EQ(aPoints[0][0], 5.0f / 255.0f);
  const JtDecode_Tuples aNormals = decodeArray(compressedNormals(3, 6), 10, true, "normals compressed", isLoaded);
  ASSERT_TRUE(isLoaded);
  ASSERT_EQ(aNormals.Count(), 1);
}
