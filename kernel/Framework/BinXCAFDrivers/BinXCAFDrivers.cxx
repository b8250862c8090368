#include <BinXCAFDrivers.hxx>

#include <BinDrivers.hxx>
#include <BinMXCAFDoc.hxx>
#include <BinXCAFDrivers_DocumentRetrievalDriver.hxx>
#include <BinXCAFDrivers_DocumentStorageDriver.hxx>

void BinXCAFDrivers::DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication)
{
  theApplication->DefineFormat("BinXCAF", "Binary XCAF Document", "xbf", new BinXCAFDrivers_DocumentRetrievalDriver(),
                               new BinXCAFDrivers_DocumentStorageDriver());
}

quorvane::handle<BinMDF_ADriverTable> BinXCAFDrivers::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  const quorvane::handle<BinMDF_ADriverTable> aTable = BinDrivers::AttributeDrivers(theMessenger);
  BinMXCAFDoc::AddDrivers(aTable, theMessenger);
  return aTable;
}

quorvane::handle<BinMDF_ADriverTable> BinXCAFDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinXCAFDrivers::AttributeDrivers(theMessenger);
}

quorvane::handle<BinMDF_ADriverTable> BinXCAFDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinXCAFDrivers::AttributeDrivers(theMessenger);
}
