// Writing JT 8.1 files: the sample file read, written and read again, the
// layout of small trees, nested partition files and failed stores.
#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtData_Inflate.h>
#include <JtData_Summary.h>
#include <JtDecode_Int32CDP.h>
#include <JtElement_Base.h>
#include <JtElement_MetaData_PMIManager.h>
#include <JtElement_MetaData_PropertyProxy.h>
#include <JtNode_Base.h>

#include <gtest/gtest.h>


#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

namespace
{
  const std::string THE_CONROD = std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt";

  std::string freshDir(const std::string& theName)
  {
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_JT_TEST_OUT) / "written" / theName;
    std::filesystem::remove_all(aDir);
    std::filesystem::create_directories(aDir);
    return aDir.string();
  }

  std::vector<std::string> filesIn(const std::string& theDir)
  {
    std::vector<std::string> aNames;
    for (const auto& anEntry : std::filesystem::directory_iterator(theDir))
      aNames.push_back(anEntry.path().filename().string());
    std::sort(aNames.begin(), aNames.end());
    return aNames;
  }

  quorvane::handle<JtNode_Partition> readWhole(const std::string& thePath, quorvane::handle<JtData_Model>& theModel)
  {
    theModel = new JtData_Model(thePath.c_str(), nullptr);
    return theModel->Init(nullptr, nullptr, true);
  }

  //! Loads every late-loaded property below theObject.
  void loadAll(const quorvane::handle<JtData_Object>& theObject, std::set<const JtData_Object*>& theSeen)
  {
    if (theObject.IsNull() || !theSeen.insert(theObject.get()).second)
      return;
    for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *theObject->LateLoads())
      aLate->Load(nullptr, nullptr, nullptr);
    if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(theObject.get()))
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        loadAll(aChild, theSeen);
    if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(theObject.get()))
      loadAll(anInstance->Object(), theSeen);
  }

  //! Largest angle between two normals one 3-bit Deering code apart.
  double deeringStep(int theBits)
  {
    const double aPsiMax = 0.615479709;
    const double d = double(1 << (13 - theBits)) / 8192.0;
    return std::asin(std::tan(aPsiMax)) - std::asin(std::tan(aPsiMax * (1.0 - d))) + aPsiMax * d;
  }

  //! Compares two read trees side by side.
  class TreeComparer
  {
  public:
    void Compare(const quorvane::handle<JtData_Object>& theA, const quorvane::handle<JtData_Object>& theB)
    {
      ASSERT_EQ(theA.IsNull(), theB.IsNull());
      if (theA.IsNull())
        return;
      const auto aMapped = myMap.find(theA.get());
      if (aMapped != myMap.end())
      {
        EXPECT_EQ(aMapped->second, theB.get()) << "a shared node is shared again";
        return;
      }
      myMap[theA.get()] = theB.get();
      ASSERT_EQ(theA->DynamicType(), theB->DynamicType());
      if (const JtNode_Base* aNode = dynamic_cast<const JtNode_Base*>(theA.get()))
        compareNode(*aNode, static_cast<const JtNode_Base&>(*theB));
      if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(theA.get()))
      {
        const JtNode_Group& aOther = static_cast<const JtNode_Group&>(*theB);
        ASSERT_EQ(aGroup->Children().Count(), aOther.Children().Count());
        for (int i = 0; i < aGroup->Children().Count(); ++i)
          Compare(aGroup->Children()[i], aOther.Children()[i]);
      }
      if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(theA.get()))
        Compare(anInstance->Object(), static_cast<const JtNode_Instance&>(*theB).Object());
    }

    int Lods = 0;

  private:
    void compareNode(const JtNode_Base& theA, const JtNode_Base& theB)
    {
      EXPECT_EQ(theA.Name(), theB.Name());
      EXPECT_EQ(theA.NamedProperties().size(), theB.NamedProperties().size());
      ASSERT_EQ(theA.Attributes().Count(), theB.Attributes().Count());
      for (int i = 0; i < theA.Attributes().Count(); ++i)
        compareAttribute(theA.Attributes()[i], theB.Attributes()[i]);
      std::vector<const JtElement_ShapeLOD_Vertex*> aLodsA, aLodsB;
      for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *theA.LateLoads())
        if (const JtElement_ShapeLOD_Vertex* aLod = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aLate->Payload().get()))
          aLodsA.push_back(aLod);
      for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *theB.LateLoads())
      {
        ASSERT_TRUE(aLate->Load(nullptr, nullptr, nullptr));
        if (const JtElement_ShapeLOD_Vertex* aLod = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aLate->Payload().get()))
          aLodsB.push_back(aLod);
      }
      ASSERT_EQ(aLodsA.size(), aLodsB.size());
      for (size_t i = 0; i < aLodsA.size(); ++i)
        compareLod(*aLodsA[i], *aLodsB[i]);
    }

    void compareAttribute(const quorvane::handle<JtData_Object>& theA, const quorvane::handle<JtData_Object>& theB)
    {
      ASSERT_EQ(theA->DynamicType(), theB->DynamicType());
      if (const JtAttribute_GeometricTransform* aT = dynamic_cast<const JtAttribute_GeometricTransform*>(theA.get()))
      {
        const double* aMB = static_cast<const JtAttribute_GeometricTransform&>(*theB).Matrix();
        for (int i = 0; i < 16; ++i)
          EXPECT_NEAR(aT->Matrix()[i], aMB[i], 1e-6 * std::max(1.0, std::abs(aT->Matrix()[i])));
      }
      if (const JtAttribute_Material* aM = dynamic_cast<const JtAttribute_Material*>(theA.get()))
        EXPECT_TRUE(aM->IsEqual(static_cast<const JtAttribute_Material&>(*theB)));
    }

    void compareLod(const JtElement_ShapeLOD_Vertex& theA, const JtElement_ShapeLOD_Vertex& theB)
    {
      ++Lods;
      ASSERT_EQ(theA.Indices().Count(), theB.Indices().Count());
      for (int i = 0; i < theA.Indices().Count(); ++i)
        ASSERT_EQ(theA.Indices()[i], theB.Indices()[i]) << "index " << i;
      ASSERT_EQ(theA.Coords().Count(), theB.Coords().Count());
      ASSERT_EQ(theA.Normals().Count(), theB.Normals().Count());
      for (int k = 0; k < 3; ++k)
      {
        float aMin = 1e30f, aMax = -1e30f;
        for (const JtData_Tuple<float, 3>& aPoint : theA.Coords())
        {
          aMin = std::min(aMin, aPoint[k]);
          aMax = std::max(aMax, aPoint[k]);
        }
        const double aStep = (double(aMax) - aMin) / 65535.0;
        for (int v = 0; v < theA.Coords().Count(); ++v)
          ASSERT_LE(std::abs(double(theA.Coords()[v][k]) - theB.Coords()[v][k]), 1.5 * aStep + 1e-6 * std::abs(aMax));
      }
      const double aLimit = deeringStep(3);
      for (int v = 0; v < theA.Normals().Count(); ++v)
      {
        const float* a = theA.Normals()[v].Values;
        const float* b = theB.Normals()[v].Values;
        const double aDot = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2])
                            / std::sqrt((a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) * (b[0] * b[0] + b[1] * b[1] + b[2] * b[2]));
        ASSERT_LE(std::acos(std::min(1.0, aDot)), aLimit + 1e-6) << "normal " << v;
      }
    }

    std::map<const JtData_Object*, const JtData_Object*> myMap;
  };
}

