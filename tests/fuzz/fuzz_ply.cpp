// Reads any bytes as a PLY file (ascii or binary); every element must name a node.
#include "Fuzz_MeshReader.hxx"

#include <ply/PlyReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_MeshReader::ReadBytes<PlyReader>(theData, theSize, "ply");
}
