#ifndef XmlXCAFDrivers_DocumentRetrievalDriver_HeaderFile
#define XmlXCAFDrivers_DocumentRetrievalDriver_HeaderFile

#include <XmlDrivers_DocumentRetrievalDriver.hxx>

//! Reads "XmlXCAF" documents.
class XmlXCAFDrivers_DocumentRetrievalDriver : public XmlDrivers_DocumentRetrievalDriver
{
  QRV_DEFINE_RTTI(XmlXCAFDrivers_DocumentRetrievalDriver, XmlDrivers_DocumentRetrievalDriver)
public:
  XmlXCAFDrivers_DocumentRetrievalDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;

protected:
  TCollection_AsciiString FormatName() const override { return "XmlXCAF"; }
};

#endif
