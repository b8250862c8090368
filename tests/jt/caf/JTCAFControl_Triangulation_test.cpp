// The placeholder triangulation of JT mesh faces: loading a level,
// converting tri-strip set elements and JT materials.
#include "JtTestTools.h"

#include <JTCAFControl_Triangulation.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> element(int theNbCoords, std::vector<int> theIndices)
  {
    quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = new JtElement_ShapeLOD_TriStripSet();
    for (int aCoord = 0; aCoord < theNbCoords; ++aCoord)
      anElement->ChangeCoords().Append(JtData_Tuple<float, 3>{{float(aCoord), float(aCoord * aCoord), 1.0f}});
    for (int anIndex : theIndices)
      anElement->ChangeIndices().Append(anIndex);
    return anElement;
  }

  bool contains(const std::vector<std::string>& theTexts, const std::string& theText)
  {
    return std::find(theTexts.begin(), theTexts.end(), theText) != theTexts.end();
  }
}

TEST(JTCAFControl_Triangulation, PlaceholderIsOneTriangleAtTheOrigin)
{
  const quorvane::handle<JTCAFControl_Triangulation> aPlaceholder = new JTCAFControl_Triangulation("bolt");
  ASSERT_EQ(aPlaceholder->NbNodes(), 3);
  ASSERT_EQ(aPlaceholder->NbTriangles(), 1);
  for (int aNode = 1; aNode <= 3; ++aNode)
    EXPECT_EQ(aPlaceholder->Node(aNode).SquareDistance(gp_Pnt()), 0.0);
  int aN1, aN2, aN3;
  aPlaceholder->Triangle(1).Get(aN1, aN2, aN3);
  EXPECT_EQ(std::vector<int>({aN1, aN2, aN3}), std::vector<int>({1, 2, 3}));
  EXPECT_TRUE(aPlaceholder->LODNodes().IsEmpty());
  EXPECT_FALSE(aPlaceholder->HasNormals());
}

struct ConvertCase
{
  const char* Name;
  int NbCoords;
  std::vector<int> Indices;
  bool ToSkipDegenerate;
  int NbTriangles; //!< -1: rejected
  const char* Message;
};

class JTCAFControl_TriangulationConvert : public testing::TestWithParam<ConvertCase>
{
};

TEST_P(JTCAFControl_TriangulationConvert, TrianglesAndMessages)
{
  const ConvertCase& aCase = GetParam();
  JtTest::MessageCatcher aMessages;
  const quorvane::handle<Poly_Triangulation> aMesh =
    JTCAFControl_Triangulation::ConvertPrimArray(element(aCase.NbCoords, aCase.Indices), aCase.ToSkipDegenerate, "nut");
  if (aCase.NbTriangles < 0)
  {
    EXPECT_TRUE(aMesh.IsNull());
  }
  else
  {
    ASSERT_FALSE(aMesh.IsNull());
    EXPECT_EQ(aMesh->NbNodes(), aCase.NbCoords);
    EXPECT_EQ(aMesh->NbTriangles(), aCase.NbTriangles);
    // Nodes carry the coordinates in order; triangles their corners plus one.
    EXPECT_EQ(aMesh->Node(aCase.NbCoords).Y(), double((aCase.NbCoords - 1) * (aCase.NbCoords - 1)));
    int aN1, aN2, aN3;
    aMesh->Triangle(1).Get(aN1, aN2, aN3);
    EXPECT_EQ(aN1, aCase.Indices[0] + 1);
  }
  if (aCase.Message[0] == '\0')
  {
    EXPECT_TRUE(aMessages.Texts().empty());
  }
  else
  {
    EXPECT_TRUE(contains(aMessages.Texts(), aCase.Message));
  }
}

