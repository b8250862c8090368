#include <PCDM_RetrievalDriver.hxx>

#include <OSD_OpenFile.hxx>
#include <Storage_Data.hxx>

#include <fstream>

void PCDM_RetrievalDriver::Read(const TCollection_ExtendedString& theFileName,
                                const quorvane::handle<CDM_Document>& theNewDocument,
                                const quorvane::handle<CDM_Application>& theApplication)
{
  std::ifstream aStream;
  OSD_OpenStream(aStream, theFileName, std::ios::in | std::ios::binary);
  if (!aStream.is_open())
  {
    SetStatus(PCDM_RS_OpenError);
    return;
  }
  Read(aStream, new Storage_Data(), theNewDocument, theApplication);
}
