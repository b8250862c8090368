// Reads any bytes as a JT Int32 compressed data packet and decodes it.
#include "Fuzz_Jt.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Jt::ReadPacket(theData, theSize);
}
