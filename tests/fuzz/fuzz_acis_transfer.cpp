// Reads any bytes (up to 64 KB) as an ACIS file and transfers every root to shapes.
#include "Fuzz_Acis.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (!Fuzz_Acis::Transfer(theData, theSize))
    std::abort();
  return 0;
}
