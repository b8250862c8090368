#include "DxfTestTools.h"

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace
{
  struct JudgeCase
  {
    const char* File;
    bool IsRecovered; //!< inputs the strict loader refuses: their copies are loaded with the recover loader
  };

  const JudgeCase THE_FILES[] = {
    { "AC1003_LINE_Example.dxf", true },
    { "ASCII_R12.dxf", false },
    { "Leica_Disto_S910.dxf", false },
    { "Minimal_DXF_AC1009.dxf", false },
    { "POLI-ALL210_12.DXF", false },
    { "PinkEggFromLW.dxf", false },
    { "hatches_1.dxf", false },
    { "hatches_2.dxf", false },
    { "mtext_complex_inline_codes.dxf", false },
    { "multi_insert_with_attribs.dxf", false },
    { "sphere_r2018_3dsolid_sab.dxf", false },
    { "torus_r2000_3dsolid_sat.dxf", false },
    { "versions/ae.r12a.dxf", false },
    { "versions/ae.r2000a.dxf", false },
    { "versions/ae.r2013a.dxf", false },
  };
}

class DxfFile_Judge : public testing::TestWithParam<JudgeCase>
{
};

// What this layer writes loads in another reader, audits clean there and
// holds the same entities.
TEST_P(DxfFile_Judge, WrittenFilesLoadAndHoldTheSameEntities)
{
  DxfFile::Init();
  const JudgeCase& aCase = GetParam();
  quorvane::handle<Interface_InterfaceModel> aRead;
  const DxfFile_WorkLibrary aLibrary;
  ASSERT_EQ(0, aLibrary.ReadFile(DxfTest::SamplePath(aCase.File).c_str(), aRead, DxfFile::Protocol()));
  const quorvane::handle<DxfSection_Model> aModel = quorvane::handle<DxfSection_Model>::DownCast(aRead);
  std::map<std::string, int> anExpected = DxfTest::CountTypes(aModel, "ENTITIES");
  // The other reader folds these into their polyline or block reference.
  for (const char* aHeld : { "VERTEX", "SEQEND", "ATTRIB" })
    anExpected.erase(aHeld);

  const std::string aPath = testing::TempDir() + "dxf_judged_" + std::to_string(::getpid()) + ".dxf";
  ASSERT_TRUE(Interface_Static::SetCVal("write.dxf.version", "Undef"));
  IFSelect_ContextWrite aContext(aModel, DxfFile::Protocol(), aPath.c_str());
  const bool isWritten = aLibrary.WriteFile(aContext);
  Interface_Static::SetCVal("write.dxf.version", "R14");
  ASSERT_TRUE(isWritten);

  const DxfTest::Verdict aVerdict = DxfTest::Judge(aPath, aCase.IsRecovered);
  std::remove(aPath.c_str());
  if (aVerdict.Status == 77)
    GTEST_SKIP() << "ezdxf is not installed";
  ASSERT_EQ(0, aVerdict.Status) << aVerdict.Output;
  EXPECT_EQ(0, aVerdict.AuditErrors) << aVerdict.Output;
  EXPECT_EQ(anExpected, aVerdict.Counts) << aVerdict.Output;
}

INSTANTIATE_TEST_SUITE_P(Samples, DxfFile_Judge, testing::ValuesIn(THE_FILES),
                         [](const testing::TestParamInfo<JudgeCase>& theInfo) {
                           std::string aName = theInfo.param.File;
                           for (char& aChar : aName)
                             aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
                           return aName;
                         });
