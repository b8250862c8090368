#include <BinMDF.hxx>

#include <BinMDF_Exchange.pxx>
#include <TDF_Reference.hxx>
#include <TDF_TagSource.hxx>

namespace
{
  Standard_Boolean exchangeReference(BinMDF_Archive& theArchive, TDF_Reference& theAttribute)
  {
    TDF_Label anOrigin = theAttribute.Get();
    if (!theArchive.Label("origin", anOrigin))
      return Standard_False;
    if (theArchive.IsReading())
      theAttribute.Set(anOrigin);
    return Standard_True;
  }

  Standard_Boolean exchangeTagSource(BinMDF_Archive& theArchive, TDF_TagSource& theAttribute)
  {
    Standard_Integer aTag = theAttribute.Get();
    if (!theArchive.Int("tag", aTag))
      return Standard_False;
    if (theArchive.IsReading())
      theAttribute.Set(aTag);
    return Standard_True;
  }
}

void BinMDF::AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                        const quorvane::handle<Message_Messenger>& theMessenger)
{
  BinMDF_Exchange::Add<TDF_Reference>(theTable, theMessenger, exchangeReference);
  BinMDF_Exchange::Add<TDF_TagSource>(theTable, theMessenger, exchangeTagSource);
}
