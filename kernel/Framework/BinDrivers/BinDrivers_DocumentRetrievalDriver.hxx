#ifndef BinDrivers_DocumentRetrievalDriver_HeaderFile
#define BinDrivers_DocumentRetrievalDriver_HeaderFile

#include <BinLDrivers_DocumentRetrievalDriver.hxx>

//! Reads "BinTree" documents: standard attributes and named shapes.
class BinDrivers_DocumentRetrievalDriver : public BinLDrivers_DocumentRetrievalDriver
{
  QRV_DEFINE_RTTI(BinDrivers_DocumentRetrievalDriver, BinLDrivers_DocumentRetrievalDriver)
public:
  BinDrivers_DocumentRetrievalDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
