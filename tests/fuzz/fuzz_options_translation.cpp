// Any bytes as a translation file; see Fuzz_Options::TranslationBytes.
#include "Fuzz_Options.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Options::TranslationBytes(theData, theSize);
  return 0;
}