INSTANTIATE_TEST_SUITE_P(
  Cases, JTCAFControl_TriangulationConvert,
  testing::Values(
    ConvertCase{"TrailingIndexIgnored", 4, {0, 1, 2, 1, 2, 3, 0}, true, 2, ""},
    ConvertCase{"DegenerateDropped", 4, {1, 2, 3, 0, 0, 1}, true, 1,
                "1 degenerate triangles have been skipped while reading JT triangulation 'nut'"},
    ConvertCase{"DegenerateKept", 4, {1, 2, 3, 0, 0, 1}, false, 2, ""},
    ConvertCase{"AllDegenerate", 4, {0, 0, 1, 2, 2, 2}, true, -1,
                "Skipping invalid triangulation data in JT triangulation 'nut' (all elements are degenerative in)"},
    ConvertCase{"IndexEqualToCount", 4, {0, 1, 2, 1, 2, 4}, true, -1, "Skipping invalid JT triangulation 'nut'"},
    ConvertCase{"NegativeIndex", 4, {0, -1, 2}, true, -1, "Skipping invalid JT triangulation 'nut'"},
    ConvertCase{"TooFewIndices", 4, {0, 1}, true, -1, ""},
    ConvertCase{"NoCoordinates", 0, {0, 1, 2}, true, -1, ""}),
  [](const testing::TestParamInfo<ConvertCase>& theInfo) { return theInfo.param.Name; });

TEST(JTCAFControl_Triangulation, NormalsNormalisedAndZeroOnesReplaced)
{
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = element(3, {0, 1, 2});
  anElement->ChangeNormals().Append(JtData_Tuple<float, 3>{{0, 0, 2}});
  anElement->ChangeNormals().Append(JtData_Tuple<float, 3>{{0, 0, 0}});
  anElement->ChangeNormals().Append(JtData_Tuple<float, 3>{{3, 0, 4}});
  JtTest::MessageCatcher aMessages;
  const quorvane::handle<Poly_Triangulation> aMesh = JTCAFControl_Triangulation::ConvertPrimArray(anElement, true, "n");
  ASSERT_FALSE(aMesh.IsNull());
  ASSERT_TRUE(aMesh->HasNormals());
  const float anExpected[9] = {0, 0, 1, 0, 0, 1, 0.6f, 0, 0.8f};
  for (int aValue = 0; aValue < 9; ++aValue)
    EXPECT_FLOAT_EQ(aMesh->Normals().Value(aValue + 1), anExpected[aValue]) << aValue;
  EXPECT_TRUE(contains(aMessages.Texts(), "1 invalid normals have been skipped while reading JT triangulation 'n'"));

  // All zero: no normals at all; a count other than the nodes': none, silently.
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> aZero = element(3, {0, 1, 2});
  for (int aNormal = 0; aNormal < 3; ++aNormal)
    aZero->ChangeNormals().Append(JtData_Tuple<float, 3>{{0, 0, 0}});
  EXPECT_FALSE(JTCAFControl_Triangulation::ConvertPrimArray(aZero, true, "z")->HasNormals());
  EXPECT_TRUE(contains(aMessages.Texts(), "Skipping invalid Normal data in JT triangulation 'z')"));
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> aShort = element(3, {0, 1, 2});
  aShort->ChangeNormals().Append(JtData_Tuple<float, 3>{{0, 0, 1}});
  const size_t aNbBefore = aMessages.Texts().size();
  EXPECT_FALSE(JTCAFControl_Triangulation::ConvertPrimArray(aShort, true, "s")->HasNormals());
  EXPECT_EQ(aMessages.Texts().size(), aNbBefore);
}

// Load reads the level's element through the node's one late-loaded
// property and lets the element go afterwards.
TEST(JTCAFControl_Triangulation, LoadConvertsTheLevelAndReleasesTheElement)
{
  quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
  aLate->SetPayload(element(4, {0, 1, 2, 2, 1, 3}));
  quorvane::handle<JtNode_Shape_TriStripSet> aNode = new JtNode_Shape_TriStripSet();
  aNode->AddLateLoaded(aLate);
  quorvane::handle<JTCAFControl_Triangulation> aPlaceholder = new JTCAFControl_Triangulation("plate");
  aPlaceholder->LODNodes() = JTCAFControl_Triangulation::LODNodeArray(0, 1);
  aPlaceholder->LODNodes().ChangeValue(0) = aNode;

  EXPECT_TRUE(aPlaceholder->Load(1, true, nullptr).IsNull()); // a null entry
  EXPECT_TRUE(aPlaceholder->Load(2, true, nullptr).IsNull()); // beyond the levels
  EXPECT_FALSE(aLate->Payload().IsNull());
  const quorvane::handle<Poly_Triangulation> aMesh = aPlaceholder->Load(0, true, nullptr);
  ASSERT_FALSE(aMesh.IsNull());
  EXPECT_EQ(aMesh->NbTriangles(), 2);
  EXPECT_TRUE(aLate->Payload().IsNull());
  EXPECT_EQ(aPlaceholder->NbTriangles(), 1);

  // Two late loads on one node: nothing is chosen between them.
  aLate->SetPayload(element(3, {0, 1, 2}));
  aNode->AddLateLoaded(new JtProperty_LateLoaded());
  EXPECT_TRUE(aPlaceholder->Load(0, true, nullptr).IsNull());
}

