// Any bytes as UTF-8 text for the QML data models; see Fuzz_Models::ParseItem.
#include "Fuzz_Models.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Models::ParseItem(theData, theSize);
  return 0;
}
