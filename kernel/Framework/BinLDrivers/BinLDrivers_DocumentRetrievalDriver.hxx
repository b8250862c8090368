#ifndef BinLDrivers_DocumentRetrievalDriver_HeaderFile
#define BinLDrivers_DocumentRetrievalDriver_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <BinTools_ShapeSet.hxx>
#include <PCDM_RetrievalDriver.hxx>

#include <vector>

class BinTools_ByteReader;
class BinMDF_DocumentTreeReader;

//! Reads a document of the binary layout. The whole stream is read into
//! memory first; every count is checked against the bytes left before
//! anything is allocated for it, and a bad file leaves a failure status
//! (PCDM_RS_FormatFailure, PCDM_RS_NoVersion) and a message, never a crash.
class BinLDrivers_DocumentRetrievalDriver : public PCDM_RetrievalDriver
{
  QRV_DEFINE_RTTI(BinLDrivers_DocumentRetrievalDriver, PCDM_RetrievalDriver)
public:
  BinLDrivers_DocumentRetrievalDriver() {}

  //! A new empty document of the driver's format.
  virtual quorvane::handle<CDM_Document> CreateDocument();

  using PCDM_RetrievalDriver::Read;
  void Read(Standard_IStream& theIStream, const quorvane::handle<Storage_Data>& theStorageData,
            const quorvane::handle<CDM_Document>& theDocument,
            const quorvane::handle<CDM_Application>& theApplication) override;

  //! The format name stored in a binary document's header.
  TCollection_AsciiString FormatOfContent(const char* theHead, const Standard_Size theLength) const override;

  virtual quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);

  //! Drops what the driver keeps from the last document read (its shapes).
  virtual void Clear();

protected:
  //! The format name of the documents this driver makes.
  virtual TCollection_AsciiString FormatName() const { return "BinTree"; }

  //! Whether a file of storage format version theFileVersion can be read
  //! by a program of version theCurVersion.
  virtual Standard_Boolean CheckDocumentVersion(const Standard_Integer theFileVersion,
                                                const Standard_Integer theCurVersion);

  //! Reads the shape section into theShapes.
  virtual Standard_Boolean ReadShapeSection(BinTools_ByteReader& theReader, BinTools_ShapeSet& theShapes);

  //! Reads the label records and their attributes.
  virtual Standard_Boolean ReadSubTree(BinTools_ByteReader& theReader, BinMDF_DocumentTreeReader& theTree,
                                       const std::vector<quorvane::handle<BinMDF_ADriver>>& theTypes,
                                       const BinTools_ShapeSet& theShapes);

protected:
  quorvane::handle<BinMDF_ADriverTable> myDrivers;

private:
  BinTools_ShapeSet myOwnShapes;
};

#endif
