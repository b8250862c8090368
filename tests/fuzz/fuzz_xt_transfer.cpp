// Reads any bytes (up to 64 KB) as an XT transmit file and transfers it
// into a document.
#include "Fuzz_Xt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize > 64 * 1024)
    return 0;
  return Fuzz_Xt::Transfer(theData, theSize);
}
