#include "JtTestTools.h"

#include <JtDecode_Int32CDPScheduler.h>
#include <JtDecode_MeshCoderDriver.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

using namespace JtTest;

namespace
{
  typedef JtDecode_MeshCoderDriver Driver;

  JtDecode_Data32 nullPacket(const std::vector<uint32_t>& theValues, int theMajor = 10)
  {
    JtDecode_Data32 aPacket;
    aPacket.MajorVersion = theMajor;
    aPacket.Codec = 0;
    aPacket.ValueCount = static_cast<int>(theValues.size());
    for (uint32_t aValue : theValues)
      aPacket.CodeText.Append(aValue);
    return aPacket;
  }

  std::vector<uint32_t> values(const JtDecode_Data32& thePacket)
  {
    JtData_Array<unsigned int, int> aValues;
    JtDecode_Int32CDP::DecodeValues(aValues, thePacket, JtDecode_NullPredictor);
    return std::vector<uint32_t>(aValues.begin(), aValues.end());
  }

  //! Every packet of theData as a Null packet of the same values, so that
  //! a test can change a stream.
  void toNullPackets(Driver::InputData& theData)
  {
    auto aRewrite = [](JtDecode_Data32& thePacket) { thePacket = nullPacket(values(thePacket), thePacket.MajorVersion); };
    for (JtDecode_Data32& aPacket : theData.FaceDegrees)
      aRewrite(aPacket);
    for (JtDecode_Data32& aPacket : theData.AttrMasks)
      aRewrite(aPacket);
    for (JtDecode_Data32* aPacket : {&theData.VertexValences, &theData.VertexGroups, &theData.VertexFlags,
                                     &theData.AttrMask7Upper, &theData.AttrMask7Top, &theData.SplitFaces,
                                     &theData.SplitPositions})
      aRewrite(*aPacket);
  }

  Driver::InputDataHandle load(const std::string& theBytes, int theMajor, bool theIsLE)
  {
    MemoryReader aRead(theBytes, Model(theMajor, theIsLE));
    Driver::InputDataHandle aData = Driver::LoadInputData(aRead.Reader);
    if (!aData.IsNull())
    {
      EXPECT_EQ(aRead.Reader.GetPosition(), theBytes.size()) << "the record is read to its hash";
    }
    return aData;
  }

  //! Outputs pre-filled with a sentinel, to see that a withheld decode
  //! writes nothing.
  struct Output
  {
    Output()
    {
      Corners.Append(-7);
      Attrs.Append(-7);
    }
    bool IsUntouched() const { return Corners.Count() == 1 && Corners[0] == -7 && Attrs.Count() == 1 && Attrs[0] == -7; }
    JtData_Array<int, int> Corners, Attrs;
  };

  //! The streams of a hand-made mesh, every packet Null.
  struct Streams
  {
    std::vector<uint32_t> Degrees[8], Valences, Groups, Flags, Masks[8], Upper, Top, High, Splits, Positions;

    Driver::InputData Data(int theMajor = 10) const
    {
      Driver::InputData aData;
      for (int i = 0; i < 8; ++i)
      {
        aData.FaceDegrees[i] = nullPacket(Degrees[i], theMajor);
        aData.AttrMasks[i] = nullPacket(Masks[i], theMajor);
      }
      aData.VertexValences = nullPacket(Valences, theMajor);
      aData.VertexGroups = nullPacket(Groups, theMajor);
      aData.VertexFlags = nullPacket(Flags, theMajor);
      aData.AttrMask7Upper = nullPacket(Upper, theMajor);
      aData.AttrMask7Top = nullPacket(Top, theMajor);
      aData.SplitFaces = nullPacket(Splits, theMajor);
      aData.SplitPositions = nullPacket(Positions, theMajor);
      for (uint32_t aWord : High)
        aData.HighDegreeMasks.Append(aWord);
      return aData;
    }
  };

