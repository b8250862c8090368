#ifndef BinXCAFDrivers_DocumentStorageDriver_HeaderFile
#define BinXCAFDrivers_DocumentStorageDriver_HeaderFile

#include <BinDrivers_DocumentStorageDriver.hxx>

//! Writes "BinXCAF" (XBF) documents. Subclasses may change the driver
//! table (AttributeDrivers) and the stream writing (Write).
class BinXCAFDrivers_DocumentStorageDriver : public BinDrivers_DocumentStorageDriver
{
  QRV_DEFINE_RTTI(BinXCAFDrivers_DocumentStorageDriver, BinDrivers_DocumentStorageDriver)
public:
  BinXCAFDrivers_DocumentStorageDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
