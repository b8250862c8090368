// Reads any bytes as an XmlXCAF document; what reads must write and read again.
#include "Fuzz_Tools.hxx"

#include <XmlXCAFDrivers_DocumentRetrievalDriver.hxx>
#include <XmlXCAFDrivers_DocumentStorageDriver.hxx>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  return Fuzz_Tools::DocumentRoundTrip<XmlXCAFDrivers_DocumentRetrievalDriver, XmlXCAFDrivers_DocumentStorageDriver>(
    theData, theSize, "XmlXCAF");
}