TEST(JtFileWrite, SampleReadWrittenAndReadAgain)
{
  quorvane::handle<JtData_Model> aSource;
  const quorvane::handle<JtNode_Partition> aRoot = readWhole(THE_CONROD, aSource);
  ASSERT_FALSE(aRoot.IsNull());
  std::set<const JtData_Object*> aSeen;
  loadAll(aRoot, aSeen);

  const std::string aPath = freshDir("conrod") + "/conrod81.jt";
  const quorvane::handle<JtData_Model> aTarget = new JtData_Model(aPath.c_str(), nullptr);
  ASSERT_TRUE(JtData_Model::Store(aTarget, aRoot, nullptr));

  quorvane::handle<JtData_Model> aBack;
  const quorvane::handle<JtNode_Partition> aRootBack = readWhole(aPath, aBack);
  ASSERT_FALSE(aRootBack.IsNull());
  EXPECT_EQ(aBack->MajorVersion(), 8);
  EXPECT_EQ(aBack->MinorVersion(), 1);
  // The scene graph and the nine shape LOD segments; PMI is left out.
  EXPECT_EQ(aBack->Contents().Extent(), 10);
  TreeComparer aComparer;
  aComparer.Compare(aRoot, aRootBack);
  int aLodSegments = 0;
  for (JtData_Model::TOC::Iterator anIt(aSource->Contents()); anIt.More(); anIt.Next())
    aLodSegments += (anIt.Value().Attributes >> 24) == 7 ? 1 : 0;
  EXPECT_EQ(aComparer.Lods, aLodSegments);

  std::ostringstream aSummary;
  JtData_Summary::Print(aBack, aRootBack, aSummary);
  const std::string aDir = JtTest::RunTool("jt_check.py", "conrod81", "'" + aPath + "'");
  ASSERT_FALSE(aDir.empty());
  EXPECT_EQ(aSummary.str(), JtTest::ReadFile(aDir + "/summary.txt"));
}

