#include "XtTestTools.h"

#include <XtData_Model.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
  // The node stream a model writes, the text header (with its date) left out.
  std::string writtenNodes(const quorvane::handle<XtData_Model>& theModel, int theSchema)
  {
    theModel->Header()->SetSchemaNumber(theSchema);
    std::ostringstream aText;
    EXPECT_EQ(0, theModel->Write(aText));
    const std::string aWritten = aText.str();
    return aWritten.substr(aWritten.find("END_OF_HEADER"));
  }

  quorvane::handle<XtData_Model> readPath(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    quorvane::handle<XtData_Model> aModel = new XtData_Model();
    EXPECT_EQ(0, aModel->Read(aFile)) << thePath;
    return aModel;
  }

  int runTool(const std::string& theArguments)
  {
    const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_nodes.py " + theArguments;
    return std::system(aCommand.c_str());
  }
}

//! A sample in one binary form, made by the independent tool.
struct BinaryCase
{
  const char* Name;
  const char* File;
  const char* Mark;
  int Format;
  int WriteSchema;
};

class XtData_BinaryForms : public testing::TestWithParam<BinaryCase>
{
};

TEST_P(XtData_BinaryForms, ReadToTheSameModel)
{
  std::filesystem::create_directories(ZELVORA_XT_TEST_OUT);
  const std::string anOut = std::string(ZELVORA_XT_TEST_OUT) + "/" + GetParam().Name + ".xmt_bin";
  ASSERT_EQ(0, runTool(XtTest::SamplePath(GetParam().File) + " --binary " + GetParam().Mark + " " + anOut));
  const quorvane::handle<XtData_Model> aText = readPath(XtTest::SamplePath(GetParam().File));
  const quorvane::handle<XtData_Model> aBinary = readPath(anOut);
  EXPECT_EQ(GetParam().Format, aBinary->Header()->Format());
  EXPECT_EQ(aText->NbEntities(), aBinary->NbEntities());
  // Reals are written in their shortest exact digits: equal texts are
  // equal members, bit for bit.
  EXPECT_EQ(writtenNodes(aText, GetParam().WriteSchema), writtenNodes(aBinary, GetParam().WriteSchema));
}

INSTANTIATE_TEST_SUITE_P(
  Marks, XtData_BinaryForms,
  testing::Values(BinaryCase{"NutBBig", "nut.x_t", "B-be", 1, 9008}, BinaryCase{"NutBLittle", "nut.x_t", "B-le", 3, 9008},
                  BinaryCase{"NutPSBig", "nut.x_t", "PS-be", 1, 9008}, BinaryCase{"NutPSLittle", "nut.x_t", "PS-le", 3, 9008},
                  BinaryCase{"SmallBLittle", "small.x_t", "B-le", 3, 20000},
                  BinaryCase{"SmallPSBig", "small.x_t", "PS-be", 1, 20000},
                  BinaryCase{"RoundtripBBig", "api_fmt_roundtrip.xmt_txt", "B-be", 1, 13006},
                  BinaryCase{"RoundtripPSLittle", "api_fmt_roundtrip.xmt_txt", "PS-le", 3, 13006}),
  [](const testing::TestParamInfo<BinaryCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_Write, NutWrittenReadsBackToTheSameMembers)
{
  const quorvane::handle<XtData_Model> aModel = readPath(XtTest::SamplePath("nut.x_t"));
  std::ostringstream aWritten;
  ASSERT_EQ(0, aModel->Write(aWritten));
  std::filesystem::create_directories(ZELVORA_XT_TEST_OUT);
  const std::string anOut = std::string(ZELVORA_XT_TEST_OUT) + "/nut_written.x_t";
  {
    std::ofstream aFile(anOut, std::ios::binary);
    aFile << aWritten.str();
  }
  const quorvane::handle<XtData_Model> aBack = readPath(anOut);
  EXPECT_EQ(aModel->NbEntities(), aBack->NbEntities());
  EXPECT_EQ(writtenNodes(aModel, 9008), writtenNodes(aBack, 9008));
  // The independent reader reads it to its end.
  EXPECT_EQ(0, runTool(anOut + " > " + anOut + ".judged"));
  std::ifstream aJudged(anOut + ".judged");
  std::stringstream aText;
  aText << aJudged.rdbuf();
  EXPECT_NE(std::string::npos, aText.str().find("end ok"));
  EXPECT_NE(std::string::npos, aText.str().find("pointer-mismatches 0"));
}
