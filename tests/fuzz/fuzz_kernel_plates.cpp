// Builds lofts and plate surfaces from curves, sections and constraints made
// of any bytes: refusals are "not done", nothing crashes or runs long.
#include "Fuzz_Plates.hxx"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Plates::Run(theData, theSize);
  return 0;
}
