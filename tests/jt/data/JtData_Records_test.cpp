// Element records of nodes, atoms, attributes and shape LOD elements, and
// the statistics computed from them.
#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtData_Metrics.h>
#include <JtElement_Base.h>
#include <JtDecode_Predictors.h>
#include <JtNode_Base.h>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  struct GreyCase
  {
    bool Ambient, Specular, Emission;
  };

  class JtMaterialShortForms : public testing::TestWithParam<GreyCase>
  {
  };

  void setColor(float* theColor, bool theIsGrey, float theBase)
  {
    theColor[0] = theBase;
    theColor[1] = theIsGrey ? theBase : theBase + 0.1f;
    theColor[2] = theIsGrey ? theBase : theBase + 0.2f;
    theColor[3] = 1.0f;
  }
}

// The short-form bits of each colour are their own group: a writer that
// added them would flag grey ambient and specular as 0x8 and read back
// full colours where one value was written.
TEST_P(JtMaterialShortForms, WrittenFlagsAndReadBack)
{
  const GreyCase& aCase = GetParam();
  quorvane::handle<JtAttribute_Material> aMaterial = new JtAttribute_Material();
  setColor(aMaterial->Colors[0], aCase.Ambient, 0.2f);
  setColor(aMaterial->Colors[1], false, 0.5f);
  setColor(aMaterial->Colors[2], aCase.Specular, 0.3f);
  setColor(aMaterial->Colors[3], aCase.Emission, 0.1f);
  aMaterial->Shininess = 12.0f;
  for (int aMajor : {8, 9, 10})
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(aMajor);
    JtTest::MemoryWriter aWrite(aModel);
    JtData_Object::ObjectIds anIds;
    ASSERT_TRUE(aMaterial->Write(aWrite.Writer, anIds, false));
    const std::string aBytes = aWrite.Bytes();
    const size_t aFlagsAt = aMajor == 8 ? 5 : (aMajor == 9 ? 9 : 11);
    uint16_t aFlags = 0;
    std::memcpy(&aFlags, aBytes.data() + aFlagsAt, 2);
    const uint16_t anExpected = uint16_t((aCase.Ambient ? 0x3 : 0) | (aCase.Specular ? 0x5 : 0) | (aCase.Emission ? 0x9 : 0));
    EXPECT_EQ(aFlags, anExpected) << "JT " << aMajor;
    JtTest::MemoryReader aRead(aBytes, aModel);
    quorvane::handle<JtAttribute_Material> aBack = new JtAttribute_Material();
    ASSERT_TRUE(aBack->Read(aRead.Reader));
    EXPECT_EQ(aRead.Reader.GetPosition(), aBytes.size()) << "JT " << aMajor;
    EXPECT_TRUE(aBack->IsEqual(*aMaterial)) << "JT " << aMajor;
  }
}

INSTANTIATE_TEST_SUITE_P(Greys, JtMaterialShortForms,
                         testing::Values(GreyCase{false, false, false}, GreyCase{true, false, false},
                                         GreyCase{false, true, false}, GreyCase{false, false, true},
                                         GreyCase{true, true, false}, GreyCase{true, false, true},
                                         GreyCase{false, true, true}, GreyCase{true, true, true}));

// The sample file's materials carry 0x398D: ambient in full, specular and
// emission short.
TEST(JtMaterial, SampleFlagsReadSpecularAndEmissionShort)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
  JtTest::MemoryWriter aWrite(aModel);
  aWrite.Writer.WriteValue(static_cast<unsigned char>(0));
  aWrite.Writer.WriteValue(0u);
  aWrite.Writer.WriteValue(static_cast<uint16_t>(0x398D));
  for (float aValue : {0.1f, 0.2f, 0.3f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.7f, 0.05f, 32.0f})
    aWrite.Writer.WriteValue(aValue);
  JtTest::MemoryReader aRead(aWrite.Bytes(), aModel);
  quorvane::handle<JtAttribute_Material> aMaterial = new JtAttribute_Material();
  ASSERT_TRUE(aMaterial->Read(aRead.Reader));
  EXPECT_EQ(aRead.Reader.GetPosition(), aWrite.Bytes().size());
  EXPECT_FLOAT_EQ(aMaterial->Colors[0][3], 0.9f);
  EXPECT_FLOAT_EQ(aMaterial->Colors[1][0], 0.4f);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_FLOAT_EQ(aMaterial->Colors[2][k], 0.7f);
    EXPECT_FLOAT_EQ(aMaterial->Colors[3][k], 0.05f);
  }
  EXPECT_FLOAT_EQ(aMaterial->Colors[3][3], 1.0f);
  EXPECT_FLOAT_EQ(aMaterial->Shininess, 32.0f);
}

struct MatrixCase
{
  const char* Name;
  int Element;
  double Value;
  bool IsGood;
};

class JtTransformToTrsf : public testing::TestWithParam<MatrixCase>
{
};