struct MaterialCase
{
  const char* Name;
  int Color;     //!< 0 ambient ... 3 emission
  int Component; //!< 0 red ... 3 alpha
  float Value;
  float Shininess;
  bool IsAccepted;
};

class JTCAFControl_TriangulationMaterial : public testing::TestWithParam<MaterialCase>
{
};

TEST_P(JTCAFControl_TriangulationMaterial, RangeChecked)
{
  const MaterialCase& aCase = GetParam();
  quorvane::handle<JtAttribute_Material> aMaterial = new JtAttribute_Material();
  for (int aColor = 0; aColor < 4; ++aColor)
    for (int aComp = 0; aComp < 4; ++aComp)
      aMaterial->Colors[aColor][aComp] = 0.5f;
  aMaterial->Colors[aCase.Color][aCase.Component] = aCase.Value;
  aMaterial->Shininess = aCase.Shininess;

  Graphic3d_MaterialAspect anAspect;
  anAspect.SetShininess(0.25f);
  EXPECT_EQ(JTCAFControl_Triangulation::ConvertMaterial(aMaterial, anAspect), aCase.IsAccepted);
  quorvane::handle<XCAFDoc_VisMaterial> aVis = new XCAFDoc_VisMaterial();
  EXPECT_EQ(JTCAFControl_Triangulation::ConvertMaterial(aMaterial, aVis), aCase.IsAccepted);
  Quantity_ColorRGBA aColor(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(JTCAFControl_Triangulation::ConvertMaterial(aMaterial, aColor), aCase.IsAccepted);
  if (!aCase.IsAccepted)
  {
    EXPECT_FLOAT_EQ(anAspect.Shininess(), 0.25f);
    EXPECT_FALSE(aVis->HasCommonMaterial());
    EXPECT_FLOAT_EQ(aColor.Alpha(), 0.4f);
    return;
  }
  EXPECT_FLOAT_EQ(anAspect.Shininess(), aCase.Shininess / 128.0f);
  EXPECT_FLOAT_EQ(aVis->CommonMaterial().Shininess, aCase.Shininess / 128.0f);
  EXPECT_FLOAT_EQ(aColor.Alpha(), aMaterial->Colors[1][3]);
  EXPECT_FLOAT_EQ(anAspect.Transparency(), 1.0f - aMaterial->Colors[1][3]);
  // Emission is scaled by its alpha.
  Quantity_Color anEmissive(aMaterial->Colors[3][0] * aMaterial->Colors[3][3],
                            aMaterial->Colors[3][1] * aMaterial->Colors[3][3],
                            aMaterial->Colors[3][2] * aMaterial->Colors[3][3], Quantity_TOC_sRGB);
  EXPECT_NEAR(aVis->CommonMaterial().EmissiveColor.Red(), anEmissive.Red(), 1e-6);
  EXPECT_NEAR(aVis->CommonMaterial().EmissiveColor.Blue(), anEmissive.Blue(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, JTCAFControl_TriangulationMaterial,
  testing::Values(MaterialCase{"Shininess128", 0, 0, 0.5f, 128.0f, true},
                  MaterialCase{"Shininess128_5", 0, 0, 0.5f, 128.5f, false},
                  MaterialCase{"ShininessNegative", 0, 0, 0.5f, -1.0f, false},
                  MaterialCase{"EmissionRedTwiceHalfAlpha", 3, 0, 2.0f, 10.0f, true},
                  MaterialCase{"EmissionRedThree", 3, 0, 3.0f, 10.0f, false},
                  MaterialCase{"DiffuseAlphaQuarter", 1, 3, 0.25f, 10.0f, true},
                  MaterialCase{"DiffuseAlphaAboveOne", 1, 3, 1.5f, 10.0f, false},
                  MaterialCase{"AmbientAlphaThree", 0, 3, 3.0f, 10.0f, true},
                  MaterialCase{"DiffuseRedAboveOne", 1, 0, 1.5f, 10.0f, false},
                  MaterialCase{"SpecularBlueNegative", 2, 2, -0.1f, 10.0f, false}),
  [](const testing::TestParamInfo<MaterialCase>& theInfo) { return theInfo.param.Name; });
