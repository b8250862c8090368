#include "DxfTestTools.h"

#include <DxfFile_RWDxfFile.h>

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
  //! What the sample manifest states of each ASCII file.
  struct SampleCase
  {
    const char* File;
    const char* Version; //!< nullptr: no HEADER section
    std::map<std::string, int> Entities;
    int Blocks;
  };

  const SampleCase THE_SAMPLES[] = {
    { "AC1003_LINE_Example.dxf", "AC1003", { { "LINE", 13 }, { "ARC", 9 } }, 0 },
    { "ASCII_R12.dxf", "AC1009", { { "LINE", 2 }, { "INSERT", 1 } }, 3 },
    { "Leica_Disto_S910.dxf", "AC1009", { { "POINT", 11 }, { "TEXT", 11 }, { "LINE", 10 } }, 0 },
    { "Minimal_DXF_AC1009.dxf", nullptr, {}, 0 },
    { "POLI-ALL210_12.DXF", "AC1009", { { "VERTEX", 101 }, { "POLYLINE", 30 }, { "SEQEND", 30 }, { "3DFACE", 1 } }, 2 },
    { "PinkEggFromLW.dxf", nullptr, { { "3DFACE", 288 } }, 0 },
    { "hatches_1.dxf", "AC1032", { { "LWPOLYLINE", 16 }, { "HATCH", 10 }, { "ARC", 6 } }, 3 },
    { "hatches_2.dxf", "AC1032",
      { { "LWPOLYLINE", 4 }, { "HATCH", 2 }, { "MTEXT", 2 }, { "ARC", 1 }, { "SPLINE", 1 }, { "ELLIPSE", 1 } }, 3 },
    { "mtext_complex_inline_codes.dxf", "AC1027", { { "MTEXT", 8 }, { "LINE", 4 } }, 3 },
    { "multi_insert_with_attribs.dxf", "AC1027", { { "ATTRIB", 3 }, { "INSERT", 1 }, { "SEQEND", 1 } }, 3 },
    { "sphere_r2018_3dsolid_sab.dxf", "AC1032", { { "3DSOLID", 1 } }, 3 },
    { "torus_r2000_3dsolid_sat.dxf", "AC1015", { { "3DSOLID", 1 } }, 3 },
    { "versions/ae.r12a.dxf", "AC1009",
      { { "VERTEX", 166 }, { "LINE", 10 }, { "POLYLINE", 4 }, { "SEQEND", 4 }, { "ARC", 2 }, { "CIRCLE", 1 } }, 2 },
    { "versions/ae.r2000a.dxf", "AC1015",
      { { "LINE", 10 }, { "SPLINE", 3 }, { "ARC", 2 }, { "LWPOLYLINE", 1 }, { "CIRCLE", 1 } }, 3 },
    { "versions/ae.r2004a.dxf", "AC1018",
      { { "LINE", 10 }, { "SPLINE", 3 }, { "ARC", 2 }, { "LWPOLYLINE", 1 }, { "CIRCLE", 1 } }, 3 },
    { "versions/ae.r2007a.dxf", "AC1021",
      { { "LINE", 10 }, { "SPLINE", 3 }, { "ARC", 2 }, { "LWPOLYLINE", 1 }, { "CIRCLE", 1 } }, 3 },
    { "versions/ae.r2010a.dxf", "AC1024",
      { { "LINE", 10 }, { "SPLINE", 3 }, { "ARC", 2 }, { "LWPOLYLINE", 1 }, { "CIRCLE", 1 } }, 3 },
    { "versions/ae.r2013a.dxf", "AC1027",
      { { "LINE", 10 }, { "SPLINE", 3 }, { "ARC", 2 }, { "LWPOLYLINE", 1 }, { "CIRCLE", 1 } }, 3 },
  };

  quorvane::handle<DxfSection_Model> readSample(const char* theFile)
  {
    DxfFile::Init();
    quorvane::handle<Interface_InterfaceModel> aModel;
    const DxfFile_WorkLibrary aLibrary;
    EXPECT_EQ(0, aLibrary.ReadFile(DxfTest::SamplePath(theFile).c_str(), aModel, DxfFile::Protocol()));
    return quorvane::handle<DxfSection_Model>::DownCast(aModel);
  }

  std::string dumpOf(const quorvane::handle<DxfSection_Model>& theModel)
  {
    std::ostringstream aDump;
    DxfFile_RWDxfFile::Dump(aDump, theModel->FileRecord, 1000);
    return aDump.str();
  }

  int blockCount(const quorvane::handle<DxfSection_Model>& theModel)
  {
    const quorvane::handle<DxfSection_Section> aBlocks = theModel->FindSection("BLOCKS", false);
    int aCount = 0;
    for (int anIndex = 1; !aBlocks.IsNull() && !aBlocks->Objects.IsNull() && anIndex <= aBlocks->Objects->Length(); ++anIndex)
      aCount += quorvane::handle<DxfSection_Block>::DownCast(aBlocks->Objects->Value(anIndex)).IsNull() ? 0 : 1;
    return aCount;
  }
}

