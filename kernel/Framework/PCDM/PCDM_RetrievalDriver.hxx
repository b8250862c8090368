#ifndef PCDM_RetrievalDriver_HeaderFile
#define PCDM_RetrievalDriver_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <PCDM_ReaderStatus.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

class CDM_Application;
class CDM_Document;
class Storage_Data;

//! Reads a stored document of one or more formats into a new document made
//! by the application. A reader never raises for bad content: it sets its
//! status (and leaves the document as far as it got).
class PCDM_RetrievalDriver : public Standard_Transient
{
  QRV_DEFINE_RTTI(PCDM_RetrievalDriver, Standard_Transient)
public:
  //! Reads the file theFileName: opens it and reads the stream; a file that
  //! cannot be opened gives PCDM_RS_OpenError.
  virtual void Read(const TCollection_ExtendedString& theFileName,
                    const quorvane::handle<CDM_Document>& theNewDocument,
                    const quorvane::handle<CDM_Application>& theApplication);
  //! Reads theIStream into theDocument; theStorageData receives what the header says.
  virtual void Read(Standard_IStream& theIStream,
                    const quorvane::handle<Storage_Data>& theStorageData,
                    const quorvane::handle<CDM_Document>& theDocument,
                    const quorvane::handle<CDM_Application>& theApplication) = 0;

  //! The name of the document format the first bytes of a file are in, when
  //! this reader knows it (also for formats it cannot read); empty otherwise.
  //! theHead holds at most the first kilobyte.
  virtual TCollection_AsciiString FormatOfContent(const char* theHead, const Standard_Size theLength) const
  {
    (void)theHead;
    (void)theLength;
    return TCollection_AsciiString();
  }

  PCDM_ReaderStatus GetStatus() const { return myStatus; }
  void SetStatus(const PCDM_ReaderStatus theStatus) { myStatus = theStatus; }

  //! The progress of the current reading, set by the application (may be null).
  const quorvane::handle<Message_ProgressIndicator>& Progress() const { return myProgress; }
  void SetProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress) { myProgress = theProgress; }

protected:
  PCDM_RetrievalDriver() : myStatus(PCDM_RS_OK) {}

private:
  PCDM_ReaderStatus                           myStatus;
  quorvane::handle<Message_ProgressIndicator> myProgress;
};

#endif