namespace
{
  //! The decompressed data of the segment at theOffset of a file's bytes.
  std::string segmentData(const std::string& theFile, uint32_t theOffset)
  {
    const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
    JtTest::MemoryReader aRead(theFile, aModel);
    aRead.Reader.SetPosition(theOffset + 16);
    int aType = 0, aLength = 0, aFlag = 0, aCompressed = 0;
    unsigned char anAlgorithm = 0;
    EXPECT_TRUE(aRead.Reader.ReadValue(aType) && aRead.Reader.ReadValue(aLength));
    if (aType != 1)
      return theFile.substr(theOffset + 24, size_t(aLength) - 24);
    EXPECT_TRUE(aRead.Reader.ReadValue(aFlag) && aRead.Reader.ReadValue(aCompressed)
                && aRead.Reader.ReadValue(anAlgorithm));
    JtData_Inflate anInflate(aRead.Reader, aCompressed - 1);
    std::string aData;
    char aByte = 0;
    while (anInflate.ReadBytes(&aByte, 1))
      aData.push_back(aByte);
    return aData;
  }

  uint32_t u32At(const std::string& theBytes, size_t theAt)
  {
    uint32_t aValue = 0;
    std::memcpy(&aValue, theBytes.data() + theAt, 4);
    return aValue;
  }

  //! The LSG of a written file as (element GUID byte 0, id) per element and
  //! the property table as integers.
  struct LsgLayout
  {
    std::vector<int> GraphIds, AtomIds;
    std::vector<std::string> AtomTexts;
    std::vector<int> Table;
  };

  //! The scene-graph segment's offset: the TOC entry of the header's GUID.
  uint32_t lsgOffset(const std::string& theFile)
  {
    const uint32_t aTOC = u32At(theFile, 85);
    const uint32_t aCount = u32At(theFile, aTOC);
    for (uint32_t i = 0; i < aCount; ++i)
    {
      const size_t anEntry = aTOC + 4 + 28 * i;
      if (theFile.compare(anEntry, 16, theFile, 89, 16) == 0)
        return u32At(theFile, anEntry + 16);
    }
    return 0;
  }

  LsgLayout lsgLayout(const std::string& theFile)
  {
    LsgLayout aLayout;
    const std::string aData = segmentData(theFile, lsgOffset(theFile));
    size_t aPos = 0;
    for (int aList = 0; aList < 2; ++aList)
    {
      for (;;)
      {
        const uint32_t aLength = u32At(aData, aPos);
        const size_t anEnd = aPos + 4 + aLength;
        if (aData.compare(aPos + 4, 16, std::string(16, '\xFF')) == 0)
        {
          aPos = anEnd;
          break;
        }
        const int anId = int(u32At(aData, aPos + 21));
        (aList == 0 ? aLayout.GraphIds : aLayout.AtomIds).push_back(anId);
        if (aList == 1)
        {
          // String atom of JT 8: state flags, count, UTF-16 characters.
          const uint32_t aCount = u32At(aData, aPos + 29);
          std::string aText;
          for (uint32_t c = 0; c < aCount; ++c)
            aText.push_back(aData[aPos + 33 + 2 * c]);
          aLayout.AtomTexts.push_back(aText);
        }
        aPos = anEnd;
      }
    }
    const uint32_t anEntries = u32At(aData, aPos + 2);
    aPos += 6;
    const auto next = [&]() {
      const int aValue = int(u32At(aData, aPos));
      aPos += 4;
      aLayout.Table.push_back(aValue);
      return aValue;
    };
    for (uint32_t e = 0; e < anEntries; ++e)
    {
      next();
      while (next() != 0)
        next();
    }
    return aLayout;
  }

  quorvane::handle<JtNode_Part> part(const char* theName)
  {
    quorvane::handle<JtNode_Part> aPart = new JtNode_Part();
    aPart->BindName(theName);
    return aPart;
  }
}

