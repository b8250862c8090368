#include <PCDM_StorageDriver.hxx>

#include <OSD_FileTransaction.hxx>

void PCDM_StorageDriver::Write(const quorvane::handle<CDM_Document>& theDocument,
                               const TCollection_ExtendedString& theFileName)
{
  TCollection_AsciiString anError;
  OSD_FileTransaction::WriteFile(
    TCollection_AsciiString(theFileName),
    [&](std::ostream& theStream) {
      Write(theDocument, theStream);
      return !IsError();
    },
    anError);
  if (!anError.IsEmpty() && !IsError())
  {
    SetIsError(Standard_True);
    SetStoreStatus(PCDM_SS_WriteFailure);
  }
}
