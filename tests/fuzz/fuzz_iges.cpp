// Reads any bytes as an IGES file, writes what was read back through the reader
// and transfers it into a document.
#include "Fuzz_Iges.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Iges::Run(theData, theSize);
  return 0;
}
