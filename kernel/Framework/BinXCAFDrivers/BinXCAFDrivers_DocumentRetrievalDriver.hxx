#ifndef BinXCAFDrivers_DocumentRetrievalDriver_HeaderFile
#define BinXCAFDrivers_DocumentRetrievalDriver_HeaderFile

#include <BinDrivers_DocumentRetrievalDriver.hxx>

//! Reads "BinXCAF" (XBF) documents. The shapes of the last file stay with
//! the named-shape driver until Clear().
class BinXCAFDrivers_DocumentRetrievalDriver : public BinDrivers_DocumentRetrievalDriver
{
  QRV_DEFINE_RTTI(BinXCAFDrivers_DocumentRetrievalDriver, BinDrivers_DocumentRetrievalDriver)
public:
  BinXCAFDrivers_DocumentRetrievalDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;

protected:
  TCollection_AsciiString FormatName() const override { return "BinXCAF"; }
};

#endif
