#ifndef XmlDrivers_DocumentStorageDriver_HeaderFile
#define XmlDrivers_DocumentStorageDriver_HeaderFile

#include <XmlLDrivers_DocumentStorageDriver.hxx>

//! Writes "XmlTree" documents: standard attributes and named shapes.
class XmlDrivers_DocumentStorageDriver : public XmlLDrivers_DocumentStorageDriver
{
  QRV_DEFINE_RTTI(XmlDrivers_DocumentStorageDriver, XmlLDrivers_DocumentStorageDriver)
public:
  XmlDrivers_DocumentStorageDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
