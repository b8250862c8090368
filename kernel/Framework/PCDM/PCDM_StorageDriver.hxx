#ifndef PCDM_StorageDriver_HeaderFile
#define PCDM_StorageDriver_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <PCDM_StoreStatus.hxx>
#include <TCollection_ExtendedString.hxx>

class CDM_Document;

//! Writes a document in one format. A writer sets its status (and the error
//! flag) instead of raising when it cannot write.
class PCDM_StorageDriver : public Standard_Transient
{
  QRV_DEFINE_RTTI(PCDM_StorageDriver, Standard_Transient)
public:
  //! Writes to the file theFileName: opens it and writes the stream; a file
  //! that cannot be opened gives PCDM_SS_WriteFailure.
  virtual void Write(const quorvane::handle<CDM_Document>& theDocument, const TCollection_ExtendedString& theFileName);
  virtual void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream) = 0;

  PCDM_StoreStatus GetStoreStatus() const { return myStatus; }
  void SetStoreStatus(const PCDM_StoreStatus theStatus) { myStatus = theStatus; }
  Standard_Boolean IsError() const { return myIsError; }
  void SetIsError(const Standard_Boolean theIsError) { myIsError = theIsError; }

  //! The format name the driver writes under.
  const TCollection_ExtendedString& GetFormat() const { return myFormat; }
  void SetFormat(const TCollection_ExtendedString& theFormat) { myFormat = theFormat; }

  //! The progress of the current writing, set by the application (may be null).
  const quorvane::handle<Message_ProgressIndicator>& Progress() const { return myProgress; }
  void SetProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress) { myProgress = theProgress; }

protected:
  PCDM_StorageDriver() : myStatus(PCDM_SS_OK), myIsError(Standard_False) {}

private:
  PCDM_StoreStatus                            myStatus;
  Standard_Boolean                            myIsError;
  TCollection_ExtendedString                  myFormat;
  quorvane::handle<Message_ProgressIndicator> myProgress;
};

#endif