TEST(JtFileWrite, OnePartTreeLayout)
{
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  aRoot->AddChild(part("Body"));
  const std::string aPath = freshDir("body") + "/body.jt";
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model(aPath.c_str(), nullptr), aRoot, nullptr));
  const std::string aFile = JtTest::ReadFile(aPath);
  ASSERT_GT(aFile.size(), 120u);
  EXPECT_EQ(aFile.substr(0, 29), "Version 8.1 Velk JT Converter");
  EXPECT_EQ(aFile.substr(29, 47), std::string(47, ' '));
  EXPECT_EQ(aFile.substr(76, 4), "\n\r\n ");
  // The TOC ends the file: one entry of 28 bytes after its count.
  EXPECT_EQ(u32At(aFile, 85), aFile.size() - 4 - 28 * u32At(aFile, u32At(aFile, 85)));
  const LsgLayout aLayout = lsgLayout(aFile);
  EXPECT_EQ(aLayout.GraphIds, (std::vector<int>{1, 2}));
  EXPECT_EQ(aLayout.AtomIds, (std::vector<int>{4, 3}));
  EXPECT_EQ(aLayout.AtomTexts, (std::vector<std::string>{"Body", "JT_PROP_NAME"}));
  EXPECT_EQ(aLayout.Table, (std::vector<int>{2, 3, 4, 0}));
}

// Elements the writer cannot write whole (PMI, exact geometry, property
// proxies) are left out with their late-loaded property: the stored file has
// the segments of the same part without them and reads back whole.
TEST(JtFileWrite, ElementsWithoutAWritingAreLeftOut)
{
  const std::pair<const char*, quorvane::handle<JtData_Object>> THE_ROWS[] = {
    { "pmi", new JtElement_MetaData_PMIManager() },
    { "xt", new JtElement_XTBRep() },
    { "proxy", new JtElement_MetaData_PropertyProxy() },
  };
  const auto tocCount = [](const std::string& theFile) { return u32At(theFile, u32At(theFile, 85)); };
  quorvane::handle<JtNode_Partition> aPlain = new JtNode_Partition();
  aPlain->AddChild(part("Body"));
  const std::string aPlainPath = freshDir("left_out_plain") + "/body.jt";
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model(aPlainPath.c_str(), nullptr), aPlain, nullptr));
  const uint32_t aPlainCount = tocCount(JtTest::ReadFile(aPlainPath));
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.first);
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
    aLate->SetPayload(aRow.second);
    quorvane::handle<JtNode_Part> aPart = part("Body");
    aPart->AddLateLoaded(aLate);
    quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
    aRoot->AddChild(aPart);
    const std::string aPath = freshDir(std::string("left_out_") + aRow.first) + "/body.jt";
    ASSERT_TRUE(JtData_Model::Store(new JtData_Model(aPath.c_str(), nullptr), aRoot, nullptr));
    EXPECT_EQ(aPlainCount, tocCount(JtTest::ReadFile(aPath)));
    quorvane::handle<JtData_Model> aModel;
    EXPECT_FALSE(readWhole(aPath, aModel).IsNull());
  }
}

TEST(JtFileWrite, NestedPartitionBecomesAFileBesideTheMainOne)
{
  quorvane::handle<JtNode_Partition> aNested = new JtNode_Partition();
  aNested->SetFileName("sub.jt");
  aNested->AddChild(part("Inner"));
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  aRoot->AddChild(part("Outer"));
  aRoot->AddChild(aNested);
  const std::string aDir = freshDir("nested");
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aDir + "/a.jt").c_str(), nullptr), aRoot, nullptr));
  EXPECT_EQ(filesIn(aDir), (std::vector<std::string>{"a.jt", "sub.jt"}));

  quorvane::handle<JtData_Model> aModel;
  const quorvane::handle<JtNode_Partition> aBack = readWhole(aDir + "/a.jt", aModel);
  ASSERT_FALSE(aBack.IsNull());
  ASSERT_EQ(aBack->Children().Count(), 2);
  const quorvane::handle<JtNode_Partition> aReference = quorvane::handle<JtNode_Partition>::DownCast(aBack->Children()[1]);
  ASSERT_FALSE(aReference.IsNull());
  // The main file holds the reference, none of the nested content.
  EXPECT_EQ(aReference->FileName(), TCollection_AsciiString("sub.jt"));
  EXPECT_EQ(aReference->Children().Count(), 0);
  ASSERT_TRUE(aReference->Load(nullptr, nullptr));
  ASSERT_EQ(aReference->Children().Count(), 1);
  const JtNode_Part* anInner = dynamic_cast<const JtNode_Part*>(aReference->Children()[0].get());
  ASSERT_NE(anInner, nullptr);
  EXPECT_EQ(anInner->Name(), TCollection_AsciiString("Inner"));
}

