// Reads any bytes as the connectivity record of a topologically compressed
// JT mesh, decodes its packets and the mesh.
#include "Fuzz_Jt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Jt::ReadMesh(theData, theSize);
}
