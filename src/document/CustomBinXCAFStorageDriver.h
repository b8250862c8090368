#ifndef CustomBinXCAFStorageDriver_HeaderFile
#define CustomBinXCAFStorageDriver_HeaderFile

#include <BinXCAFDrivers_DocumentStorageDriver.hxx>

//! Writes XBF documents with or without the triangulations of their shapes,
//! as the option "write.xbf.triangles" says at the time of each save.
class CustomBinXCAFStorageDriver : public BinXCAFDrivers_DocumentStorageDriver
{
  QRV_DEFINE_RTTI(CustomBinXCAFStorageDriver, BinXCAFDrivers_DocumentStorageDriver)
public:
  CustomBinXCAFStorageDriver() {}

  //! Applies the option to the named-shape driver of theTable.
  static void SetWithTriangles(const quorvane::handle<BinMDF_ADriverTable>& theTable);

  using BinXCAFDrivers_DocumentStorageDriver::Write;
  void Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream) override;

  quorvane::handle<BinMDF_ADriverTable> AttributeDrivers(const quorvane::handle<Message_Messenger>& theMessenger) override;
};

#endif
