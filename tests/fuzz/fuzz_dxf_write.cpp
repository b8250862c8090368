// Builds a small document from any bytes (up to 4 KB), writes it as a DXF
// drawing and reads the text back.
#include "Fuzz_Dxf.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Dxf::WriteDocument(theData, theSize);
  return 0;
}
