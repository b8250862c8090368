// Every file of the sample set that this build reads, written as GLB,
// passes the Khronos glTF validator without error.

#include "ExchangeTestTools.h"
#include "../kernel/Exchange/RWGltf_TestTools.hxx"

#include <Tools.h>
#include <ZelImportMesh.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

TEST(SamplesToGlb, EveryReadableSampleMakesAValidGlb)
{
  const std::filesystem::path aSamples(ZELVORA_SAMPLES);
  ASSERT_TRUE(std::filesystem::is_directory(aSamples)) << aSamples;
  ExchangeTest::InitStaticOnce();
  IETest::TempDir aDir;

  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry : std::filesystem::recursive_directory_iterator(aSamples))
    if (anEntry.is_regular_file())
      aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());

  std::vector<std::string> aWritten;
  std::set<std::string> aConverted;
  for (const std::filesystem::path& aFile : aFiles)
  {
    const FileFormat aFormat = Tools::FormatFromFileContent(aFile.string().c_str());
    if (aFormat == FileFormat_UNKNOWN || aFormat == FileFormat_FOLDER
        || !Tools::HasFlags(aFormat, FileFormatFlags_Import))
      continue;
    SCOPED_TRACE(aFile.string());
    ExchangeTest::MessageRecorder aMessages; // what the readers say stays out of the test's output
    const quorvane::handle<ZelDocument> aDoc = ExchangeTest::EmptyDoc();
    if (!ExchangeTest::Import(aDoc, aFormat, aFile.string().c_str()))
      continue; // a format this build does not read, or a file it refuses

    const std::string anOut = (aDir.Path() / (std::to_string(aWritten.size()) + ".glb")).string();
    if (!ExchangeTest::Export(aDoc, FileFormat_glb, anOut.c_str()))
    {
      NCollection_Sequence<TopoDS_Shape> aShapes;
      for (const TDF_Label& aLabel : ExchangeTest::FreeShapes(aDoc))
        aShapes.Append(XCAFDoc_ShapeTool::GetShape(aLabel));
      EXPECT_EQ(0, ZelImportMesh::collectMeshStats(aShapes).NbElements) << "a model with elements is written";
      continue;
    }
    aWritten.push_back(anOut);
    aConverted.insert(std::filesystem::relative(aFile, aSamples).string());
  }

  // The formats whose files were refused by detection before must be among them.
  for (const char* aSample : {"collada/duck/duck.dae", "collada/teapot_instancenodes.DAE", "amf/test_with_mat.amf",
                              "x3d/HelloWorld.x3d", "blend/BlenderDefault_250_Compressed.blend", "off/comments.off"})
    EXPECT_EQ(1u, aConverted.count(aSample)) << aSample;
  EXPECT_GE(aWritten.size(), 60u);

  const RWGltf_TestTools::Validation aCheck = RWGltf_TestTools::Validate(aWritten);
  if (!aCheck.IsAvailable)
    GTEST_SKIP() << "the glTF validator is not installed (scripts/setup)";
  EXPECT_EQ(0, aCheck.ExitCode) << aCheck.Output;
  std::cout << aWritten.size() << " samples written as GLB and validated" << std::endl;
}
