// Reads any bytes as an ACIS text file, writes it in both forms and reads it again.
#include "Fuzz_Acis.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (!Fuzz_Acis::ReadWriteRead(theData, theSize, ""))
    std::abort();
  return 0;
}
