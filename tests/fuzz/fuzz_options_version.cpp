// Any bytes as a version text; see Fuzz_Options::VersionText.
#include "Fuzz_Options.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Options::VersionText(theData, theSize);
  return 0;
}
