// Reads any bytes as an XBF document; what reads must write and read again.
#include "Fuzz_Tools.hxx"

#include <BinXCAFDrivers_DocumentRetrievalDriver.hxx>
#include <BinXCAFDrivers_DocumentStorageDriver.hxx>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Tools::DocumentRoundTrip<BinXCAFDrivers_DocumentRetrievalDriver, BinXCAFDrivers_DocumentStorageDriver>(
    theData, theSize, "BinXCAF");
}
