// Faces made from any bytes, points classified against them, and 2D lines
// and circles intersected: every answer is a state, no crash or hang.
#include "Fuzz_Classify.hxx"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Classify::Run(theData, theSize);
  return 0;
}
