#include "DxfTestTools.h"

#include <DxfEnt_Line.h>
#include <DxfFile_RWMLeader.h>

#include <gtest/gtest.h>

#include <string>

using DxfTest::DumpOf;
using DxfTest::Groups;
using DxfTest::GroupsOf;
using DxfTest::ReadEntity;

namespace
{
  bool contains(const std::string& theText, const std::string& thePart) { return theText.find(thePart) != std::string::npos; }

  //! A multileader with record-level groups on both sides of its context;
  //! the context has two leaders, the first with two lines.
  std::string twoLeaders()
  {
    return Groups({ { 0, "MULTILEADER" }, { 100, "AcDbMLeader" }, { 10, "2" }, { 20, "2" }, { 30, "2" }, { 94, "1" },
                    { 300, "CONTEXT_DATA{" }, { 40, "1.5" }, { 10, "5" }, { 20, "6" }, { 30, "0" }, { 90, "3" }, { 304, "Note" },
                    { 144, "1" }, { 302, "LEADER{" }, { 10, "1" }, { 20, "1" }, { 30, "0" }, { 40, "0.25" }, { 304, "LEADER_LINE{" },
                    { 10, "0" }, { 20, "0" }, { 30, "0" }, { 90, "4" }, { 91, "0" }, { 12, "0" }, { 305, "}" },
                    { 304, "LEADER_LINE{" }, { 10, "9" }, { 20, "9" }, { 30, "0" }, { 91, "1" }, { 305, "}" }, { 303, "}" },
                    { 302, "LEADER{" }, { 90, "1" }, { 303, "}" }, { 301, "}" }, { 90, "7" }, { 290, "1" } });
  }
}

TEST(DxfFile_RWMLeader, EachLevelReadsItsOwnMeaningOfACode)
{
  quorvane::handle<DxfSection_Model> aModel;
  const quorvane::handle<DxfEnt_MLeader> aLeader = ReadEntity<DxfEnt_MLeader>(twoLeaders(), aModel);
  ASSERT_FALSE(aLeader.IsNull());
  EXPECT_EQ(2.0, aLeader->BlockContentScale.X());
  EXPECT_EQ(7, aLeader->PropertyOverrideFlag);
  EXPECT_TRUE(aLeader->EnableLanding);
  const quorvane::handle<DxfEnt_MLeaderContext>& aContext = aLeader->ContextData;
  ASSERT_FALSE(aContext.IsNull());
  EXPECT_EQ(1.5, aContext->ContentScale);
  EXPECT_EQ(5.0, aContext->ContentBasePoint.X());
  EXPECT_EQ(3, aContext->TextColor);
  // Both leaders are kept: a multileader may point at several places.
  ASSERT_EQ(2, aContext->LeaderData->Length());
  const quorvane::handle<DxfEnt_MLeaderLeader>& aFirst = aContext->LeaderData->Value(1);
  EXPECT_EQ(0.25, aFirst->DoglegLength);
  ASSERT_EQ(2, aFirst->LeaderLines->Length());
  EXPECT_EQ(4, aFirst->LeaderLines->Value(1)->BreakPointIndex);
  EXPECT_EQ(9.0, aFirst->LeaderLines->Value(2)->Vertex.X());
  EXPECT_EQ(1, aContext->LeaderData->Value(2)->LeaderBranchIndex);

  // Codes of no level are reported on the block being read.
  const std::string aMessages = DxfTest::Messages(aModel);
  for (const char* aCode : { "code 94)", "code 144)", "code 12)" })
    EXPECT_TRUE(contains(aMessages, aCode)) << aCode << "\n" << aMessages;
  // Blocks are records of the model, after their multileader.
  EXPECT_LT(aModel->Number(aLeader), aModel->Number(aContext));
  EXPECT_LT(aModel->Number(aContext), aModel->Number(aFirst));

  const std::string aWritten = GroupsOf(aLeader);
  EXPECT_TRUE(contains(aWritten, "100\nAcDbMLeader\n300\nCONTEXT_DATA{\n 40\n1.5\n 10\n5.0\n")) << aWritten;
  EXPECT_TRUE(contains(aWritten, "304\nNote\n"));
  EXPECT_TRUE(contains(aWritten, "302\nLEADER{\n290\n   0\n291\n   0\n 10\n1.0\n 20\n1.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n0.0\n"
                                 " 90\n   0\n 40\n0.25\n304\nLEADER_LINE{\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 91\n   0\n305\n}\n"));
  EXPECT_TRUE(contains(aWritten, "303\n}\n302\nLEADER{\n"));
  EXPECT_TRUE(contains(aWritten, "303\n}\n301\n}\n340\n0\n 90\n   7\n170\n   0\n 91\n   7\n"));
  EXPECT_FALSE(contains(aWritten, "\n 94\n") || contains(aWritten, "\n144\n"));

  const std::string aDump = DumpOf(aLeader, 0);
  EXPECT_TRUE(contains(aDump, "@SubclassMarker: \tAcDbMLeader\nContext Data {\nContent Scale: \t1.5\n")) << aDump;
  EXPECT_TRUE(contains(aDump, "Default Text Contents: \tNote\n"));
  EXPECT_TRUE(contains(aDump, "Leader Data {\nHas Set Last Leader Line Point: \tNo\n"));
  EXPECT_TRUE(contains(aDump, "Leader Lines: \t{ [array of 2 items] }\n"));
  EXPECT_TRUE(contains(DumpOf(aLeader, 3), "  {DxfEnt_MLeaderLine\nVertex: \t(9, 9, 0)\nLeader Line Index: \t1\n  }\n"));
  EXPECT_TRUE(contains(aDump, "Enable Landing: \tYes\n"));
}

TEST(DxfFile_RWMLeader, BrokenBlocksEndAtTheNextRecord)
{
  quorvane::handle<DxfSection_Model> aModel;
  // A 300 that is not the context's opening is dropped; its groups are the
  // record's. A group 0 inside a leader ends every level.
  ReadEntity<DxfEnt_MLeader>(Groups({ { 0, "MULTILEADER" }, { 300, "context_data{" }, { 41, "3" }, { 0, "MULTILEADER" },
                                      { 300, "CONTEXT_DATA{" }, { 302, "LEADER{" }, { 10, "1" }, { 0, "LINE" } }),
                             aModel);
  const quorvane::handle<DxfSection_Section> aSection = aModel->FindSection("ENTITIES", false);
  ASSERT_EQ(3, aSection->Objects->Length());
  const quorvane::handle<DxfEnt_MLeader> aFirst = quorvane::handle<DxfEnt_MLeader>::DownCast(aSection->Objects->Value(1));
  EXPECT_EQ(3.0, aFirst->DoglegLength);
  EXPECT_TRUE(aFirst->ContextData.IsNull());
  EXPECT_FALSE(quorvane::handle<DxfEnt_Line>::DownCast(aSection->Objects->Value(3)).IsNull());
  // Written without a context, a multileader gets a default one.
  EXPECT_TRUE(contains(GroupsOf(aFirst), "300\nCONTEXT_DATA{\n 40\n0.0\n"));
}
