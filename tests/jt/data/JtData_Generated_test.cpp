// JT 9 and 10 files of a known scene, written by tests/tools/make_jt.py in
// both byte orders: the reader gives back the scene.
#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtData_Summary.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace
{
  typedef std::array<double, 9> Triangle;

  struct Expectation
  {
    std::vector<std::string> Nodes;
    std::map<std::string, std::array<double, 3>> Translations;
    std::map<std::string, std::pair<std::string, std::string>> Properties;
    std::map<std::string, std::vector<Triangle>> Meshes;
    std::map<std::string, double> Tolerances;
    std::vector<std::string> PMI;                 //!< the pmi lines, in order
    std::vector<std::vector<double>> Primitives;  //!< kind, then 10 numbers
    std::string XTVersions;
  };

  Expectation readExpectation(const std::string& thePath)
  {
    Expectation anExpect;
    std::istringstream aLines(JtTest::ReadFile(thePath));
    std::string aLine, aMesh;
    while (std::getline(aLines, aLine))
    {
      std::istringstream aWords(aLine);
      std::string aKind, aName;
      aWords >> aKind;
      if (aKind == "node")
        anExpect.Nodes.push_back(aLine.substr(5));
      else if (aKind == "translation")
      {
        aWords >> aName;
        std::array<double, 3>& aMove = anExpect.Translations[aName];
        aWords >> aMove[0] >> aMove[1] >> aMove[2];
      }
      else if (aKind == "property")
      {
        std::string aKey, aValue;
        aWords >> aName >> aKey >> aValue;
        anExpect.Properties[aName] = {aKey, aValue};
      }
      else if (aKind == "mesh")
      {
        int aCount = 0;
        aWords >> aMesh >> aCount >> anExpect.Tolerances[aMesh];
        anExpect.Meshes[aMesh].clear();
      }
      else if (aKind.rfind("pmi", 0) == 0)
        anExpect.PMI.push_back(aLine);
      else if (aKind == "primitive")
      {
        std::vector<double> aValues(11);
        for (double& aValue : aValues)
          aWords >> aValue;
        anExpect.Primitives.push_back(aValues);
      }
      else if (aKind == "xtbrep")
        aWords >> anExpect.XTVersions;
      else if (aKind == "tri")
      {
        Triangle aTriangle;
        for (double& aValue : aTriangle)
          aWords >> aValue;
        anExpect.Meshes[aMesh].push_back(aTriangle);
      }
    }
    return anExpect;
  }

  const char* kindOf(const JtData_Object* theObject)
  {
    if (dynamic_cast<const JtNode_Partition*>(theObject) != nullptr)
      return "partition";
    if (dynamic_cast<const JtNode_Part*>(theObject) != nullptr)
      return "part";
    if (dynamic_cast<const JtNode_RangeLOD*>(theObject) != nullptr)
      return "rangelod";
    if (dynamic_cast<const JtNode_Instance*>(theObject) != nullptr)
      return "instance";
    if (dynamic_cast<const JtNode_Shape_Base*>(theObject) != nullptr)
      return "shape";
    return "group";
  }

  //! The graph as the expectation lists it, shared nodes once.
  void listNodes(const quorvane::handle<JtData_Object>& theObject, int theDepth, std::set<const JtData_Object*>& theSeen,
                 std::vector<std::string>& theLines, std::map<std::string, const JtNode_Base*>& theByName)
  {
    const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject.get());
    if (aNode == nullptr || !theSeen.insert(aNode).second)
      return;
    const JtNode_Partition* aPartition = dynamic_cast<const JtNode_Partition*>(aNode);
    const std::string aName = aPartition != nullptr ? aPartition->FileName().ToCString() : aNode->Name().ToCString();
    theLines.push_back(std::to_string(theDepth) + " " + kindOf(aNode) + " " + aName);
    theByName[aName] = aNode;
    if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(aNode))
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        listNodes(aChild, theDepth + 1, theSeen, theLines, theByName);
    if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(aNode))
      listNodes(anInstance->Object(), theDepth + 1, theSeen, theLines, theByName);
  }

  //! The PMI element as the expectation lists it: version and entity
  //! count, the user labels by group, strings, properties, fonts.
  std::vector<std::string> pmiLines(const JtElement_MetaData_PMIManager& thePMI)
  {
    const JtElement_MetaData_PMIManager::PMIEntities& e = thePMI.Entities();
    std::vector<std::string> aLines;
    const int anEntities = e.Dimensions.Count() + e.Notes.Count() + e.CoordSystems.Count()
                           + thePMI.ModelViews().Count() + thePMI.GenericEntities().Count();
    aLines.push_back("pmi " + std::to_string(thePMI.PMIVersion()) + " " + std::to_string(anEntities));
    for (const auto& aDimension : e.Dimensions)
      aLines.push_back("pmi_label dimension " + std::to_string(aDimension.Base.UserLabel));
    for (const auto& aNote : e.Notes)
      aLines.push_back("pmi_label note " + std::to_string(aNote.Base.UserLabel));
    for (const auto& aText : thePMI.StringTable())
      aLines.push_back(std::string("pmi_string ") + aText.ToCString());
    for (const auto& aGeneric : thePMI.GenericEntities())
    {
      aLines.push_back("pmi_label generic " + std::to_string(aGeneric.Base.UserLabel));
      for (const auto& aProperty : aGeneric.Properties)
        aLines.push_back(std::string("pmi_property ") + aProperty.Key.ToCString() + " " + aProperty.Value.ToCString());
    }
    for (const auto& aFont : thePMI.Fonts())
      aLines.push_back(std::string("pmi_font ") + TCollection_AsciiString(aFont.Name).ToCString());
    return aLines;
  }

  //! Every expected triangle has a read one with the same corners in the
  //! same cyclic order, within the tolerance; and the counts agree.
  void compareMesh(const JtElement_ShapeLOD_Vertex& theLod, const std::vector<Triangle>& theExpected, double theScale,
                   double theTolerance)
  {
    ASSERT_EQ(theLod.Indices().Count(), 3 * int(theExpected.size()));
    ASSERT_EQ(theLod.Normals().Count(), theLod.Coords().Count());
    std::vector<bool> isUsed(theExpected.size(), false);
    for (int t = 0; t < theLod.Indices().Count(); t += 3)
    {
      bool isFound = false;
      for (size_t e = 0; e < theExpected.size() && !isFound; ++e)
      {
        for (int aShift = 0; aShift < 3 && !isFound && !isUsed[e]; ++aShift)
        {
          bool isSame = true;
          for (int c = 0; c < 3 && isSame; ++c)
          {
            const JtData_Tuple<float, 3>& aPoint = theLod.Coords()[theLod.Indices()[t + (c + aShift) % 3]];
            for (int k = 0; k < 3; ++k)
              isSame = isSame && std::abs(aPoint[k] - theExpected[e][3 * c + k] * theScale) <= theTolerance * theScale;
          }
          if (isSame)
            isFound = isUsed[e] = true;
        }
      }
      EXPECT_TRUE(isFound) << "triangle " << t / 3;
    }
  }

  class JtGeneratedFile : public testing::TestWithParam<const char*>
  {
  };

  //! A folder of this test's own: the cases run side by side.
  std::string generatedDir(const std::string& theCase)
  {
    return JtTest::RunTool("make_jt.py", "generated_files_" + theCase);
  }
}

