// Reads any bytes as a JT vertex coordinate or normal array with one of the
// four loaders and decodes it.
#include "Fuzz_Jt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Jt::ReadVertices(theData, theSize);
}
