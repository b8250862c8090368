#ifndef XmlLDrivers_DocumentRetrievalDriver_HeaderFile
#define XmlLDrivers_DocumentRetrievalDriver_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <BinTools_ShapeSet.hxx>
#include <PCDM_RetrievalDriver.hxx>

//! Reads a document of the XML layout. The file is parsed whole; malformed
//! XML or attribute fields give PCDM_RS_FormatFailure with a message, an
//! unknown layout or document version PCDM_RS_NoVersion.
class XmlLDrivers_DocumentRetrievalDriver : public PCDM_RetrievalDriver
{
  QRV_DEFINE_RTTI(XmlLDrivers_DocumentRetrievalDriver, PCDM_RetrievalDriver)
public:
  XmlLDrivers_DocumentRetrievalDriver() {}

  virtual quorvane::handle<CDM_Document> CreateDocument();

  using PCDM_RetrievalDriver::Read;
  void Read(Standard_IStream& theIStream, const quorvane::handle<Storage_Data>& theStorageData,
            const quorvane::handle<CDM_Document>& theDocument,
            const quorvane::handle<CDM_Application>& theApplication) override;

  TCollection_AsciiString FormatOfContent(const char* theHead, const Standard_Size theLength) const override;

  virtual quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);

  //! Drops the shapes kept from the last document read.
  virtual void Clear();

protected:
  virtual TCollection_AsciiString FormatName() const { return "XmlTree"; }

protected:
  quorvane::handle<BinMDF_ADriverTable> myDrivers;

private:
  BinTools_ShapeSet myOwnShapes;
};

#endif
