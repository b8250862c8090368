#ifndef CustomBinXCAFRetrievalDriver_HeaderFile
#define CustomBinXCAFRetrievalDriver_HeaderFile

#include <BinXCAFDrivers_DocumentRetrievalDriver.hxx>

//! Reads XBF documents and releases the shapes of the file as soon as the
//! document has been read.
class CustomBinXCAFRetrievalDriver : public BinXCAFDrivers_DocumentRetrievalDriver
{
  QRV_DEFINE_RTTI(CustomBinXCAFRetrievalDriver, BinXCAFDrivers_DocumentRetrievalDriver)
public:
  CustomBinXCAFRetrievalDriver() {}

  using BinXCAFDrivers_DocumentRetrievalDriver::Read;
  void Read(Standard_IStream& theIStream, const quorvane::handle<Storage_Data>& theStorageData,
            const quorvane::handle<CDM_Document>& theDocument,
            const quorvane::handle<CDM_Application>& theApplication) override;
};

#endif