  //! A traversal whose questions all answer -1, to work on its queue and
  //! mesh directly.
  class BareCodec : public JtDecode_MeshEncoder
  {
  public:
    BareCodec() : JtDecode_MeshEncoder(nullptr) { myMesh = NCollection_Handle<JtDecode_DualVFMesh>(new JtDecode_DualVFMesh()); }
    JtDecode_DualVFMesh& DualMesh() { return *myMesh; }
  };

  class OpenDecoder : public JtDecode_MeshDecoder
  {
  public:
    using JtDecode_MeshDecoder::ioSplitFace;
    using JtDecode_MeshDecoder::JtDecode_MeshDecoder;
  };

  JtDecode_MaskWords maskWords(std::initializer_list<uint32_t> theWords)
  {
    JtDecode_MaskWords aMasks;
    aMasks.Resize(static_cast<int>(theWords.size()));
    int i = 0;
    for (uint32_t aWord : theWords)
      aMasks[i++] = aWord;
    return aMasks;
  }

  //! The judge's expectation: original vertex and attribute of each
  //! decoded number, and the output polygons in decoding order.
  struct Expectation
  {
    std::vector<int> VertexMap, AttrMap;
    std::vector<std::vector<int>> Polygons, PolygonAttrs;

    explicit Expectation(const std::string& theText)
    {
      std::istringstream aLines(theText);
      std::string aKey;
      int aCount = 0;
      while (aLines >> aKey >> aCount)
      {
        std::vector<int>* aTarget = aKey == "vertexmap" ? &VertexMap : (aKey == "attrmap" ? &AttrMap : nullptr);
        if (aTarget == nullptr)
        {
          Polygons.emplace_back(aCount);
          PolygonAttrs.emplace_back(aCount);
          aTarget = &Polygons.back();
        }
        aTarget->resize(aCount);
        for (int& aValue : *aTarget)
          aLines >> aValue;
        if (aKey == "polygon")
        {
          for (int& aValue : PolygonAttrs.back())
            aLines >> aValue;
        }
      }
    }
  };

  //! Checks that theCorners and theAttrs are the expected polygons, each
  //! possibly starting at another corner; the message names the first fault.
  std::string compare(const Expectation& theExpected, const JtData_Array<int, int>& theCorners,
                      const JtData_Array<int, int>& theAttrs)
  {
    int aStart = 0;
    for (size_t p = 0; p < theExpected.Polygons.size(); ++p)
    {
      const std::vector<int>& aVerts = theExpected.Polygons[p];
      const int n = static_cast<int>(aVerts.size());
      if (aStart + n > theCorners.Count())
        return "too few corners";
      std::vector<int> aGot(n), aGotAttrs(n);
      for (int i = 0; i < n; ++i)
      {
        const int aCorner = theCorners[aStart + i], anAttr = theAttrs[aStart + i];
        if (aCorner < 0 || aCorner >= static_cast<int>(theExpected.VertexMap.size()) || anAttr < 0
            || anAttr >= static_cast<int>(theExpected.AttrMap.size()))
          return "corner or attribute number out of range in polygon " + std::to_string(p);
        aGot[i] = theExpected.VertexMap[aCorner];
        aGotAttrs[i] = theExpected.AttrMap[anAttr];
      }
      bool isFound = false;
      for (int r = 0; r < n && !isFound; ++r)
      {
        bool isSame = true;
        for (int i = 0; i < n && isSame; ++i)
          isSame = aGot[(i + r) % n] == aVerts[i] && aGotAttrs[(i + r) % n] == theExpected.PolygonAttrs[p][i];
        isFound = isSame;
      }
      if (!isFound)
        return "polygon " + std::to_string(p) + " differs";
      aStart += n;
    }
    return aStart == theCorners.Count() ? std::string() : "extra corners";
  }
}

