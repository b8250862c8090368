// Any bytes as a PMI label text: readable-text conversion, splitting at the
// datum separator, and a note label measuring and building it in both modes.
#include "Fuzz_Pmi.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  Fuzz_Pmi::RunText(theData, theSize);
  return 0;
}
