// Reads any bytes as a Gmsh file; every element must name a node.
#include "Fuzz_MeshReader.hxx"

#include <gmsh/GmshReader.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  static const bool THE_IS_DECLARED = [] {
    GmshReader::StaticInit();
    return true;
  }();
  (void)THE_IS_DECLARED;
  return Fuzz_MeshReader::ReadBytes<GmshReader>(theData, theSize, "msh");
}
