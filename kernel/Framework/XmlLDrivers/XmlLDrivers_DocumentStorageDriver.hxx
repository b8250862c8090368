#ifndef XmlLDrivers_DocumentStorageDriver_HeaderFile
#define XmlLDrivers_DocumentStorageDriver_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <BinTools_ShapeSet.hxx>
#include <PCDM_StorageDriver.hxx>

//! Writes a document in the XML layout: the declaration, the document
//! element with the format name first, the labels with their attributes,
//! the shape section in the text shape format. The drivers come from
//! AttributeDrivers() on the first write and are kept (myDrivers).
class XmlLDrivers_DocumentStorageDriver : public PCDM_StorageDriver
{
  QRV_DEFINE_RTTI(XmlLDrivers_DocumentStorageDriver, PCDM_StorageDriver)
public:
  XmlLDrivers_DocumentStorageDriver() {}

  using PCDM_StorageDriver::Write;
  void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream) override;

  virtual quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);

protected:
  quorvane::handle<BinMDF_ADriverTable> myDrivers;

private:
  BinTools_ShapeSet myOwnShapes;
};

#endif
