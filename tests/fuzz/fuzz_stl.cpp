// Reads any bytes as an STL file (text or binary); every element must name a node.
#include "Fuzz_MeshReader.hxx"

#include <stl/StlReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_MeshReader::ReadBytes<StlReader>(theData, theSize, "stl");
}
