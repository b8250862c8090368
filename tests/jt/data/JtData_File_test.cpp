// Reading whole JT files: the sample file against an independent judge and
// against its own stored facts.
#include "JtTestTools.h"
#include "../../fuzz/Fuzz_Jt.hxx"

#include <JtAttribute_Base.h>
#include <JtData_Summary.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <functional>
#include <set>

namespace
{
  const std::string THE_CONROD = std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt";

  //! Every object below theObject once, depth first in child order.
  void visit(const quorvane::handle<JtData_Object>& theObject, const std::function<void(const JtData_Object*)>& theVisit,
             std::set<const JtData_Object*>& theSeen)
  {
    if (theObject.IsNull() || !theSeen.insert(theObject.get()).second)
      return;
    theVisit(theObject.get());
    if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(theObject.get()))
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        visit(aChild, theVisit, theSeen);
    if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(theObject.get()))
      visit(anInstance->Object(), theVisit, theSeen);
  }

  void visit(const quorvane::handle<JtData_Object>& theObject, const std::function<void(const JtData_Object*)>& theVisit)
  {
    std::set<const JtData_Object*> aSeen;
    visit(theObject, theVisit, aSeen);
  }

  struct ReadFile
  {
    explicit ReadFile(const std::string& thePath, JtData_LengthUnit theUnit = JtData_LengthUnit_None)
    : Model(new JtData_Model(thePath.c_str(), nullptr))
    {
      Model->SetSystemLengthUnit(theUnit);
      Root = Model->Init(nullptr, nullptr, true);
    }
    quorvane::handle<JtData_Model> Model;
    quorvane::handle<JtNode_Partition> Root;
  };

  std::string readerSummary(const ReadFile& theFile)
  {
    std::ostringstream aText;
    JtData_Summary::Print(theFile.Model, theFile.Root, aText);
    return aText.str();
  }

  std::string judgeSummary(const std::string& thePath, const std::string& theName)
  {
    const std::string aDir = JtTest::RunTool("jt_check.py", theName, "'" + thePath + "'");
    return aDir.empty() ? std::string("jt_check failed") : JtTest::ReadFile(aDir + "/summary.txt");
  }
}

TEST(JtFileRead, SampleSummaryEqualsTheJudges)
{
  const ReadFile aFile(THE_CONROD);
  ASSERT_FALSE(aFile.Root.IsNull());
  const std::string aJudge = judgeSummary(THE_CONROD, "conrod");
  EXPECT_EQ(readerSummary(aFile), aJudge);
  // The judge's facts are those of the file: a sanity look at two of them.
  EXPECT_NE(aJudge.find("header 8.0 LE\n"), std::string::npos);
  EXPECT_NE(aJudge.find("late 17 found 17\n"), std::string::npos);
}

TEST(JtFileRead, SampleNamesUnitsAndPlacement)
{
  JtTest::MessageCatcher aMessages;
  const ReadFile aFile(THE_CONROD, JtData_LengthUnit_Meters);
  ASSERT_FALSE(aFile.Root.IsNull());
  EXPECT_EQ(aFile.Root->Name(), TCollection_AsciiString("conrod.asm"));
  // The file names millimetres first, then inches: millimetres rule.
  EXPECT_DOUBLE_EQ(aFile.Model->LengthScale(), 0.001);
  const std::string aMixed = "Warning! Mixed length units 'millimeters', 'inches'\nwithin " + THE_CONROD + ".";
  EXPECT_NE(std::find(aMessages.Texts().begin(), aMessages.Texts().end(), aMixed), aMessages.Texts().end());

  // rod-assy4's stored translation, in millimetres, lands in metres.
  int aFound = 0;
  visit(aFile.Root, [&](const JtData_Object* theObject) {
    const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theObject);
    if (aNode == nullptr || !aNode->Name().IsEqual("rod-assy4.asm"))
      return;
    ++aFound;
    ASSERT_EQ(aNode->Attributes().Count(), 1);
    const JtAttribute_GeometricTransform* aTransform =
      dynamic_cast<const JtAttribute_GeometricTransform*>(aNode->Attributes()[0].get());
    ASSERT_NE(aTransform, nullptr);
    EXPECT_NEAR(aTransform->Matrix()[12], -0.0318824, 1e-7);
    EXPECT_NEAR(aTransform->Matrix()[13], 0.28685, 1e-7);
    EXPECT_NEAR(aTransform->Matrix()[14], 0.0572242, 1e-7);
    gp_Trsf aTrsf;
    EXPECT_TRUE(aTransform->GetTrsf(aTrsf));
    EXPECT_NEAR(aTrsf.TranslationPart().Y(), 0.28685, 1e-7);
  });
  EXPECT_EQ(aFound, 1);
}

