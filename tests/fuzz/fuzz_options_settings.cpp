// Any bytes as the settings file under the three option pages; see Fuzz_Options::SettingsBytes.
#include "Fuzz_Options.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Options::SettingsBytes(theData, theSize);
  return 0;
}