// A singular or non-finite matrix gives no transformation (and no
// exception), leaving the identity.
TEST_P(JtTransformToTrsf, GoodOrIdentity)
{
  quorvane::handle<JtAttribute_GeometricTransform> aTransform = new JtAttribute_GeometricTransform();
  aTransform->ChangeMatrix()[12] = 5.0;
  aTransform->ChangeMatrix()[GetParam().Element] = GetParam().Value;
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(1, 2, 3));
  EXPECT_EQ(aTransform->GetTrsf(aTrsf), GetParam().IsGood);
  if (GetParam().IsGood)
    EXPECT_DOUBLE_EQ(aTrsf.TranslationPart().X(), 5.0);
  else
    EXPECT_TRUE(aTrsf.TranslationPart().IsEqual(gp_XYZ(0, 0, 0), 0.0) && aTrsf.Form() == gp_Identity);
}

INSTANTIATE_TEST_SUITE_P(
  Matrices, JtTransformToTrsf,
  testing::Values(MatrixCase{"Identity", 15, 1.0, true}, MatrixCase{"ZeroColumn", 0, 0.0, false},
                  MatrixCase{"NotANumber", 5, std::numeric_limits<double>::quiet_NaN(), false},
                  MatrixCase{"InfiniteMove", 13, std::numeric_limits<double>::infinity(), false},
                  MatrixCase{"Flat", 10, 0.0, false}),
  [](const testing::TestParamInfo<MatrixCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtTransform, Jt8MaskReadsTranslation)
{
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
  JtTest::MemoryWriter aWrite(aModel);
  aWrite.Writer.WriteValue(static_cast<unsigned char>(0));
  aWrite.Writer.WriteValue(0u);
  aWrite.Writer.WriteValue(static_cast<uint16_t>(0x000E));
  for (float aValue : {10.0f, 20.0f, 30.0f})
    aWrite.Writer.WriteValue(aValue);
  JtTest::MemoryReader aRead(aWrite.Bytes(), aModel);
  quorvane::handle<JtAttribute_GeometricTransform> aTransform = new JtAttribute_GeometricTransform();
  ASSERT_TRUE(aTransform->Read(aRead.Reader));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(aTransform->Matrix()[i], i == 12 ? 10.0 : i == 13 ? 20.0 : i == 14 ? 30.0 : (i % 5 == 0 ? 1.0 : 0.0));
}

namespace
{
  quorvane::handle<JtNode_Shape_TriStripSet> triangleShape()
  {
    quorvane::handle<JtElement_ShapeLOD_TriStripSet> aLod = new JtElement_ShapeLOD_TriStripSet();
    aLod->ChangeCoords().Append(JtData_Tuple<float, 3>{{0, 0, 0}});
    aLod->ChangeCoords().Append(JtData_Tuple<float, 3>{{1, 0, 0}});
    aLod->ChangeCoords().Append(JtData_Tuple<float, 3>{{0, 1, 0}});
    for (int anIndex : {0, 1, 2})
      aLod->ChangeIndices().Append(anIndex);
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
    aLate->SetPayload(aLod);
    quorvane::handle<JtNode_Shape_TriStripSet> aShape = new JtNode_Shape_TriStripSet();
    aShape->AddLateLoaded(aLate);
    return aShape;
  }
}

TEST(JtMetrics, ShapeOfOneTriangle)
{
  const quorvane::handle<JtNode_Shape_TriStripSet> aShape = triangleShape();
  const JtData_ElementData& aData = aShape->ElementData();
  EXPECT_FLOAT_EQ(aData.Area, 0.5f);
  EXPECT_EQ(aData.VertexCount[0], 3);
  EXPECT_EQ(aData.NodeCount[1], 1);
  EXPECT_EQ(aData.PolygonCount[1], 1);
  const float aBox[6] = {0, 0, 0, 1, 1, 0};
  for (int k = 0; k < 6; ++k)
    EXPECT_FLOAT_EQ(aData.Box[k], aBox[k]);
}

// A shape is offered from its parent's list and from its own: a partition
// counts it once, as files carry these figures.
TEST(JtMetrics, PartitionCountsEachShapeOnce)
{
  quorvane::handle<JtNode_Partition> aPartition = new JtNode_Partition();
  aPartition->AddChild(triangleShape());
  const JtData_ElementData& aData = aPartition->ElementData();
  EXPECT_FLOAT_EQ(aData.Area, 0.5f);
  EXPECT_EQ(aData.NodeCount[0], 1);
  EXPECT_EQ(aData.NodeCount[1], 1);
  EXPECT_EQ(aData.VertexCount[1], 3);
  EXPECT_EQ(aData.PolygonCount[1], 1);
  EXPECT_FLOAT_EQ(aData.Box[3], 1.0f);
}

TEST(JtMetrics, IndicesOutsideTheCoordinatesAreLeftOut)
{
  quorvane::handle<JtNode_Shape_TriStripSet> aShape = triangleShape();
  JtElement_ShapeLOD_Vertex* aLod =
    dynamic_cast<JtElement_ShapeLOD_Vertex*>(aShape->LateLoads()->front()->Payload().get());
  for (int anIndex : {0, 1, 99, -4, 2})
    aLod->ChangeIndices().Append(anIndex);
  const JtData_ElementData& aData = aShape->ElementData();
  EXPECT_FLOAT_EQ(aData.Area, 0.5f);
  EXPECT_FLOAT_EQ(aData.Box[3], 1.0f);
}

namespace
{
  //! A JT 8 tri-strip LOD element body in the lossy form, every packet with
  //! the Null codec: strip starts, three coordinates, the position map.
  std::string lossyLod(const std::vector<int>& theStarts, const std::vector<int>& theMap)
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
    JtTest::MemoryWriter aWrite(aModel);
    JtData_Writer& w = aWrite.Writer;
    // Packets of five values or more hold the predictor's residuals.
    const auto nullPacket = [&w](const std::vector<int>& theValues, JtDecode_Predictor thePack) {
      std::vector<uint32_t> aResiduals(theValues.size());
      thePack(aResiduals.data(), int(theValues.size()), reinterpret_cast<const uint32_t*>(theValues.data()));
      w.WriteValue(static_cast<unsigned char>(0));
      w.WriteValue(static_cast<int>(theValues.size()));
      for (uint32_t aValue : aResiduals)
        w.WriteValue(aValue);
    };
    w.WriteValue(static_cast<short>(1));
    w.WriteValue(0);
    w.WriteValue(0);
    w.WriteValue(static_cast<short>(1));
    w.WriteValue(static_cast<short>(1));
    const unsigned char aHead[7] = {0, 0, 0, 8, 0, 0, 0};
    w.WriteBytes(aHead, 7);
    nullPacket(theStarts, JtEncode_Pack_Stride1);
    for (int k = 0; k < 3; ++k)
    {
      w.WriteValue(0.0f);
      w.WriteValue(255.0f);
      w.WriteValue(static_cast<unsigned char>(8));
    }
    w.WriteValue(4);
    for (int k = 0; k < 3; ++k)
      nullPacket({0, 1, 2, 3}, JtDecode_Pack_Lag1);
    nullPacket(theMap, JtDecode_Pack_StripIdx);
    return aWrite.Bytes();
  }

  struct LodCase
  {
    const char* Name;
    std::vector<int> Starts, Map;
    bool IsRead;
    std::vector<int> Indices;
  };

  class JtStripElement : public testing::TestWithParam<LodCase>
  {
  };
}

