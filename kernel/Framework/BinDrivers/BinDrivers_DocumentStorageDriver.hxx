#ifndef BinDrivers_DocumentStorageDriver_HeaderFile
#define BinDrivers_DocumentStorageDriver_HeaderFile

#include <BinLDrivers_DocumentStorageDriver.hxx>

//! Writes "BinTree" documents: standard attributes and named shapes.
class BinDrivers_DocumentStorageDriver : public BinLDrivers_DocumentStorageDriver
{
  QRV_DEFINE_RTTI(BinDrivers_DocumentStorageDriver, BinLDrivers_DocumentStorageDriver)
public:
  BinDrivers_DocumentStorageDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
