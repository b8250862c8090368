// Builds B-spline and Bezier curves and surfaces from any bytes, then
// evaluates and edits them: refusals are construction errors, nothing crashes.
#include "Fuzz_BSpline.hxx"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_BSpline::Run(theData, theSize);
  return 0;
}