class JtFileWriteRefused : public testing::TestWithParam<const char*>
{
};

// A nested file outside the output folder fails the store, naming it; no
// file of the output is left behind and an earlier file stays as it was.
TEST_P(JtFileWriteRefused, NestedNameLeavingTheFolder)
{
  const std::string aDir = freshDir("refused");
  const std::string aPath = aDir + "/a.jt";
  {
    std::ofstream anOld(aPath, std::ios::binary);
    anOld << "earlier content";
  }
  quorvane::handle<JtNode_Partition> aNested = new JtNode_Partition();
  aNested->SetFileName(GetParam());
  aNested->AddChild(part("Inner"));
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  aRoot->AddChild(aNested);
  const quorvane::handle<JtData_Model> aModel = new JtData_Model(aPath.c_str(), nullptr);
  EXPECT_FALSE(JtData_Model::Store(aModel, aRoot, nullptr));
  ASSERT_TRUE(aModel->GetStatus().IsSet(JtData_Fail(26)));
  const NCollection_Sequence<TCollection_AsciiString> aNames = aModel->GetMessageStrings(JtData_Fail(26));
  ASSERT_FALSE(aNames.IsEmpty());
  EXPECT_EQ(aNames.First(), TCollection_AsciiString(GetParam()));
  EXPECT_EQ(filesIn(aDir), (std::vector<std::string>{"a.jt"}));
  EXPECT_EQ(JtTest::ReadFile(aPath), "earlier content");
}

INSTANTIATE_TEST_SUITE_P(Names, JtFileWriteRefused,
                         testing::Values("/tmp/elsewhere.jt", "../up.jt", "in/../../up.jt", "..\\up.jt",
                                         "C:\\parts\\x.jt", ""));

TEST(JtFileWrite, TwoTriangleElementIsOneStripPerTriangle)
{
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> aLod = new JtElement_ShapeLOD_TriStripSet();
  const float aCoords[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (const auto& aCoord : aCoords)
    aLod->ChangeCoords().Append(JtData_Tuple<float, 3>{{aCoord[0], aCoord[1], aCoord[2]}});
  for (int anIndex : {0, 1, 2, 2, 1, 3})
    aLod->ChangeIndices().Append(anIndex);
  const quorvane::handle<JtData_Model> aModel = JtTest::Model(8);
  JtTest::MemoryWriter aWrite(aModel);
  JtData_Object::ObjectIds anIds;
  ASSERT_TRUE(aLod->Write(aWrite.Writer, anIds, false));
  // Versions, empty bindings, then the rep data: version, three bindings,
  // the quantization bits and the primitive list packet.
  const std::string aBytes = aWrite.Bytes();
  JtTest::MemoryReader aRead(aBytes, aModel);
  ASSERT_TRUE(aRead.Reader.SetPosition(2 + 8 + 2 + 2 + 3 + 4));
  JtDecode_Data32 aPacket;
  ASSERT_TRUE(JtDecode_Int32CDP::Load1(aRead.Reader, aPacket));
  aPacket.MajorVersion = 8;
  JtData_Array<unsigned int, int> aStarts;
  JtDecode_Int32CDP::DecodeValues(aStarts, aPacket, JtDecode_Unpack_Stride1);
  EXPECT_EQ(std::vector<unsigned int>(aStarts.begin(), aStarts.end()), (std::vector<unsigned int>{0, 3, 6}));

  JtTest::MemoryReader aReadAll(aBytes, aModel);
  quorvane::handle<JtElement_ShapeLOD_TriStripSet> aBack = new JtElement_ShapeLOD_TriStripSet();
  ASSERT_TRUE(aBack->Read(aReadAll.Reader));
  EXPECT_EQ(aReadAll.Reader.GetPosition(), aBytes.size());
  EXPECT_EQ(std::vector<int>(aBack->Indices().begin(), aBack->Indices().end()),
            std::vector<int>(aLod->Indices().begin(), aLod->Indices().end()));
}
