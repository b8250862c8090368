#include <BinLDrivers_ReadingContext.hxx>

#include <BRepTools_TextFormat.pxx>
#include <BinMDF_DocumentTree.hxx>
#include <Storage_Data.hxx>

BinLDrivers_ReadingContext::BinLDrivers_ReadingContext(PCDM_RetrievalDriver& theDriver, const char* theFormatName,
                                                       const quorvane::handle<Storage_Data>& theStorageData,
                                                       const quorvane::handle<CDM_Application>& theApplication)
: myDriver(theDriver), myFormatName(theFormatName), myStorageData(theStorageData),
  myMessenger(BinMDF_DocumentTree::Messenger(theApplication))
{
}

Standard_Boolean BinLDrivers_ReadingContext::Start(const quorvane::handle<CDM_Document>& theDocument,
                                                   Standard_IStream& theStream)
{
  myDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
  if (myDocument.IsNull())
  {
    myDriver.SetStatus(PCDM_RS_NoDocument);
    return Standard_False;
  }
  if (!BRepTools_ReadWhole(theStream, myData))
  {
    Fail(PCDM_RS_OpenError, "the stream cannot be read");
    return Standard_False;
  }
  return Standard_True;
}

void BinLDrivers_ReadingContext::Fail(const PCDM_ReaderStatus theStatus, const TCollection_AsciiString& theReason)
{
  myDriver.SetStatus(theStatus);
  if (theStatus == PCDM_RS_UserBreak)
    return;
  const TCollection_AsciiString aText = TCollection_AsciiString(myFormatName) + ": " + theReason;
  if (!myStorageData.IsNull())
    myStorageData->SetError(aText);
  myMessenger->Send(aText, Message_Fail);
}

void BinLDrivers_ReadingContext::SetHeader(const TCollection_AsciiString& theFormat, const Standard_Integer theVersion,
                                           const TCollection_AsciiString& theApplication,
                                           const TCollection_AsciiString& theAppVersion)
{
  myDocument->ChangeStorageFormatVersion(theVersion);
  if (myStorageData.IsNull())
    return;
  myStorageData->SetStorageFormat(theFormat);
  myStorageData->SetStorageFormatVersion(theVersion);
  myStorageData->SetApplicationName(theApplication);
  myStorageData->SetApplicationVersion(theAppVersion);
}
