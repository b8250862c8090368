#include <BinMNaming.hxx>

#include <BinMNaming_NamedShapeDriver.hxx>
#include <TNaming_NamedShape.hxx>

void BinMNaming::AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                            const quorvane::handle<Message_Messenger>& theMessenger)
{
  theTable->AddDriver(new BinMNaming_NamedShapeDriver(theMessenger));
}

quorvane::handle<BinMNaming_NamedShapeDriver> BinMNaming::NamedShapeDriver(
  const quorvane::handle<BinMDF_ADriverTable>& theTable)
{
  quorvane::handle<BinMDF_ADriver> aDriver;
  if (theTable.IsNull() || theTable->GetDriver(QRV_TYPE(TNaming_NamedShape), aDriver) == 0)
    return nullptr;
  return quorvane::handle<BinMNaming_NamedShapeDriver>::DownCast(aDriver);
}

BinTools_ShapeSet& BinMNaming::ShapeSet(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                                        BinTools_ShapeSet& theFallback)
{
  const quorvane::handle<BinMNaming_NamedShapeDriver> aDriver = NamedShapeDriver(theTable);
  return aDriver.IsNull() ? theFallback : aDriver->ShapeSet();
}