TEST_P(JtStripElement, Triangles)
{
  const LodCase& aCase = GetParam();
  const std::string aBytes = lossyLod(aCase.Starts, aCase.Map);
  JtTest::MemoryReader aRead(aBytes, JtTest::Model(8));
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> aLod = new JtElement_ShapeLOD_TriStripSet();
  ASSERT_EQ(aLod->Read(aRead.Reader), aCase.IsRead);
  if (aCase.IsRead)
  {
    EXPECT_EQ(std::vector<int>(aLod->Indices().begin(), aLod->Indices().end()), aCase.Indices);
    EXPECT_EQ(aLod->Coords().Count(), 4);
    EXPECT_FLOAT_EQ(aLod->Coords()[3][1], 3.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Strips, JtStripElement,
  testing::Values(LodCase{"OneTriangle", {0, 3}, {0, 1, 2}, true, {0, 1, 2}},
                  LodCase{"FiveVertexStrip", {0, 5}, {0, 1, 2, 3, 2}, true, {0, 1, 2, 1, 3, 2, 2, 3, 2}},
                  LodCase{"TwoStripsStartAfresh", {0, 3, 6}, {0, 1, 2, 3, 2, 1}, true, {0, 1, 2, 3, 2, 1}},
                  LodCase{"ShortStripGivesNothing", {0, 2}, {0, 1}, true, {}},
                  LodCase{"IndexPastTheCoordinates", {0, 3}, {0, 1, 7}, false, {}},
                  LodCase{"NegativeIndex", {0, 3}, {0, -1, 2}, false, {}},
                  LodCase{"StripPastTheMap", {0, 4}, {0, 1, 2}, false, {}},
                  LodCase{"StripsGoingBack", {0, 3, 1}, {0, 1, 2}, false, {}}),
  [](const testing::TestParamInfo<LodCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(JtStrings, UnpairedSurrogatesAreDropped)
{
  const uint16_t aUnits[] = {'a', 0xD800, 'b', 0xDC00, 0xD83D, 0xDE00, 0xDBFF};
  const TCollection_AsciiString aText = JtData_Reader::Utf16ToUtf8(aUnits, 7);
  EXPECT_EQ(std::string(aText.ToCString()), std::string("ab\xF0\x9F\x98\x80"));
  const std::vector<uint16_t> aBack = JtData_Reader::Utf8ToUtf16(aText);
  EXPECT_EQ(aBack, (std::vector<uint16_t>{'a', 'b', 0xD83D, 0xDE00}));
}
