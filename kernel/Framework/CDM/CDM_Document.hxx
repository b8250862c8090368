#ifndef CDM_Document_HeaderFile
#define CDM_Document_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TColStd_SequenceOfExtendedString.hxx>

class CDM_Application;

//! A document as its application knows it: the format and format version it
//! is stored in, where it was last stored or read from, a count of changes
//! since then, comments, and the application it is open in (if any).
class CDM_Document : public Standard_Transient
{
  QRV_DEFINE_RTTI(CDM_Document, Standard_Transient)
public:
  //! The format version written by default; older versions exist only to
  //! write files that older programs read.
  static Standard_Integer CurrentStorageFormatVersion();

  ~CDM_Document() override;

  const TCollection_ExtendedString& StorageFormat() const { return myStorageFormat; }
  void ChangeStorageFormat(const TCollection_ExtendedString& theFormat) { myStorageFormat = theFormat; }
  Standard_Integer StorageFormatVersion() const { return myStorageFormatVersion; }
  void ChangeStorageFormatVersion(const Standard_Integer theVersion) { myStorageFormatVersion = theVersion; }

  //! True once the document was stored or read: it then has a path.
  Standard_Boolean IsSaved() const { return myIsSaved; }
  //! The path it was last stored to or read from; empty if none.
  const TCollection_ExtendedString& GetPath() const { return myPath; }
  //! The file name part of the path.
  TCollection_ExtendedString GetName() const;
  //! Records a successful storage or reading at thePath; the document is then unmodified.
  void SetSaved(const TCollection_ExtendedString& thePath);

  void Modify() { ++myModifications; }
  void UnModify() { myModifications = 0; }
  Standard_Boolean IsModified() const { return myModifications > 0; }
  Standard_Integer Modifications() const { return myModifications; }
  void SetModifications(const Standard_Integer theModifications) { myModifications = theModifications; }

  void AddComment(const TCollection_ExtendedString& theComment) { myComments.Append(theComment); }
  void SetComments(const TColStd_SequenceOfExtendedString& theComments) { myComments = theComments; }
  void Comments(TColStd_SequenceOfExtendedString& theComments) const { theComments = myComments; }

  //! True while the document is open in an application.
  Standard_Boolean IsOpened() const { return myApplication != nullptr; }
  //! The application the document is open in; null when closed.
  quorvane::handle<CDM_Application> Application() const;
  //! Called by the application when it takes or lets go of the document.
  void Open(const quorvane::handle<CDM_Application>& theApplication);
  void Close();

  //! Called by the application before it closes the document.
  virtual void BeforeClose() {}

  Standard_OStream& Dump(Standard_OStream& theStream) const;

protected:
  CDM_Document();

private:
  TCollection_ExtendedString       myStorageFormat;
  Standard_Integer                 myStorageFormatVersion;
  TCollection_ExtendedString       myPath;
  Standard_Boolean                 myIsSaved;
  Standard_Integer                 myModifications;
  TColStd_SequenceOfExtendedString myComments;
  //! Not a handle: the application holds its documents, not the reverse.
  CDM_Application*                 myApplication;
};

#endif
