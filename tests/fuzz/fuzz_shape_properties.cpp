// Reads any bytes as B-Rep text (or, from "$MeshFormat" on, as a Gmsh file)
// into a document and runs the seven sections of the properties panel on
// it: rows come in pairs, and nothing crashes or hangs.
#include "Fuzz_ShapeProperties.hxx"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  if (const char* aFault = Fuzz_ShapeProperties::Run(theData, theSize))
    Fuzz_Tools::Fail(aFault);
  return 0;
}
