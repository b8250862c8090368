#ifndef Storage_Data_HeaderFile
#define Storage_Data_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TColStd_SequenceOfExtendedString.hxx>

//! What a reader learns from the header of a stored document (format,
//! versions, application, comments) and the error it met, handed along the
//! reading so that callers can report it.
class Storage_Data : public Standard_Transient
{
  QRV_DEFINE_RTTI(Storage_Data, Standard_Transient)
public:
  Storage_Data() : myFormatVersion(0), myIsError(Standard_False) {}

  const TCollection_AsciiString& StorageFormat() const { return myFormat; }
  void SetStorageFormat(const TCollection_AsciiString& theFormat) { myFormat = theFormat; }
  Standard_Integer StorageFormatVersion() const { return myFormatVersion; }
  void SetStorageFormatVersion(const Standard_Integer theVersion) { myFormatVersion = theVersion; }
  const TCollection_AsciiString& ApplicationName() const { return myApplicationName; }
  void SetApplicationName(const TCollection_AsciiString& theName) { myApplicationName = theName; }
  const TCollection_AsciiString& ApplicationVersion() const { return myApplicationVersion; }
  void SetApplicationVersion(const TCollection_AsciiString& theVersion) { myApplicationVersion = theVersion; }
  const TCollection_AsciiString& CreationDate() const { return myCreationDate; }
  void SetCreationDate(const TCollection_AsciiString& theDate) { myCreationDate = theDate; }

  const TColStd_SequenceOfExtendedString& Comments() const { return myComments; }
  void AddComment(const TCollection_ExtendedString& theComment) { myComments.Append(theComment); }
  const TColStd_SequenceOfAsciiString& UserInfo() const { return myUserInfo; }
  void AddUserInfo(const TCollection_AsciiString& theInfo) { myUserInfo.Append(theInfo); }

  //! True once SetError() was called.
  Standard_Boolean IsError() const { return myIsError; }
  const TCollection_AsciiString& ErrorText() const { return myErrorText; }
  void SetError(const TCollection_AsciiString& theText)
  {
    myIsError   = Standard_True;
    myErrorText = theText;
  }
  void ClearError()
  {
    myIsError = Standard_False;
    myErrorText.Clear();
  }

private:
  TCollection_AsciiString          myFormat;
  Standard_Integer                 myFormatVersion;
  TCollection_AsciiString          myApplicationName;
  TCollection_AsciiString          myApplicationVersion;
  TCollection_AsciiString          myCreationDate;
  TColStd_SequenceOfExtendedString myComments;
  TColStd_SequenceOfAsciiString    myUserInfo;
  Standard_Boolean                 myIsError;
  TCollection_AsciiString          myErrorText;
};

#endif