// Meshes encoded by the Python judge decode to their polygons and corner
// attributes, in the JT 9 and the JT 10 mask forms.
TEST(JtMeshJudge, PythonMeshesDecodeToTheirPolygons)
{
  const std::string aDir = RunTool("jt_mesh.py", "meshes");
  ASSERT_FALSE(aDir.empty());
  std::istringstream aManifest(ReadFile(aDir + "/meshes.txt"));
  std::string aName, anOrder, aPath, anExpectPath;
  int aMajor = 0, aCount = 0;
  std::set<std::string> aNames;
  while (aManifest >> aName >> aMajor >> anOrder >> aPath >> anExpectPath)
  {
    SCOPED_TRACE(aName + " JT " + std::to_string(aMajor));
    Driver::InputDataHandle aData = load(ReadFile(aPath), aMajor, anOrder == "le");
    ASSERT_FALSE(aData.IsNull());
    Driver aDriver(aMajor > 9);
    ASSERT_TRUE(aDriver.SetInputData(*aData));
    JtData_Array<int, int> aCorners, anAttrs;
    ASSERT_TRUE(aDriver.Decode(&aCorners, &anAttrs));
    const Expectation anExpected(ReadFile(anExpectPath));
    ASSERT_FALSE(anExpected.Polygons.empty());
    EXPECT_EQ(compare(anExpected, aCorners, anAttrs), "");
    aNames.insert(aName);
    ++aCount;
  }
  EXPECT_EQ(aCount, 2 * static_cast<int>(aNames.size()));
  EXPECT_GE(aNames.size(), 10u);
}

// One symbol left over in any of the 22 streams withholds the output.
class JtMeshLeftover : public testing::TestWithParam<int>
{
};

TEST_P(JtMeshLeftover, WithholdsTheOutput)
{
  // A folder per case: ctest runs the cases at the same time.
  const std::string aDir = RunTool("jt_mesh.py", "leftover" + std::to_string(GetParam()));
  ASSERT_FALSE(aDir.empty());
  Driver::InputDataHandle aData = load(ReadFile(aDir + "/torus20.jt10.mesh"), 10, true);
  ASSERT_FALSE(aData.IsNull());
  toNullPackets(*aData);
  Driver::InputData aCopy = *aData;
  {
    Driver aDriver(true);
    ASSERT_TRUE(aDriver.SetInputData(aCopy));
    ASSERT_TRUE(aDriver.Decode(nullptr, nullptr)) << "the untouched streams decode";
  }
  const int aStream = GetParam();
  auto anExtend = [](JtDecode_Data32& thePacket) { thePacket.CodeText.Append(0), ++thePacket.ValueCount; };
  if (aStream < 8)
    anExtend(aData->FaceDegrees[aStream]);
  else if (aStream < 11)
    anExtend(aStream == 8 ? aData->VertexValences : (aStream == 9 ? aData->VertexGroups : aData->VertexFlags));
  else if (aStream < 18)
    anExtend(aData->AttrMasks[aStream - 11]);
  else if (aStream == 18)
  {
    anExtend(aData->AttrMasks[7]);
    anExtend(aData->AttrMask7Upper);
  }
  else if (aStream == 19)
    aData->HighDegreeMasks.Append(0);
  else
    anExtend(aStream == 20 ? aData->SplitFaces : aData->SplitPositions);
  // SetInputData takes the high-degree masks out of its input: copy first.
  Driver::InputData aSame = *aData;
  Driver aDriver(true);
  ASSERT_TRUE(aDriver.SetInputData(*aData));
  Output anOutput;
  EXPECT_FALSE(aDriver.Decode(&anOutput.Corners, &anOutput.Attrs));
  EXPECT_TRUE(anOutput.IsUntouched());
  Driver aChecker(true);
  ASSERT_TRUE(aChecker.SetInputData(aSame));
  EXPECT_FALSE(aChecker.Decode(nullptr, nullptr)) << "the streams are checked without outputs too";
}

INSTANTIATE_TEST_SUITE_P(EveryStream, JtMeshLeftover, testing::Range(0, 22));

// Hand-made streams that do not describe a mesh: the run stops inside the
// arrays, nothing is thrown and nothing is written.
struct BadStreams
{
  const char* Name;
  Streams Symbols;
};

