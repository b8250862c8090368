// Reads any bytes as a 3DM file; every element must name a node.
#include "Fuzz_MeshReader.hxx"

#include <3dm/OpenNurbsReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_MeshReader::ReadBytes<OpenNurbsReader>(theData, theSize, "3dm");
}
