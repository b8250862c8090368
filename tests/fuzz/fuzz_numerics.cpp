// Builds curves, surfaces and points from any bytes and projects, inverts
// and searches extrema on them: answers finite, within bounds and caps.
#include "Fuzz_Geometry.hxx"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Geometry::Run(theData, theSize);
  return 0;
}
