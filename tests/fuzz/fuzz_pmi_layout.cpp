// Any bytes as points, planes and sizes of linear, angular and leader lines,
// laid out in the viewer's mode or built as shapes.
#include "Fuzz_Pmi.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Pmi::RunLayout(theData, theSize);
  return 0;
}
