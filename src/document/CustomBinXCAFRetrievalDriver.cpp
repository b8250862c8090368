#include <CustomBinXCAFRetrievalDriver.h>

#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>

void CustomBinXCAFRetrievalDriver::Read(Standard_IStream& theIStream, const quorvane::handle<Storage_Data>& theStorageData,
                                        const quorvane::handle<CDM_Document>& theDocument,
                                        const quorvane::handle<CDM_Application>& theApplication)
{
  BinXCAFDrivers_DocumentRetrievalDriver::Read(theIStream, theStorageData, theDocument, theApplication);
  const quorvane::handle<BinMNaming_NamedShapeDriver> aDriver = BinMNaming::NamedShapeDriver(myDrivers);
  if (!aDriver.IsNull())
    aDriver->Clear();
}
