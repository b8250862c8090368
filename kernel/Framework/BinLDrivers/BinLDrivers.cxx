#include <BinLDrivers.hxx>

#include <BinMDF.hxx>
#include <BinMDataStd.hxx>

quorvane::handle<BinMDF_ADriverTable> BinLDrivers::AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger)
{
  quorvane::handle<BinMDF_ADriverTable> aTable = new BinMDF_ADriverTable();
  BinMDF::AddDrivers(aTable, theMessenger);
  BinMDataStd::AddDrivers(aTable, theMessenger);
  return aTable;
}
