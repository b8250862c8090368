// Reads any bytes as a compressed JT block through the stacked readers.
#include "Fuzz_Jt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Jt::ReadStream(theData, theSize);
}
