// Reads any bytes as a PTS point cloud; the points read become meshes without elements.
#include "Fuzz_MeshReader.hxx"

#include <pts/PtsReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_MeshReader::ReadBytes<PtsReader>(theData, theSize, "pts");
}