TEST(JtFileRead, SampleMeshesMatchTheirShapeNodes)
{
  const ReadFile aFile(THE_CONROD);
  ASSERT_FALSE(aFile.Root.IsNull());
  int aShapes = 0;
  visit(aFile.Root, [&](const JtData_Object* theObject) {
    const JtNode_Shape_TriStripSet* aShape = dynamic_cast<const JtNode_Shape_TriStripSet*>(theObject);
    if (aShape == nullptr)
      return;
    ++aShapes;
    ASSERT_EQ(aShape->LateLoads()->size(), 1u);
    const quorvane::handle<JtProperty_LateLoaded>& aLate = aShape->LateLoads()->front();
    ASSERT_TRUE(aLate->Load(nullptr, nullptr, nullptr));
    const JtElement_ShapeLOD_TriStripSet* aLod =
      dynamic_cast<const JtElement_ShapeLOD_TriStripSet*>(aLate->Payload().get());
    ASSERT_NE(aLod, nullptr);
    const JtData_ElementData& aStored = aShape->ElementData();
    EXPECT_EQ(aLod->Indices().Count() / 3, aStored.PolygonCount[1]);
    EXPECT_EQ(aLod->Normals().Count(), aLod->Coords().Count());
    // Coordinates come from 9-bit codes over the stored box: within a step.
    float aBox[6] = {1e30f, 1e30f, 1e30f, -1e30f, -1e30f, -1e30f};
    for (const JtData_Tuple<float, 3>& aPoint : aLod->Coords())
      for (int k = 0; k < 3; ++k)
      {
        aBox[k] = std::min(aBox[k], aPoint[k]);
        aBox[k + 3] = std::max(aBox[k + 3], aPoint[k]);
      }
    for (int k = 0; k < 3; ++k)
    {
      const float aStep = (aStored.Box[k + 3] - aStored.Box[k]) / 512.0f;
      EXPECT_NEAR(aBox[k], aStored.Box[k], aStep + 1e-6f);
      EXPECT_NEAR(aBox[k + 3], aStored.Box[k + 3], aStep + 1e-6f);
    }
    double anArea = 0.0;
    const JtData_Array<int, int>& anIndices = aLod->Indices();
    for (int t = 0; t + 2 < anIndices.Count(); t += 3)
    {
      const float* a = aLod->Coords()[anIndices[t]].Values;
      const float* b = aLod->Coords()[anIndices[t + 1]].Values;
      const float* c = aLod->Coords()[anIndices[t + 2]].Values;
      const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
      const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
      anArea += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    EXPECT_NEAR(anArea, aStored.Area, 0.02 * aStored.Area);
  });
  EXPECT_EQ(aShapes, 9);
}

namespace
{
  //! A PMI manager element that notes whether its body ended exactly at
  //! the element's end.
  class PMIProbe : public JtElement_MetaData_PMIManager
  {
  public:
    bool Read(JtData_Reader& theReader) override
    {
      const bool isRead = JtElement_MetaData_PMIManager::Read(theReader);
      IsAtEnd = theReader.GetPosition() == theReader.Limit();
      return isRead;
    }
    bool IsAtEnd = false;
  };

  class PMIProbeReader : public JtData_Model::FirstObjectReader
  {
  protected:
    quorvane::handle<JtData_Object> createObject(const Jt_GUID& theGuid) override
    {
      if (theGuid == JtElement_MetaData_PMIManager::getStaticClassInfo()->TypeGUID())
        return new PMIProbe();
      return FirstObjectReader::createObject(theGuid);
    }
  };
}

// The sample's PMI segments each hold one PMI manager element of PMI
// version 5 with every group empty, read to its last byte.
TEST(JtFileRead, SamplePMIElementsReadToTheirEnd)
{
  const ReadFile aFile(THE_CONROD);
  ASSERT_FALSE(aFile.Root.IsNull());
  int aSegments = 0;
  for (JtData_Model::TOC::Iterator anIt(aFile.Model->Contents()); anIt.More(); anIt.Next())
  {
    if ((anIt.Value().Attributes >> 24) != 3)
      continue;
    ++aSegments;
    PMIProbeReader aReader;
    ASSERT_TRUE(aFile.Model->ReadSegment(anIt.Value().Offset, aReader, nullptr, nullptr));
    const PMIProbe* aProbe = dynamic_cast<const PMIProbe*>(aReader.Object().get());
    ASSERT_NE(aProbe, nullptr);
    EXPECT_TRUE(aProbe->IsAtEnd);
    EXPECT_EQ(aProbe->PMIVersion(), 5);
    const JtElement_MetaData_PMIManager::PMIEntities& e = aProbe->Entities();
    const int aRecords = e.Dimensions.Count() + e.Notes.Count() + e.DatumFeatureSymbols.Count()
                         + e.DatumTargets.Count() + e.FeatureControlFrames.Count() + e.LineWelds.Count()
                         + e.SpotWelds.Count() + e.SurfaceFinishes.Count() + e.MeasurePoints.Count()
                         + e.Locators.Count() + e.ReferenceGeometry.Count() + e.DesignGroups.Count()
                         + e.CoordSystems.Count() + aProbe->UserAttributes().Count() + aProbe->StringTable().Count();
    EXPECT_EQ(aRecords, 0);
  }
  EXPECT_EQ(aSegments, 8);
}

// The generated seeds of the file fuzzer, PMI and XT segments compressed or
// stored as they stand: the reader's summary is the judge's.
TEST(JtFuzzCorpus, GeneratedSeedsSummariseAsTheJudgeSays)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/jt_file"))
  {
    const std::string aName = anEntry.path().filename().string();
    if (aName.rfind("seed_scene", 0) != 0)
      continue;
    ++aCount;
    const ReadFile aFile(anEntry.path().string());
    ASSERT_FALSE(aFile.Root.IsNull()) << aName;
    const std::string aSummary = readerSummary(aFile);
    EXPECT_EQ(aSummary, judgeSummary(anEntry.path().string(), "seed_" + aName)) << aName;
    EXPECT_NE(aSummary.find("\nxtbrep "), std::string::npos) << aName;
  }
  EXPECT_EQ(aCount, 4);
}

TEST(JtFuzzCorpus, FilesReadOrAreRefused)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/jt_file"))
  {
    const std::string aBytes = JtTest::ReadFile(anEntry.path().string());
    Fuzz_Jt::ReadFile(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size());
    ++aCount;
  }
  EXPECT_GT(aCount, 0);
}
