// Any bytes as a PMI object (dimension, datum, datum target, tolerance or
// note) in the view or built as a shape, placed on points and small shapes,
// then computed and selected, or built.
#include "Fuzz_PmiObjects.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_PmiObjects::Run(theData, theSize);
  return 0;
}
