// Reads any bytes as a JT file into a fresh document.
#include "Fuzz_JtImport.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_JtImport::ImportDocument(theData, theSize);
}
