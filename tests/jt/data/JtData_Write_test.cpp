// Writing JT 8.1 files: the sample file read, written and read again, the
// layout of small trees, nested partition files and failed stores.
#include "JtTestTools.h"

#include <JtAttribute_Base.h>
#include <JtData_Summary.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace
{
  const std::string THE_CONROD = ZELVORA_SAMPLES "/jt/conrod.jt";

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