class JtMeshBadStreams : public testing::TestWithParam<BadStreams>
{
};

TEST_P(JtMeshBadStreams, WithholdTheOutput)
{
  Driver aDriver(true);
  Driver::InputData aData = GetParam().Symbols.Data();
  ASSERT_TRUE(aDriver.SetInputData(aData));
  Output anOutput;
  bool isDecoded = true;
  EXPECT_NO_THROW(isDecoded = aDriver.Decode(&anOutput.Corners, &anOutput.Attrs));
  EXPECT_FALSE(isDecoded);
  EXPECT_TRUE(anOutput.IsUntouched());
}

namespace
{
  Streams openCorners()
  {
    // A triangle whose three faces are refused (degree 1 below two mask
    // bits): every stream is consumed but the corners stay -1.
    Streams s;
    s.Valences = {3};
    s.Groups = {0};
    s.Flags = {0};
    s.Degrees[1] = {1, 1, 1};
    s.Masks[0] = {3, 3, 3};
    return s;
  }

  Streams valencesRunOut()
  {
    // A triangle opens three triangles, which then ask for vertices the
    // valence stream no longer has: every stream is consumed, but the run
    // stopped.
    Streams s;
    s.Valences = {3};
    s.Groups = {0};
    s.Flags = {0};
    s.Degrees[1] = {3};
    s.Degrees[0] = {3, 3};
    s.Masks[1] = {1, 1, 1};
    return s;
  }

  Streams splitOutsideTheFace()
  {
    // The second slot closes onto the first face at a slot it does not have.
    Streams s = valencesRunOut();
    s.Degrees[0] = {0, 3};
    s.Masks[1] = {1, 1};
    s.Splits = {1};
    s.Positions = {7};
    return s;
  }

  Streams splitWithoutFace()
  {
    Streams s = splitOutsideTheFace();
    s.Splits = {5};
    s.Positions = {1};
    return s;
  }

  Streams splitAtTheLastSymbol()
  {
    // Two faces open, the third slot closes onto a slot the face does not
    // have: the run stops on the last symbol, every stream consumed.
    Streams s = valencesRunOut();
    s.Degrees[0] = {3, 0};
    s.Masks[1] = {1, 1};
    s.Splits = {1};
    s.Positions = {7};
    return s;
  }

