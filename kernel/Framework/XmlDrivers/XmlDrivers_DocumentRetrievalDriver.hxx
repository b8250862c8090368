#ifndef XmlDrivers_DocumentRetrievalDriver_HeaderFile
#define XmlDrivers_DocumentRetrievalDriver_HeaderFile

#include <XmlLDrivers_DocumentRetrievalDriver.hxx>

//! Reads "XmlTree" documents: standard attributes and named shapes.
class XmlDrivers_DocumentRetrievalDriver : public XmlLDrivers_DocumentRetrievalDriver
{
  QRV_DEFINE_RTTI(XmlDrivers_DocumentRetrievalDriver, XmlLDrivers_DocumentRetrievalDriver)
public:
  XmlDrivers_DocumentRetrievalDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
