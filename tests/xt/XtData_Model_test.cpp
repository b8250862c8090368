#include "XtTestTools.h"

#include <XtData_Model.h>
#include <XtData_Object.h>
#include <XtFile_GeneralModule.h>
#include <XtFile_Schema.h>
#include <XtFile_XtProtocol.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Region.h>

#include <Interface_EntityIterator.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{

  std::map<int, int> countsByType(const XtData_Model& theModel)
  {
    std::map<int, int> aCounts;
    for (int i = 1; i <= theModel.NbEntities(); ++i)
    {
      ++aCounts[quorvane::handle<XtData_Object>::DownCast(theModel.Value(i))->GetTypeNumber()];
    }
    return aCounts;
  }

  // The entities that no entity of the model shares.
  std::set<const Standard_Transient*> roots(const XtData_Model& theModel)
  {
    std::set<const Standard_Transient*> aShared;
    for (int i = 1; i <= theModel.NbEntities(); ++i)
    {
      Interface_EntityIterator anIter;
      quorvane::handle<XtData_Object>::DownCast(theModel.Value(i))->OwnShared(anIter);
      for (anIter.Start(); anIter.More(); anIter.Next())
      {
        if (anIter.Value() != theModel.Value(i))
        {
          aShared.insert(anIter.Value().get());
        }
      }
    }
    std::set<const Standard_Transient*> aRoots;
    for (int i = 1; i <= theModel.NbEntities(); ++i)
    {
      if (aShared.count(theModel.Value(i).get()) == 0)
      {
        aRoots.insert(theModel.Value(i).get());
      }
    }
    return aRoots;
  }
}

TEST(XtData_Model, NutReadsWithItsHeaderEntitiesAndRoot)
{
  std::ifstream aFile(XtTest::SamplePath("nut.x_t"), std::ios::binary);
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  ASSERT_EQ(0, aModel->Read(aFile));
  const quorvane::handle<XtData_Header>& aHeader = aModel->Header();
  EXPECT_EQ(0, aHeader->Format());
  EXPECT_EQ(901297, aHeader->ModellerVersion());
  EXPECT_EQ(9008, aHeader->SchemaNumber());
  EXPECT_EQ(9008, aHeader->BaseSchemaNumber());
  EXPECT_EQ(0, aHeader->UserFieldSize());
  EXPECT_STREQ("Bentley_Systems", aHeader->Frustrum().ToCString());
  EXPECT_STREQ("Microstation_modeler", aHeader->Application().ToCString());
  EXPECT_STREQ("Exton", aHeader->Site().ToCString());
  EXPECT_STREQ("transmit", aHeader->Guise().ToCString());

  const std::map<int, int> anExpected = {{12, 1}, {19, 2}, {13, 2}, {14, 4}, {15, 8}, {17, 8}, {16, 4}, {31, 4}, {50, 2}, {51, 2}};
  EXPECT_EQ(anExpected, countsByType(*aModel));
  EXPECT_EQ(37, aModel->NbEntities());

  std::multiset<char> aRegionTypes;
  quorvane::handle<XtTopoDS_Body> aBody;
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    if (const quorvane::handle<XtTopoDS_Region> aRegion = quorvane::handle<XtTopoDS_Region>::DownCast(aModel->Value(i)))
    {
      aRegionTypes.insert(aRegion->type);
    }
    if (const quorvane::handle<XtTopoDS_Body> aFound = quorvane::handle<XtTopoDS_Body>::DownCast(aModel->Value(i)))
    {
      aBody = aFound;
    }
  }
  EXPECT_EQ((std::multiset<char>{'S', 'V'}), aRegionTypes);
  ASSERT_FALSE(aBody.IsNull());
  EXPECT_EQ((std::set<const Standard_Transient*>{aBody.get()}), roots(*aModel));
}

//! A sample stream, read as its key says and with its schema made unknown
//! (so that its changes are applied on the base).
struct SampleCase
{
  const char* Name;
  const char* File;
  const char* KeyFrom;
  const char* KeyTo;
};

class XtData_ModelSamples : public testing::TestWithParam<SampleCase>
{
};

TEST_P(XtData_ModelSamples, ReadToTheTerminator)
{
  std::string aBytes = XtTest::ReadFile(XtTest::SamplePath(GetParam().File));
  if (GetParam().KeyFrom != nullptr)
  {
    const std::size_t anAt = aBytes.find(GetParam().KeyFrom);
    ASSERT_NE(std::string::npos, anAt);
    aBytes.replace(anAt, std::strlen(GetParam().KeyFrom), GetParam().KeyTo);
  }
  std::istringstream aStream(aBytes);
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  ASSERT_EQ(0, aModel->Read(aStream));
  EXPECT_GT(aModel->NbEntities(), 0);
  // Every pointer of a classed field lands on an entity of the file: the
  // dump names only indices that the model holds.
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    Interface_EntityIterator anIter;
    quorvane::handle<XtData_Object>::DownCast(aModel->Value(i))->OwnShared(anIter);
    for (anIter.Start(); anIter.More(); anIter.Next())
    {
      EXPECT_TRUE(aModel->Contains(anIter.Value())) << GetParam().Name << " entity " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  Streams, XtData_ModelSamples,
  testing::Values(SampleCase{"SmallParseOnly", "small.x_t", nullptr, nullptr},
                  // same key length: 99999 is not built in, 13006 is
                  SampleCase{"SmallApplied", "small.x_t", "SCH_2401231_20000_1300\n6", "SCH_2401231_99999_1300\n6"},
                  SampleCase{"RoundtripApplied", "api_fmt_roundtrip.xmt_txt", nullptr, nullptr}),
  [](const testing::TestParamInfo<SampleCase>& theInfo) { return std::string(theInfo.param.Name); });

class XtData_ModelJudged : public testing::TestWithParam<const char*>
{
};

TEST_P(XtData_ModelJudged, CountsEqualTheIndependentReader)
{
  const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_nodes.py " + XtTest::SamplePath(GetParam());
  FILE* aPipe = ::popen(aCommand.c_str(), "r");
  ASSERT_NE(nullptr, aPipe);
  std::map<int, int> aJudged;
  std::string anEnd;
  int aMismatches = -1;
  char aLine[256];
  while (std::fgets(aLine, sizeof(aLine), aPipe) != nullptr)
  {
    int aType = 0;
    int aCount = 0;
    if (std::sscanf(aLine, "pointer-mismatches %d", &aMismatches) == 1)
    {
      continue;
    }
    if (std::strncmp(aLine, "end ok", 6) == 0)
    {
      anEnd = "ok";
      continue;
    }
    if (std::sscanf(aLine, "%d %d", &aType, &aCount) == 2)
    {
      quorvane::handle<Standard_Transient> anEntity;
      XtFile_Schema::NewObject(aType, anEntity);
      if (!anEntity.IsNull())
      {
        aJudged[aType] = aCount;
      }
    }
  }
  ASSERT_EQ(0, ::pclose(aPipe));
  EXPECT_EQ("ok", anEnd);
  EXPECT_EQ(0, aMismatches);
  std::ifstream aFile(XtTest::SamplePath(GetParam()), std::ios::binary);
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  ASSERT_EQ(0, aModel->Read(aFile));
  EXPECT_EQ(aJudged, countsByType(*aModel));
}

INSTANTIATE_TEST_SUITE_P(Files, XtData_ModelJudged, testing::Values("nut.x_t", "small.x_t", "api_fmt_roundtrip.xmt_txt"),
                         [](const testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           return aName.substr(0, aName.find('.'));
                         });
