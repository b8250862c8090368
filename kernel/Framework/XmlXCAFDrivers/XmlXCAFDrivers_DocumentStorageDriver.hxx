#ifndef XmlXCAFDrivers_DocumentStorageDriver_HeaderFile
#define XmlXCAFDrivers_DocumentStorageDriver_HeaderFile

#include <XmlDrivers_DocumentStorageDriver.hxx>

//! Writes "XmlXCAF" documents.
class XmlXCAFDrivers_DocumentStorageDriver : public XmlDrivers_DocumentStorageDriver
{
  QRV_DEFINE_RTTI(XmlXCAFDrivers_DocumentStorageDriver, XmlDrivers_DocumentStorageDriver)
public:
  XmlXCAFDrivers_DocumentStorageDriver() {}

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
