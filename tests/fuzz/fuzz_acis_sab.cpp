// Reads any bytes after the binary magic as an ACIS binary file, writes it in
// both forms and reads it again.
#include "Fuzz_Acis.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  // Seeds hold the magic already; inputs that lost it still read as binary.
  const std::string aFront(reinterpret_cast<const char*>(theData), theSize < 15 ? theSize : 15);
  const bool hasMagic = aFront == "ACIS BinaryFile" || aFront == "ASM BinaryFile4";
  if (!Fuzz_Acis::ReadWriteRead(theData, theSize, hasMagic ? "" : "ACIS BinaryFile"))
    std::abort();
  return 0;
}
