#include <CustomBinXCAFStorageDriver.h>

#include <BinMNaming_NamedShapeDriver.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TNaming_NamedShape.hxx>

void CustomBinXCAFStorageDriver::SetWithTriangles(const quorvane::handle<BinMDF_ADriverTable>& theTable)
{
  if (theTable.IsNull())
    return;
  // Until the exporter's option set declares the option, its default (On) applies.
  const int aValue =
    Interface_Static::IsPresent("write.xbf.triangles") ? Interface_Static::IVal("write.xbf.triangles") : 1;

  const quorvane::handle<Standard_Type>& aType = QRV_TYPE(TNaming_NamedShape);
  const quorvane::handle<BinMDF_ADriver>* aDriver = theTable->GetDrivers().Seek(aType);
  if (aDriver == nullptr || !theTable->GetTypeIds().IsBound(aType))
  {
    Message::DefaultMessenger()->Send("Internal Error - TNaming_NamedShape is not found!", Message_Warning, true);
    return;
  }
  if (BinMNaming_NamedShapeDriver* aShapeDriver = dynamic_cast<BinMNaming_NamedShapeDriver*>(aDriver->get()))
    aShapeDriver->WithTriangles(aValue == 1);
}

void CustomBinXCAFStorageDriver::Write(const quorvane::handle<CDM_Document>& theDocument, Standard_OStream& theOStream)
{
  // The base builds its table through AttributeDrivers() only once; an
  // existing table gets the option here, so every save reads it anew.
  SetWithTriangles(myDrivers);
  BinXCAFDrivers_DocumentStorageDriver::Write(theDocument, theOStream);
}

quorvane::handle<BinMDF_ADriverTable> CustomBinXCAFStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  const quorvane::handle<BinMDF_ADriverTable> aTable =
    BinXCAFDrivers_DocumentStorageDriver::AttributeDrivers(theMessenger);
  SetWithTriangles(aTable);
  return aTable;
}
