// Reads any bytes as an XT transmit file into a model and walks it.
#include "Fuzz_Xt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Xt::ReadModel(theData, theSize);
}
