// Replays the broken pictures of tests/data/corpus/image (and the crashers the
// image fuzz target found): each must be refused with a message, never crash.
#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
  std::vector<std::filesystem::path> corpusFiles()
  {
    std::vector<std::filesystem::path> aFiles;
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "image";
    for (const auto& anEntry : std::filesystem::directory_iterator(aDir))
      if (anEntry.is_regular_file())
        aFiles.push_back(anEntry.path());
    std::sort(aFiles.begin(), aFiles.end());
    return aFiles;
  }
}

TEST(ImageCorpus, BrokenPicturesAreRefused)
{
  const std::vector<std::filesystem::path> aFiles = corpusFiles();
  ASSERT_GE(aFiles.size(), 10u);
  for (const std::filesystem::path& aPath : aFiles)
  {
    SCOPED_TRACE(aPath.filename().string());
    std::ifstream aStream(aPath, std::ios::binary);
    const std::vector<Standard_Byte> aData((std::istreambuf_iterator<char>(aStream)),
                                           std::istreambuf_iterator<char>());
    quorvane::handle<Image_AlienPixMap> anImage = new Image_AlienPixMap();
    EXPECT_FALSE(anImage->Load(aData.data(), aData.size(), aPath.filename().string().c_str()));
    EXPECT_TRUE(anImage->IsEmpty());
    // The same through the file road.
    quorvane::handle<Image_AlienPixMap> aFromFile = new Image_AlienPixMap();
    EXPECT_FALSE(aFromFile->Load(TCollection_AsciiString(aPath.string().c_str())));
  }
}
