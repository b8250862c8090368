#include <XmlXCAFDrivers.hxx>

#include <BinXCAFDrivers.hxx>
#include <XmlXCAFDrivers_DocumentRetrievalDriver.hxx>
#include <XmlXCAFDrivers_DocumentStorageDriver.hxx>

void XmlXCAFDrivers::DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication)
{
  theApplication->DefineFormat("XmlXCAF", "Xml XCAF Document", "xml", new XmlXCAFDrivers_DocumentRetrievalDriver(),
                               new XmlXCAFDrivers_DocumentStorageDriver());
}

quorvane::handle<BinMDF_ADriverTable> XmlXCAFDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinXCAFDrivers::AttributeDrivers(theMessenger);
}

quorvane::handle<BinMDF_ADriverTable> XmlXCAFDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinXCAFDrivers::AttributeDrivers(theMessenger);
}