TEST_P(JtGeneratedFile, SceneComesBack)
{
  const std::string aDir = generatedDir(GetParam());
  ASSERT_FALSE(aDir.empty());
  const std::string aPath = aDir + "/" + GetParam();
  const quorvane::handle<JtData_Model> aModel = new JtData_Model(aPath.c_str(), nullptr);
  aModel->SetSystemLengthUnit(JtData_LengthUnit_Meters);
  const quorvane::handle<JtNode_Partition> aRoot = aModel->Init(nullptr, nullptr, true);
  ASSERT_FALSE(aRoot.IsNull());
  EXPECT_DOUBLE_EQ(aModel->LengthScale(), 0.001);

  std::ostringstream aSummary;
  JtData_Summary::Print(aModel, aRoot, aSummary);
  const std::string aJudged = JtTest::RunTool("jt_check.py", std::string("generated_") + GetParam(), "'" + aPath + "'");
  ASSERT_FALSE(aJudged.empty());
  EXPECT_EQ(aSummary.str(), JtTest::ReadFile(aJudged + "/summary.txt"));

  const Expectation anExpect = readExpectation(aPath.substr(0, aPath.size() - 3) + ".expect");
  std::set<const JtData_Object*> aSeen;
  std::vector<std::string> aNodes;
  std::map<std::string, const JtNode_Base*> aByName;
  listNodes(aRoot, 0, aSeen, aNodes, aByName);
  EXPECT_EQ(aNodes, anExpect.Nodes);

  for (const auto& aMove : anExpect.Translations)
  {
    ASSERT_EQ(aByName.count(aMove.first), 1u) << aMove.first;
    const JtNode_Base* aNode = aByName[aMove.first];
    ASSERT_EQ(aNode->Attributes().Count(), 1);
    const JtAttribute_GeometricTransform* aTransform =
      dynamic_cast<const JtAttribute_GeometricTransform*>(aNode->Attributes()[0].get());
    ASSERT_NE(aTransform, nullptr);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(aTransform->Matrix()[12 + k], aMove.second[size_t(k)] * 0.001, 1e-12);
  }
  for (const auto& aProperty : anExpect.Properties)
  {
    ASSERT_EQ(aByName.count(aProperty.first), 1u);
    bool isFound = false;
    for (const JtProperty_NamedProperty& aPair : aByName[aProperty.first]->NamedProperties())
    {
      const JtProperty_String* aKey = dynamic_cast<const JtProperty_String*>(aPair.Key.get());
      const JtProperty_String* aValue = dynamic_cast<const JtProperty_String*>(aPair.Value.get());
      isFound = isFound
                || (aKey != nullptr && aValue != nullptr && aKey->Value().IsEqual(aProperty.second.first.c_str())
                    && aValue->Value().IsEqual(aProperty.second.second.c_str()));
    }
    EXPECT_TRUE(isFound) << aProperty.first;
  }
  for (const auto& aMesh : anExpect.Meshes)
  {
    ASSERT_EQ(aByName.count(aMesh.first), 1u) << aMesh.first;
    const std::vector<quorvane::handle<JtProperty_LateLoaded>>& aLateLoads = *aByName[aMesh.first]->LateLoads();
    ASSERT_EQ(aLateLoads.size(), 1u);
    ASSERT_TRUE(aLateLoads[0]->Load(nullptr, nullptr, nullptr));
    const JtElement_ShapeLOD_Vertex* aLod = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aLateLoads[0]->Payload().get());
    ASSERT_NE(aLod, nullptr);
    compareMesh(*aLod, aMesh.second, 0.001, anExpect.Tolerances.at(aMesh.first));
  }

  // The part's PMI, primitive-set and XT B-rep elements: records as written,
  // lengths in metres.
  ASSERT_EQ(aByName.count("Wheel"), 1u);
  const JtData_Object* aPMI = nullptr;
  const JtElement_Shape_PrimitiveSet* aSet = nullptr;
  const JtElement_XTBRep* aBRep = nullptr;
  for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *aByName["Wheel"]->LateLoads())
  {
    ASSERT_TRUE(aLate->Load(nullptr, nullptr, nullptr));
    const JtData_Object* aPayload = aLate->Payload().get();
    aPMI = dynamic_cast<const JtElement_MetaData_PMIManager*>(aPayload) != nullptr ? aPayload : aPMI;
    aSet = aSet != nullptr ? aSet : dynamic_cast<const JtElement_Shape_PrimitiveSet*>(aPayload);
    aBRep = aBRep != nullptr ? aBRep : dynamic_cast<const JtElement_XTBRep*>(aPayload);
  }
  ASSERT_NE(aPMI, nullptr);
  EXPECT_EQ(pmiLines(*static_cast<const JtElement_MetaData_PMIManager*>(aPMI)), anExpect.PMI);
  ASSERT_NE(aSet, nullptr);
  ASSERT_EQ(aSet->PrimitiveTypes().Count(), int(anExpect.Primitives.size()));
  for (int i = 0; i < aSet->PrimitiveTypes().Count(); ++i)
  {
    const std::vector<double>& aWritten = anExpect.Primitives[size_t(i)];
    EXPECT_EQ(aSet->PrimitiveTypes()[i], int(aWritten[0]));
    // 16-bit plain records and lossless ones carry the floats as written.
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_FLOAT_EQ(aSet->Params1(i)[k], float(aWritten[size_t(1 + k)] * 0.001));
      EXPECT_FLOAT_EQ(aSet->Params2(i)[k], float(aWritten[size_t(4 + k)] * 0.001));
    }
    for (int k = 0; k < 4; ++k)
      EXPECT_FLOAT_EQ(aSet->Params3(i)[k], float(aWritten[size_t(7 + k)] * (aWritten[0] == 1 ? 0.001 : 1.0)));
  }
  ASSERT_NE(aBRep, nullptr);
  EXPECT_EQ(std::to_string(aBRep->Versions()[0]) + "." + std::to_string(aBRep->Versions()[1]) + "."
              + std::to_string(aBRep->Versions()[2]),
            anExpect.XTVersions);

  // The partition file beside the main one.
  const quorvane::handle<JtNode_Partition> aNested =
    quorvane::handle<JtNode_Partition>::DownCast(aRoot->Children()[aRoot->Children().Count() - 1]);
  ASSERT_FALSE(aNested.IsNull());
  ASSERT_TRUE(aNested->Load(nullptr, nullptr));
  ASSERT_EQ(aNested->Children().Count(), 1);
  const JtNode_Part* aSubPart = dynamic_cast<const JtNode_Part*>(aNested->Children()[0].get());
  ASSERT_NE(aSubPart, nullptr);
  EXPECT_EQ(aSubPart->Name(), TCollection_AsciiString("SubPart"));
}

INSTANTIATE_TEST_SUITE_P(Files, JtGeneratedFile,
                         testing::Values("scene9le.jt", "scene9be.jt", "scene10le.jt", "scene10be.jt"),
                         [](const testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           return aName.substr(0, aName.size() - 3);
                         });