class DxfFile_Samples : public testing::TestWithParam<SampleCase>
{
};

TEST_P(DxfFile_Samples, ReadAsTheManifestStates)
{
  const SampleCase& aCase = GetParam();
  const quorvane::handle<DxfSection_Model> aModel = readSample(aCase.File);
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(0, aModel->GlobalCheck(true)->NbFails()) << DxfTest::Messages(aModel);
  const quorvane::handle<TCollection_HAsciiString> aVersion = aModel->GetVariableString("$ACADVER");
  if (aCase.Version == nullptr)
    EXPECT_TRUE(aVersion.IsNull());
  else
  {
    ASSERT_FALSE(aVersion.IsNull());
    EXPECT_STREQ(aCase.Version, aVersion->ToCString());
  }
  EXPECT_EQ(aCase.Entities, DxfTest::CountTypes(aModel, "ENTITIES"));
  EXPECT_EQ(aCase.Blocks, blockCount(aModel));
}

TEST_P(DxfFile_Samples, WrittenBackReadsToTheSameRecords)
{
  const quorvane::handle<DxfSection_Model> aModel = readSample(GetParam().File);
  ASSERT_FALSE(aModel.IsNull());
  const std::string aWritten = DxfTest::Write(aModel);
  EXPECT_EQ(aWritten, DxfTest::Write(aModel));
  const quorvane::handle<DxfSection_Model> aReread = DxfTest::Read(aWritten);
  EXPECT_EQ(0, aReread->GlobalCheck(true)->NbFails()) << DxfTest::Messages(aReread);
  EXPECT_EQ(dumpOf(aModel), dumpOf(aReread));
  EXPECT_EQ(aWritten, DxfTest::Write(aReread));
}

INSTANTIATE_TEST_SUITE_P(Manifest, DxfFile_Samples, testing::ValuesIn(THE_SAMPLES),
                         [](const testing::TestParamInfo<SampleCase>& theInfo) {
                           std::string aName = theInfo.param.File;
                           for (char& aChar : aName)
                             aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
                           return aName;
                         });

TEST(DxfFile_WorkLibrary, BinaryAndMissingFilesAreRefused)
{
  DxfFile::Init();
  const DxfFile_WorkLibrary aLibrary;
  quorvane::handle<Interface_InterfaceModel> aModel;
  EXPECT_EQ(1, aLibrary.ReadFile(DxfTest::SamplePath("bin_dxf_r12.dxf").c_str(), aModel, nullptr));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_STREQ("Binary DXF is not supported; save the drawing as ASCII DXF", aModel->GlobalCheck(true)->CFail(1));
  EXPECT_TRUE(DxfFile::IsBinaryFile(DxfTest::SamplePath("bin_dxf_r12.dxf").c_str()));
  EXPECT_FALSE(DxfFile::IsBinaryFile(DxfTest::SamplePath("ASCII_R12.dxf").c_str()));

  const quorvane::handle<Interface_InterfaceModel> aPassed = new DxfSection_Model();
  aModel = aPassed;
  EXPECT_EQ(1, aLibrary.ReadFile(DxfTest::SamplePath("no_such_file.dxf").c_str(), aModel, nullptr));
  EXPECT_EQ(aPassed, aModel);
}

TEST(DxfFile_WorkLibrary, WriteFileSetsTheVersionAsked)
{
  struct Case { const char* Option; const char* Version; } const THE_CASES[] = {
    { "R12", "AC1009" }, { "R2000", "AC1015" }, { "R2010", "AC1024" }, { "Undef", "AC1027" },
  };
  const std::string aPath = testing::TempDir() + "dxf_version_written.dxf";
  const DxfFile_WorkLibrary aLibrary;
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Option);
    const quorvane::handle<DxfSection_Model> aModel = readSample("versions/ae.r2013a.dxf");
    ASSERT_TRUE(Interface_Static::SetCVal("write.dxf.version", aCase.Option));
    IFSelect_ContextWrite aContext(aModel, DxfFile::Protocol(), aPath.c_str());
    EXPECT_TRUE(aLibrary.WriteFile(aContext));
    const quorvane::handle<DxfSection_Model> aWritten = DxfTest::Read(DxfTest::ReadFile(aPath));
    ASSERT_FALSE(aWritten->GetVariableString("$ACADVER").IsNull());
    EXPECT_STREQ(aCase.Version, aWritten->GetVariableString("$ACADVER")->ToCString());
  }
  Interface_Static::SetCVal("write.dxf.version", "R14");
  std::remove(aPath.c_str());
}
