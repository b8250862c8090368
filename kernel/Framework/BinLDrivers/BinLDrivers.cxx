#include <BinLDrivers.hxx>

#include <BinMDF.hxx>
#include <BinMDataStd.hxx>
#include <Message_ProgressSentry.hxx>

quorvane::handle<BinMDF_ADriverTable> BinLDrivers::AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger)
{
  quorvane::handle<BinMDF_ADriverTable> aTable = new BinMDF_ADriverTable();
  BinMDF::AddDrivers(aTable, theMessenger);
  BinMDataStd::AddDrivers(aTable, theMessenger);
  return aTable;
}

void BinLDrivers::SetFailure(PCDM_StorageDriver& theWriter, const PCDM_StoreStatus theStatus)
{
  theWriter.SetIsError(Standard_True);
  theWriter.SetStoreStatus(theStatus);
}

void BinLDrivers::EndWriting(PCDM_StorageDriver& theWriter, const Message_ProgressSentry& theSentry,
                             const Standard_OStream& theStream)
{
  if (theSentry.UserBreak())
    SetFailure(theWriter, PCDM_SS_UserBreak);
  else if (!theStream.good())
    SetFailure(theWriter, PCDM_SS_WriteFailure);
}
