// Reads any bytes as an OFF file; every element must name a node.
#include "Fuzz_MeshReader.hxx"

#include <off/OffReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_MeshReader::ReadBytes<OffReader>(theData, theSize, "off");
}
