// The inputs kept for the JT import fuzz target, read into documents by the
// target's body: each is read or refused, never crashing.
#include "../../fuzz/Fuzz_JtImport.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(JtImportFuzzCorpus, FilesReadOrAreRefused)
{
  int aCount = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/jt_import"))
  {
    SCOPED_TRACE(anEntry.path().filename().string());
    std::ifstream aFile(anEntry.path(), std::ios::binary);
    const std::vector<char> aBytes((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
    Fuzz_JtImport::ImportDocument(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size());
    ++aCount;
  }
  EXPECT_GE(aCount, 6);
}
