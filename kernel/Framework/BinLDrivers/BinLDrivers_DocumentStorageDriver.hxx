#ifndef BinLDrivers_DocumentStorageDriver_HeaderFile
#define BinLDrivers_DocumentStorageDriver_HeaderFile

#include <BinMDF_ADriverTable.hxx>
#include <BinTools_ShapeSet.hxx>
#include <PCDM_StorageDriver.hxx>

class BinTools_ByteWriter;

//! Writes a document in the binary layout: header, attribute types, shape
//! section, label tree. The attribute drivers come from AttributeDrivers()
//! once, on the first write, and are kept (myDrivers) for the next ones.
class BinLDrivers_DocumentStorageDriver : public PCDM_StorageDriver
{
  QRV_DEFINE_RTTI(BinLDrivers_DocumentStorageDriver, PCDM_StorageDriver)
public:
  BinLDrivers_DocumentStorageDriver() {}

  using PCDM_StorageDriver::Write;
  //! Writes theDocument; the status tells how it went.
  void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream) override;

  //! The drivers of the attributes this format stores.
  virtual quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger);

protected:
  //! Writes the shape section: every shape the attributes referred to.
  virtual void WriteShapeSection(BinTools_ShapeSet& theShapes, BinTools_ByteWriter& theWriter);

protected:
  quorvane::handle<BinMDF_ADriverTable> myDrivers;

private:
  BinTools_ShapeSet myOwnShapes;
};

#endif
