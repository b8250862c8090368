// Every file of the sample set whose content this build takes for an
// importable format is read and written as GLB, one test per file so that
// ctest spreads them over the cores. The files expected to convert are
// listed in tests/data/samples_as_glb.txt: each of them gives a GLB that the
// Khronos glTF validator passes without error; every other one is refused
// cleanly, with a message and without a model that had elements to write.

#include "ExchangeTestTools.h"
#include "../kernel/Exchange/RWGltf_TestTools.hxx"

#include <Tools.h>
#include <ZelImportMesh.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{
  const std::filesystem::path THE_SAMPLES(ZELVORA_SAMPLES);

  //! Whether the content of theFile names a format this build imports.
  bool isReadable(const std::filesystem::path& theFile)
  {
    const FileFormat aFormat = Tools::FormatFromFileContent(theFile.string().c_str());
    return aFormat != FileFormat_UNKNOWN && aFormat != FileFormat_FOLDER
           && Tools::HasFlags(aFormat, FileFormatFlags_Import);
  }

  //! The samples (paths relative to the sample folder, sorted) whose content
  //! is an importable format.
  std::vector<std::string> readableSamples()
  {
    std::vector<std::string> aNames;
    if (!std::filesystem::is_directory(THE_SAMPLES))
      return aNames;
    for (const auto& anEntry : std::filesystem::recursive_directory_iterator(THE_SAMPLES))
      if (anEntry.is_regular_file() && isReadable(anEntry.path()))
        aNames.push_back(std::filesystem::relative(anEntry.path(), THE_SAMPLES).generic_string());
    std::sort(aNames.begin(), aNames.end());
    return aNames;
  }

  //! The samples listed as converting to GLB, in the order of the file
  //! (blank lines and lines starting with # left out).
  std::vector<std::string> listedSamples()
  {
    std::vector<std::string> aNames;
    std::ifstream aList(std::string(ZELVORA_TEST_DATA) + "/samples_as_glb.txt");
    for (std::string aLine; std::getline(aList, aLine);)
    {
      while (!aLine.empty() && std::isspace(static_cast<unsigned char>(aLine.back())))
        aLine.pop_back();
      if (!aLine.empty() && aLine[0] != '#')
        aNames.push_back(aLine);
    }
    return aNames;
  }

  //! A test name from a sample's path: its letters and digits, the rest as _.
  std::string caseName(const testing::TestParamInfo<std::string>& theInfo)
  {
    std::string aName = theInfo.param;
    for (char& aChar : aName)
      if (!std::isalnum(static_cast<unsigned char>(aChar)))
        aChar = '_';
    return aName;
  }
}

TEST(SamplesToGlbList, NamesAtLeastSixtyReadableSamplesOnce)
{
  ASSERT_TRUE(std::filesystem::is_directory(THE_SAMPLES)) << THE_SAMPLES;
  const std::vector<std::string> aListed = listedSamples();
  EXPECT_GE(aListed.size(), 60u);
  const std::set<std::string> aUnique(aListed.begin(), aListed.end());
  EXPECT_EQ(aListed.size(), aUnique.size()) << "a sample listed twice";

  const std::vector<std::string> aReadable = readableSamples();
  for (const std::string& aName : aListed)
    EXPECT_TRUE(std::binary_search(aReadable.begin(), aReadable.end(), aName))
      << aName << ": listed, but not among the readable samples";

  // The formats whose files were refused by detection before must be among them.
  for (const char* aSample : {"collada/duck/duck.dae", "collada/teapot_instancenodes.DAE", "amf/test_with_mat.amf",
                              "x3d/HelloWorld.x3d", "blend/BlenderDefault_250_Compressed.blend", "off/comments.off"})
    EXPECT_EQ(1u, aUnique.count(aSample)) << aSample;

  // Case names come from the paths: two samples must not share one.
  std::set<std::string> aCaseNames;
  for (size_t i = 0; i < aReadable.size(); ++i)
    EXPECT_TRUE(aCaseNames.insert(caseName({aReadable[i], i})).second) << aReadable[i];
}

class SamplesToGlb : public testing::TestWithParam<std::string>
{
};

TEST_P(SamplesToGlb, ConvertsWhenListedElseRefusesCleanly)
{
  const std::string aName = GetParam();
  const std::filesystem::path aFile = THE_SAMPLES / aName;
  const std::vector<std::string> aListed = listedSamples();
  const bool isListed = std::find(aListed.begin(), aListed.end(), aName) != aListed.end();
  ExchangeTest::InitStaticOnce();
  IETest::TempDir aDir;

  const FileFormat aFormat = Tools::FormatFromFileContent(aFile.string().c_str());
  const std::string anOut = (aDir.Path() / "sample.glb").string();
  ExchangeTest::MessageRecorder aMessages; // what the readers say stays out of the test's output
  const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
  const bool isRead = ExchangeTest::Import(aDoc, aFormat, aFile.string().c_str());
  const bool isWritten = isRead && ExchangeTest::Export(aDoc, FileFormat_glb, anOut.c_str());

  if (!isListed)
  {
    EXPECT_FALSE(isWritten) << "written as GLB, but not listed in tests/data/samples_as_glb.txt";
    if (isRead && !isWritten)
    {
      NCollection_Sequence<TopoDS_Shape> aShapes;
      for (const TDF_Label& aLabel : ExchangeTest::FreeShapes(aDoc))
        aShapes.Append(XCAFDoc_ShapeTool::GetShape(aLabel));
      EXPECT_EQ(0, ZelImportMesh::collectMeshStats(aShapes).NbElements) << "a model with elements is not written";
    }
    EXPECT_GT(aMessages.NbOf(Message_Fail) + aMessages.NbOf(Message_Alarm) + aMessages.NbOf(Message_Warning), 0)
      << "refused without a message";
    return;
  }

  ASSERT_TRUE(isRead) << "a listed sample is not read";
  ASSERT_TRUE(isWritten) << "a listed sample is not written as GLB";
  ASSERT_GT(std::filesystem::file_size(anOut), 0u);
  const RWGltf_TestTools::Validation aCheck = RWGltf_TestTools::Validate(anOut);
  if (!aCheck.IsAvailable)
    GTEST_SKIP() << "the glTF validator is not installed (scripts/setup)";
  EXPECT_EQ(0, aCheck.ExitCode) << aCheck.Output;
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplesToGlb, testing::ValuesIn(readableSamples()), caseName);
