#include <PCDM_StorageDriver.hxx>

#include <OSD_OpenFile.hxx>

#include <fstream>

void PCDM_StorageDriver::Write(const quorvane::handle<CDM_Document>& theDocument,
                               const TCollection_ExtendedString& theFileName)
{
  std::ofstream aStream;
  OSD_OpenStream(aStream, theFileName, std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aStream.is_open())
  {
    SetIsError(Standard_True);
    SetStoreStatus(PCDM_SS_WriteFailure);
    return;
  }
  Write(theDocument, aStream);
  aStream.flush();
  if (!aStream.good() && !IsError())
  {
    SetIsError(Standard_True);
    SetStoreStatus(PCDM_SS_WriteFailure);
  }
}
