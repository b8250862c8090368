#include <BinDrivers.hxx>

#include <BinDrivers_DocumentRetrievalDriver.hxx>
#include <BinDrivers_DocumentStorageDriver.hxx>
#include <BinLDrivers.hxx>
#include <BinMNaming.hxx>

void BinDrivers::DefineFormat(const quorvane::handle<TDocStd_Application>& theApplication)
{
  theApplication->DefineFormat("BinTree", "Binary label tree document", "tbf", new BinDrivers_DocumentRetrievalDriver(),
                               new BinDrivers_DocumentStorageDriver());
}

quorvane::handle<BinMDF_ADriverTable> BinDrivers::AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger)
{
  const quorvane::handle<BinMDF_ADriverTable> aTable = BinLDrivers::AttributeDrivers(theMessenger);
  BinMNaming::AddDrivers(aTable, theMessenger);
  return aTable;
}

quorvane::handle<BinMDF_ADriverTable> BinDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinDrivers::AttributeDrivers(theMessenger);
}

quorvane::handle<BinMDF_ADriverTable> BinDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinDrivers::AttributeDrivers(theMessenger);
}
