#ifndef ZelImport_HeaderFile
#define ZelImport_HeaderFile

#include <FileFormat.h>
#include <FileProperties.h>
#include <ZelDocument.h>

#include <RWMesh_CafReader.hxx>

//! Base of every reader. Adds to the kernel's document-filling reader the
//! target ZelDocument, the read file's properties, the format being read
//! and whether it carries a length unit; fixes the system side of the
//! coordinate-system converter (kernel working unit, Z up) for all readers.
class ZelImport : public RWMesh_CafReader
{
  QRV_DEFINE_RTTI(ZelImport, RWMesh_CafReader)
public:
  ZelImport();

  //! Reads thePath into the document (only its header with theOnlyHeader).
  //! Every concrete reader overrides it; the base body raises
  //! Standard_NotImplemented.
  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override = 0;

  //! The kernel's mesh-reading step; only mesh readers implement it, the
  //! base raises Standard_NotImplemented.
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theOnlyHeader) override;

  //! Sets the document to fill: its file properties become the reader's,
  //! its kernel document the kernel reader's target.
  void SetDocument(const quorvane::handle<ZelDocument>& theDocument);

  //! Creates a document (on a new document application) when none is set.
  void checkCreateDocument();

  //! False, with a failure naming the encoding, when thePath is UTF-16 text:
  //! for readers of formats that they take as ASCII or UTF-8 text only.
  static bool checkNotUtf16Text(const TCollection_AsciiString& thePath);

  const quorvane::handle<ZelDocument>& ZelDoc() const { return myDocument; }
  const quorvane::handle<FileProperties>& FileProps() const { return myFileProps; }

  FileFormat Format() const { return myFormat; }
  void SetFormat(FileFormat theFormat) { myFormat = theFormat; }

  //! Whether files of the format carry no length unit.
  bool IsNoLengthUnit() const { return myNoLengthUnit; }
  void SetNoLengthUnit(bool theValue) { myNoLengthUnit = theValue; }

protected:
  //! The answer of a reader that knows its format but cannot read it:
  //! without a document it raises Standard_ProgramError(theNoDocument);
  //! otherwise, unless theOnlyHeader, it sends "File <path> has unsupported
  //! format". Always false.
  bool refuseFile(const TCollection_AsciiString& thePath, const bool theOnlyHeader, const char* theNoDocument) const;

  // Set by the factory and copied by the folder import directly.
public:
  quorvane::handle<ZelDocument> myDocument;
  quorvane::handle<FileProperties> myFileProps;
  FileFormat myFormat;
  bool myNoLengthUnit;
};

#endif
