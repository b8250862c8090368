// Reads any bytes (up to 64 KB) as an ASCII DXF drawing into a document.
#include "Fuzz_Dxf.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Dxf::ImportDocument(theData, theSize);
  return 0;
}