  Streams hugeValence()
  {
    Streams s;
    s.Valences = {70000};
    s.Groups = {0};
    s.Flags = {0};
    return s;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Table, JtMeshBadStreams,
  testing::Values(BadStreams{"CornersLeftOpen", openCorners()}, BadStreams{"ValencesRunOut", valencesRunOut()},
                  BadStreams{"SplitOutsideTheFace", splitOutsideTheFace()},
                  BadStreams{"SplitPastTheQueue", splitWithoutFace()},
                  BadStreams{"SplitAtTheLastSymbol", splitAtTheLastSymbol()},
                  BadStreams{"ValenceAbove16Bits", hugeValence()}),
  [](const testing::TestParamInfo<BadStreams>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtMeshDriver, EmptyStreamsGiveAnEmptyMesh)
{
  Driver aDriver(false);
  Driver::InputData aData = Streams().Data(9);
  ASSERT_TRUE(aDriver.SetInputData(aData));
  JtData_Array<int, int> aCorners, anAttrs;
  aCorners.Append(5);
  ASSERT_TRUE(aDriver.Decode(&aCorners, &anAttrs));
  EXPECT_EQ(aCorners.Count(), 0);
  EXPECT_EQ(aDriver.Decoder()->Mesh()->NbVtxs(), 0);
}

TEST(JtMeshDriver, SeedsOfValenceZeroAreComponentsWithoutFaces)
{
  Streams s;
  s.Valences = {0, 0};
  s.Groups = {4, 5};
  s.Flags = {0, 0};
  Driver aDriver(true);
  Driver::InputData aData = s.Data();
  ASSERT_TRUE(aDriver.SetInputData(aData));
  JtData_Array<int, int> aCorners;
  ASSERT_TRUE(aDriver.Decode(&aCorners, nullptr));
  EXPECT_EQ(aCorners.Count(), 0);
  const JtDecode_DualVFMesh& aMesh = *aDriver.Decoder()->Mesh();
  ASSERT_EQ(aMesh.NbVtxs(), 2);
  EXPECT_EQ(aMesh.vtxGrp(1), 5) << "decoding went on with the second seed";
}

TEST(JtMeshDriver, VertexFlagsUseLag1)
{
  const std::vector<std::vector<uint32_t>> aCases[] = {{{1, 0, 0, 0, 2}, {1, 0, 0, 0, 2}},
                                                       {{1, 0, 0, 0, 2, 1}, {1, 0, 0, 0, 2, 3}}};
  for (const std::vector<std::vector<uint32_t>>& aCase : aCases)
  {
    Streams s;
    s.Flags = aCase[0];
    Driver aDriver(true);
    Driver::InputData aData = s.Data();
    ASSERT_TRUE(aDriver.SetInputData(aData));
    for (uint32_t anExpected : aCase[1])
      EXPECT_EQ(aDriver._nextVtxFlagSymbol(), static_cast<int>(anExpected));
    EXPECT_EQ(aDriver._nextVtxFlagSymbol(), 0) << "the end of the stream";
  }
}

// The 64-bit masks of context 7: A + B 2^30 + C 2^60 up to JT 9, the upper
// word whole from B in JT 10.
TEST(JtMeshDriver, ContextSevenMasksJoinTheirParts)
{
  const uint64_t aJt9 = 0x3ABCDEF1ull | (uint64_t(0x2AAAAAAB) << 30) | (uint64_t(0xD) << 60);
  for (int aMajor : {9, 10})
  {
    Streams s;
    if (aMajor == 9)
    {
      s.Masks[7] = {uint32_t(aJt9 & 0x3FFFFFFF)};
      s.Upper = {uint32_t((aJt9 >> 30) & 0x3FFFFFFF)};
      s.Top = {uint32_t(aJt9 >> 60)};
    }
    else
    {
      s.Masks[7] = {0x89ABCDEFu};
      s.Upper = {0xF0E1D2C3u};
    }
    Driver aDriver(aMajor > 9);
    Driver::InputData aData = s.Data(aMajor);
    ASSERT_TRUE(aDriver.SetInputData(aData));
    JtDecode_MaskWords aMasks;
    aDriver._nextAttrMaskSymbol(aMasks, 20);
    ASSERT_EQ(aMasks.Count(), 2);
    const uint64_t aGot = aMasks[0] | (uint64_t(aMasks[1]) << 32);
    EXPECT_EQ(aGot, aMajor == 9 ? aJt9 : 0xF0E1D2C389ABCDEFull) << aMajor;
  }
}

TEST(JtMeshDriver, UpperOrTopPartsShorterThanTheMasksAreRefused)
{
  Streams s;
  s.Masks[7] = {1, 2};
  s.Upper = {0, 0};
  s.Top = {0};
  Driver aJt9(false);
  Driver::InputData aData9 = s.Data(9);
  EXPECT_FALSE(aJt9.SetInputData(aData9)) << "JT 9 top bits";
  Driver aJt10(true);
  Driver::InputData aData10 = s.Data(10);
  EXPECT_TRUE(aJt10.SetInputData(aData10)) << "JT 10 has no top bits";
  s.Upper = {0};
  Driver aShort(true);
  Driver::InputData aShortData = s.Data(10);
  EXPECT_FALSE(aShort.SetInputData(aShortData)) << "JT 10 upper bits";
}

// Which mask stream a face's degree reads, and how many words.
TEST(JtMeshDriver, MaskStreamFollowsTheDegree)
{
  struct Case
  {
    int Degree, Words;
    uint32_t First;
  };
  const Case aCases[] = {{1, 1, 10}, {2, 1, 10}, {3, 1, 11}, {8, 1, 16}, {9, 2, 70}, {64, 2, 70}, {65, 3, 80}, {96, 3, 80}, {97, 4, 80}};
  for (const Case& aCase : aCases)
  {
    Streams s;
    for (int c = 0; c < 7; ++c)
      s.Masks[c] = {uint32_t(10 + c)};
    s.Masks[7] = {70};
    s.Upper = {71};
    s.High = {80, 81, 82, 83};
    Driver aDriver(true);
    Driver::InputData aData = s.Data();
    ASSERT_TRUE(aDriver.SetInputData(aData));
    JtDecode_MaskWords aMasks;
    aDriver._nextAttrMaskSymbol(aMasks, aCase.Degree);
    ASSERT_EQ(aMasks.Count(), aCase.Words) << aCase.Degree;
    EXPECT_EQ(aMasks[0], aCase.First) << aCase.Degree;
    // The stream has fewer words left: the masks stay as they were.
    aDriver._nextAttrMaskSymbol(aMasks, aCase.Degree);
    EXPECT_EQ(aMasks.Count(), aCase.Words) << aCase.Degree;
    EXPECT_EQ(aMasks[0], aCase.First) << aCase.Degree;
  }
}

TEST(JtMeshCodec, NextFaceLooksAtSixteenLiveEntries)
{
  BareCodec aCodec;
  JtDecode_DualVFMesh& aMesh = aCodec.DualMesh();
  for (int f = 0; f < 24; ++f)
  {
    aMesh.newFace(3, JtDecode_MaskWords(), 0);
    aCodec.addActiveFace(f);
  }
  // Removed entries at the back and inside the window.
  for (int f : {23, 20, 18})
    aCodec.removeActiveFace(f);
  EXPECT_EQ(aCodec.nextActiveFace(), 22) << "among equals the one nearest the back";
  EXPECT_EQ(aCodec.ActiveFaces().Count(), 21) << "23 dropped, 20 and 18 erased";
  // Live entries 22, 21, 19 and 17 down to 5 are the window; 4 is outside.
  aMesh.setFaceVtx(5, 0, 0);
  aMesh.setFaceVtx(4, 0, 0);
  aMesh.setFaceVtx(4, 1, 0);
  EXPECT_EQ(aCodec.nextActiveFace(), 5) << "the sixteenth live entry";
  aCodec.removeActiveFace(22);
  EXPECT_EQ(aCodec.nextActiveFace(), 4) << "the window moved by one";
}

TEST(JtMeshCodec, SplitFaceCountsFromTheBackOfTheQueue)
{
  Streams s;
  s.Splits = {1, 3, 2, 0};
  Driver aDriver(true);
  Driver::InputData aData = s.Data();
  ASSERT_TRUE(aDriver.SetInputData(aData));
  OpenDecoder aDecoder(&aDriver);
  aDecoder.addActiveFace(3);
  aDecoder.addActiveFace(7);
  EXPECT_EQ(aDecoder.ioSplitFace(0, 0), 7);
  EXPECT_EQ(aDecoder.ioSplitFace(0, 0), -1) << "larger than the queue";
  EXPECT_EQ(aDecoder.ioSplitFace(0, 0), 3);
  EXPECT_EQ(aDecoder.ioSplitFace(0, 0), -1) << "zero";
  EXPECT_EQ(aDecoder.activeFaceOffset(3), 2);
  EXPECT_EQ(aDecoder.activeFaceOffset(9), -1);
}

TEST(JtDualMesh, CornerAttributesFollowTheMask)
{
  struct Case
  {
    uint32_t Mask;
    int Attrs[4];
  };
  // Attribute entries get 100, 101; a set bit starts the next one.
  const Case aCases[] = {{0x5, {100, 100, 101, 101}}, {0x6, {101, 100, 101, 101}}, {0xF, {100, 101, 102, 103}}};
  for (const Case& aCase : aCases)
  {
    JtDecode_DualVFMesh aMesh;
    const int f = aMesh.newFace(4, maskWords({aCase.Mask}), 0);
    ASSERT_EQ(f, 0);
    for (int k = 0; k < aMesh.attrCount(f); ++k)
      aMesh.setFaceAttr(f, k, 100 + k);
    for (int s = 0; s < 4; ++s)
    {
      aMesh.setFaceVtx(f, s, 10 + s);
      EXPECT_EQ(aMesh.vtxFaceAttr(10 + s, f), aCase.Attrs[s]) << aCase.Mask << " slot " << s;
    }
    EXPECT_EQ(aMesh.vtxFaceAttr(99, f), -1) << "not among its vertices";
    EXPECT_THROW(aMesh.vtxFaceAttr(10, 1), std::out_of_range);
  }
}

TEST(JtDualMesh, FaceWithMoreAttributesThanSlotsIsRefused)
{
  JtDecode_DualVFMesh aMesh;
  EXPECT_EQ(aMesh.newFace(2, maskWords({0x7}), 0), -1);
  EXPECT_EQ(aMesh.NbFaces(), 0);
  EXPECT_EQ(aMesh.NbFaceSlots(), 0);
  EXPECT_EQ(aMesh.newFace(3, maskWords({0x7}), 0), 0);
  EXPECT_EQ(aMesh.attrCount(0), 3);
  const int v = aMesh.newVtx(0, 9);
  EXPECT_FALSE(aMesh.isValidVtx(v)) << "valence 0";
  EXPECT_EQ(aMesh.vtxFlags(v), 0);
  EXPECT_EQ(aMesh.vtxGrp(5), -1);
  EXPECT_EQ(aMesh.faceAttr(0, 3), 0);
}

// The value limit given to LoadInputData bounds the decoded corners: a
// tetrahedron has 12 polygon corners and 12 vertex slots.
TEST(JtMeshDriver, CornersAboveTheLimitAreRefused)
{
  const std::string aDir = RunTool("jt_mesh.py", "limit");
  ASSERT_FALSE(aDir.empty());
  const std::string aBytes = ReadFile(aDir + "/tetrahedron.jt10.mesh");
  for (int aLimit : {12, 11})
  {
    MemoryReader aRead(aBytes, Model(10));
    Driver::InputDataHandle aData = Driver::LoadInputData(aRead.Reader, aLimit);
    ASSERT_FALSE(aData.IsNull());
    Driver aDriver(true);
    ASSERT_TRUE(aDriver.SetInputData(*aData));
    JtData_Array<int, int> aCorners;
    EXPECT_EQ(aDriver.Decode(&aCorners, nullptr), aLimit == 12) << aLimit;
    EXPECT_EQ(aCorners.Count(), aLimit == 12 ? 12 : 0) << aLimit;
  }
}

TEST(JtMeshScheduler, SmallPacketsWaitForTheDrain)
{
  std::vector<uint32_t> aHundred(100, 4);
  JtDecode_Data32 aLarge = nullPacket(aHundred);
  aHundred.pop_back();
  JtDecode_Data32 aSmall = nullPacket(aHundred);
  JtDecode_Int32CDPScheduler<100> aScheduler;
  JtData_Array<int, int> aSmallValues, aLargeValues;
  aScheduler.Run(aSmall, aSmallValues, JtDecode_Unpack_Lag1);
  aScheduler.Run(aLarge, aLargeValues, JtDecode_Unpack_Lag1);
  EXPECT_EQ(aScheduler.QueuedCount(), 1);
  EXPECT_EQ(aSmallValues.Count(), 0);
  ASSERT_EQ(aLargeValues.Count(), 100) << "decoded at once";
  EXPECT_EQ(aLargeValues[99], 4 * 97) << "with the predictor step";
  aScheduler.Drain();
  EXPECT_EQ(aScheduler.QueuedCount(), 0);
  ASSERT_EQ(aSmallValues.Count(), 99);
  EXPECT_EQ(aSmallValues[98], 4 * 96);
}
