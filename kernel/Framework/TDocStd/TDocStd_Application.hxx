#ifndef TDocStd_Application_HeaderFile
#define TDocStd_Application_HeaderFile

#include <CDM_Application.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_Sequence.hxx>
#include <PCDM_ReaderStatus.hxx>
#include <PCDM_RetrievalDriver.hxx>
#include <PCDM_StorageDriver.hxx>
#include <PCDM_StoreStatus.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TDocStd_Document.hxx>

#include <vector>

//! Creates, opens, stores and closes documents of the formats defined on it.
//!
//! A format is a name with a description, a file extension, a reader and a
//! writer (either may be null). Opening a file finds its format by content
//! (every reader is asked, in definition order, which format the first
//! bytes are in), else by the file extension. Storing writes to a temporary
//! file beside the target, renamed over it only once the writer succeeded,
//! so a failed save never damages an existing file.
class TDocStd_Application : public CDM_Application
{
  QRV_DEFINE_RTTI(TDocStd_Application, CDM_Application)
public:
  TDocStd_Application();
  ~TDocStd_Application() override;

  //! Defines (or redefines) a format.
  void DefineFormat(const TCollection_AsciiString& theFormat,
                    const TCollection_AsciiString& theDescription,
                    const TCollection_AsciiString& theExtension,
                    const quorvane::handle<PCDM_RetrievalDriver>& theReader,
                    const quorvane::handle<PCDM_StorageDriver>& theWriter);
  //! Names of the formats that can be read (written), in definition order.
  void ReadingFormats(TColStd_SequenceOfAsciiString& theFormats) const;
  void WritingFormats(TColStd_SequenceOfAsciiString& theFormats) const;
  virtual quorvane::handle<PCDM_RetrievalDriver> ReaderFromFormat(const TCollection_ExtendedString& theFormat);
  virtual quorvane::handle<PCDM_StorageDriver> WriterFromFormat(const TCollection_ExtendedString& theFormat);
  //! The format of the file thePath (by content, then extension); false when
  //! the file cannot be read or no format fits.
  Standard_Boolean Format(const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theFormat);

  Standard_Integer NbDocuments() const { return myDocuments.Length(); }
  //! The document theIndex (1..NbDocuments()).
  void GetDocument(const Standard_Integer theIndex, quorvane::handle<TDocStd_Document>& theDocument) const;

  //! A new empty document of theFormat, open in this application.
  virtual void NewDocument(const TCollection_ExtendedString& theFormat, quorvane::handle<CDM_Document>& theDocument);
  void NewDocument(const TCollection_ExtendedString& theFormat, quorvane::handle<TDocStd_Document>& theDocument);
  //! Prepares a new document; nothing by default.
  virtual void InitDocument(const quorvane::handle<CDM_Document>& theDocument) const;

  //! True when the document is open in this application.
  Standard_Boolean CanClose(const quorvane::handle<TDocStd_Document>& theDocument) const;
  //! Aborts its commands, drops its undo steps and lets it go.
  void Close(const quorvane::handle<TDocStd_Document>& theDocument);

  //! Reads the file thePath into a new document, open in this application.
  PCDM_ReaderStatus Open(const TCollection_ExtendedString& thePath,
                         quorvane::handle<TDocStd_Document>& theDocument,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Reads a document from a stream; its format is found by content only.
  PCDM_ReaderStatus Open(Standard_IStream& theIStream,
                         quorvane::handle<TDocStd_Document>& theDocument,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Stores theDocument in its storage format at thePath, which becomes its path.
  PCDM_StoreStatus SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                          const TCollection_ExtendedString& thePath,
                          const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! The same, with a text telling what went wrong (empty on success).
  PCDM_StoreStatus SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                          const TCollection_ExtendedString& thePath,
                          TCollection_ExtendedString& theStatusMessage,
                          const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  PCDM_StoreStatus SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                          Standard_OStream& theOStream,
                          const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  PCDM_StoreStatus SaveAs(const quorvane::handle<TDocStd_Document>& theDocument,
                          Standard_OStream& theOStream,
                          TCollection_ExtendedString& theStatusMessage,
                          const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Stores theDocument again at its path.
  PCDM_StoreStatus Save(const quorvane::handle<TDocStd_Document>& theDocument,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  PCDM_StoreStatus Save(const quorvane::handle<TDocStd_Document>& theDocument,
                        TCollection_ExtendedString& theStatusMessage,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Called by documents when a command opens, is committed or aborted.
  virtual void OnOpenTransaction(const quorvane::handle<TDocStd_Document>& theDocument) { (void)theDocument; }
  virtual void OnCommitTransaction(const quorvane::handle<TDocStd_Document>& theDocument) { (void)theDocument; }
  virtual void OnAbortTransaction(const quorvane::handle<TDocStd_Document>& theDocument) { (void)theDocument; }

private:
  struct FormatDefinition
  {
    TCollection_AsciiString                Name;
    TCollection_AsciiString                Description;
    TCollection_AsciiString                Extension;
    quorvane::handle<PCDM_RetrievalDriver> Reader;
    quorvane::handle<PCDM_StorageDriver>   Writer;
  };

  const FormatDefinition* findFormat(const TCollection_ExtendedString& theFormat) const;
  //! The format whose extension thePath has; empty when none.
  TCollection_AsciiString formatOfExtension(const TCollection_AsciiString& thePath) const;
  //! The format the first bytes are in, by asking the readers; empty when none knows.
  TCollection_AsciiString formatOfContent(const char* theHead, const Standard_Size theLength) const;
  PCDM_ReaderStatus read(Standard_IStream& theIStream,
                         const TCollection_AsciiString& theFallbackFormat,
                         const TCollection_ExtendedString* thePath,
                         quorvane::handle<TDocStd_Document>& theDocument,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress);
  PCDM_StoreStatus write(const quorvane::handle<TDocStd_Document>& theDocument,
                         Standard_OStream& theOStream,
                         TCollection_ExtendedString& theStatusMessage,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  std::vector<FormatDefinition>                          myFormats;
  NCollection_Sequence<quorvane::handle<TDocStd_Document>> myDocuments;
};

#endif
