// Reads any bytes as a STEP file and transfers what was read, into an XCAF
// document and into shapes.
#include "Fuzz_StepTransfer.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_StepTransfer::Run(theData, theSize);
  return 0;
}
