// Reads any bytes (up to 64 KB) as B-Rep text and writes the shape as ACIS
// SAT and SAB, which must read back.
#include "Fuzz_Acis.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (!Fuzz_Acis::WriteShape(theData, theSize))
    std::abort();
  return 0;
}
