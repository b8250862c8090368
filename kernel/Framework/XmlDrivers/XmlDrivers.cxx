#include <XmlDrivers.hxx>

#include <BinDrivers.hxx>
#include <XmlDrivers_DocumentRetrievalDriver.hxx>
#include <XmlDrivers_DocumentStorageDriver.hxx>

void XmlDrivers::DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication)
{
  theApplication->DefineFormat("XmlTree", "XML label tree document", "xml", new XmlDrivers_DocumentRetrievalDriver(),
                               new XmlDrivers_DocumentStorageDriver());
}

quorvane::handle<BinMDF_ADriverTable> XmlDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinDrivers::AttributeDrivers(theMessenger);
}

quorvane::handle<BinMDF_ADriverTable> XmlDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinDrivers::AttributeDrivers(theMessenger);
}
