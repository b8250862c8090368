// Broken transmit files: each read ends with a result, never a crash, hang
// or an allocation beyond what the bytes hold.
#include "../fuzz/Fuzz_Xt.hxx"
#include "XtTestTools.h"

#include <XtData_Model.h>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{



  const std::string THE_LINE = XtTest::LineValues();
}

class XtData_Truncated : public testing::TestWithParam<const char*>
{
};

TEST_P(XtData_Truncated, EveryPrefixIsRefused)
{
  const std::string aBytes = XtTest::ReadFile(std::string(ZELVORA_TEST_DATA) + "/corpus/xt_read/" + GetParam());
  ASSERT_FALSE(aBytes.empty());
  ASSERT_EQ(0, XtTest::ReadBytes(aBytes));
  // A text stream is complete once its last token (the null index after
  // the terminator) is there: the end of the stream ends a token too.
  std::size_t aComplete = aBytes.size();
  if (aBytes[0] == '*' || aBytes[0] == 'T')
  {
    aComplete = aBytes.find_last_not_of(" \r\n") + 1;
  }
  for (std::size_t aLength = 0; aLength < aComplete; ++aLength)
  {
    const std::string aPrefix = aBytes.substr(0, aLength);
    int aResult = 1;
    try
    {
      aResult = XtTest::ReadBytes(aPrefix);
    }
    catch (const Standard_OutOfRange&)
    {
      aResult = -1;
    }
    ASSERT_EQ(-1, aResult) << "prefix of " << aLength << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, XtData_Truncated, testing::Values("nut.x_t", "nut.B-le.xmt_bin", "nut.PS-be.xmt_bin"),
                         [](const testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                           {
                             if (!std::isalnum(static_cast<unsigned char>(aChar))) aChar = '_';
                           }
                           return aName;
                         });

//! Node streams after a sound 13006 front.
struct BadNodeCase
{
  const char* Name;
  std::string Nodes;
  int Result;
};

class XtData_BadNodes : public testing::TestWithParam<BadNodeCase>
{
};

TEST_P(XtData_BadNodes, Result)
{
  EXPECT_EQ(GetParam().Result, XtTest::ReadBytes(XtTest::Front("SCH_1300000_13006") + GetParam().Nodes));
}

INSTANTIATE_TEST_SUITE_P(
  Nodes, XtData_BadNodes,
  testing::Values(BadNodeCase{"UnknownNodeType", "9999 1 " + THE_LINE + "1 0 ", -1},
                  // References to indices no node carries stay null.
                  BadNodeCase{"MissingIndex", "30 1 7 0 0 42 0 0 +1 2 3 0 0 1 1 0 ", 0},
                  BadNodeCase{"RepeatedIndex", "30 1 " + THE_LINE + "30 1 " + THE_LINE + "1 0 ", 0},
                  BadNodeCase{"WrongNullAfterTerminator", "30 1 " + THE_LINE + "1 1 ", -1},
                  BadNodeCase{"NoTerminator", "30 1 " + THE_LINE, -1},
                  BadNodeCase{"NotANumber", "30 1 x " + THE_LINE + "1 0 ", -1},
                  BadNodeCase{"BadLogical", "84 2 1 ab70 11 5 0 Q 0 0 0 0 0 0 0 0 0 1 0 ", -1},
                  BadNodeCase{"NegativeCountReadsNothing", "84 -1 2 1 0 ", 0},
                  BadNodeCase{"HugeCount", "82 2147483647 2 1 0 ", -1}),
  [](const testing::TestParamInfo<BadNodeCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_BadInput, BoxArraysFail)
{
  // A type of the file's own, with a box array: described, then refused.
  const std::string aNodes = "250 1 3 NEW4 desc5 boxes0 0 2 1 b? ? 1 0 ";
  std::istringstream aStream("T49 TRANSMIT FILE created by modeller version 130000023 SCH_1300000_99999_13006250 0 " + aNodes);
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  EXPECT_EQ(-1, aModel->Read(aStream));
}

TEST(XtFuzzCorpus, InputsReadOrAreRefused)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/xt_read"))
  {
    const std::string aBytes = XtTest::ReadFile(anEntry.path().string());
    EXPECT_EQ(0, Fuzz_Xt::ReadModel(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()));
    ++aCount;
  }
  EXPECT_GT(aCount, 0);
}

// The same inputs transferred into a document: each translates or is
// refused, none crashes or hangs.
TEST(XtFuzzCorpus, InputsTransferOrAreRefused)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/xt_read"))
  {
    SCOPED_TRACE(anEntry.path().filename().string());
    const std::string aBytes = XtTest::ReadFile(anEntry.path().string());
    EXPECT_EQ(0, Fuzz_Xt::Transfer(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size()));
    ++aCount;
  }
  EXPECT_GT(aCount, 0);
}
