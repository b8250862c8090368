// The inputs kept for the JT fuzz targets run through the targets' bodies.
#include "../../fuzz/Fuzz_Jt.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
  int replay(const std::string& theFolder, int (*theBody)(const std::uint8_t*, std::size_t))
  {
    int aCount = 0;
    for (const auto& anEntry : std::filesystem::directory_iterator(std::string(ZELVORA_TEST_DATA) + "/corpus/" + theFolder))
    {
      std::ifstream aFile(anEntry.path(), std::ios::binary);
      const std::vector<char> aBytes((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
      theBody(reinterpret_cast<const std::uint8_t*>(aBytes.data()), aBytes.size());
      ++aCount;
    }
    return aCount;
  }
}

TEST(JtFuzzCorpus, PacketsDecodeOrAreRefused)
{
  EXPECT_GT(replay("jt_packet", Fuzz_Jt::ReadPacket), 0);
}

TEST(JtFuzzCorpus, BlocksReadOrAreRefused)
{
  EXPECT_GT(replay("jt_stream", Fuzz_Jt::ReadStream), 0);
}

TEST(JtFuzzCorpus, MeshesDecodeOrAreRefused)
{
  EXPECT_GT(replay("jt_mesh", Fuzz_Jt::ReadMesh), 0);
}

TEST(JtFuzzCorpus, VertexArraysDecodeOrAreRefused)
{
  EXPECT_GT(replay("jt_vertex", Fuzz_Jt::ReadVertices), 0);
}
