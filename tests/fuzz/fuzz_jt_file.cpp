// Reads any bytes as a whole JT file, then its late-loaded segments.
#include "Fuzz_Jt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Jt::ReadFile(theData, theSize);
}
