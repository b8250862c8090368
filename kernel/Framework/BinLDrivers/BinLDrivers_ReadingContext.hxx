#ifndef BinLDrivers_ReadingContext_HeaderFile
#define BinLDrivers_ReadingContext_HeaderFile

#include <Message_Messenger.hxx>
#include <PCDM_RetrievalDriver.hxx>
#include <TDocStd_Document.hxx>

#include <string>

class Storage_Data;

//! What the binary and XML document readers share around the reading of
//! one document: the target document, the messenger of the application,
//! the stream read whole, and the reporting of failures (status of the
//! driver, error of the storage data, message "<format>: <reason>").
class BinLDrivers_ReadingContext
{
public:
  BinLDrivers_ReadingContext(PCDM_RetrievalDriver& theDriver, const char* theFormatName,
                             const quorvane::handle<Storage_Data>& theStorageData,
                             const quorvane::handle<CDM_Application>& theApplication);

  //! Takes theDocument and reads theStream whole; false (status set) when
  //! theDocument is no TDocStd_Document or the stream fails.
  Standard_Boolean Start(const quorvane::handle<CDM_Document>& theDocument, Standard_IStream& theStream);

  const quorvane::handle<TDocStd_Document>& Document() const { return myDocument; }
  const quorvane::handle<Message_Messenger>& Messenger() const { return myMessenger; }
  std::string& Data() { return myData; }

  //! Sets theStatus and reports theReason.
  void Fail(const PCDM_ReaderStatus theStatus, const TCollection_AsciiString& theReason);

  //! Records what the header said.
  void SetHeader(const TCollection_AsciiString& theFormat, const Standard_Integer theVersion,
                 const TCollection_AsciiString& theApplication, const TCollection_AsciiString& theAppVersion);

private:
  PCDM_RetrievalDriver& myDriver;
  const char* myFormatName;
  quorvane::handle<Storage_Data> myStorageData;
  quorvane::handle<Message_Messenger> myMessenger;
  quorvane::handle<TDocStd_Document> myDocument;
  std::string myData;
};

#endif
