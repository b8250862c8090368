// Reads any bytes as an ASCII DXF file into a model, dumps and writes it.
#include "Fuzz_Dxf.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Dxf::ReadModel(theData, theSize);
  return 0;
}
