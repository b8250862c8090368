#ifndef BinMDF_TypedDriver_HeaderFile
#define BinMDF_TypedDriver_HeaderFile

#include <BinMDF_ADriver.hxx>
#include <Standard_Failure.hxx>

//! The driver of attributes of kind TheAttribute described by one exchange
//! function, called both to write an attribute (the function only reads
//! it then) and to fill a new one from stored data.
template <class TheAttribute>
class BinMDF_TypedDriver : public BinMDF_ADriver
{
public:
  typedef Standard_Boolean (*ExchangeFunction)(BinMDF_Archive& theArchive, TheAttribute& theAttribute);

  BinMDF_TypedDriver(const quorvane::handle<Message_Messenger>& theMessenger, const ExchangeFunction theExchange)
  : BinMDF_ADriver(theMessenger), myExchange(theExchange)
  {
  }

  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TheAttribute(); }

  Standard_Boolean Paste(BinMDF_Archive& theSource, const quorvane::handle<TDF_Attribute>& theTarget) const override
  {
    TheAttribute* anAttribute = dynamic_cast<TheAttribute*>(theTarget.get());
    if (anAttribute == nullptr)
      return theSource.Fail("attribute of another kind");
    try
    {
      return myExchange(theSource, *anAttribute);
    }
    catch (const Standard_Failure& theFailure)
    {
      return theSource.Fail(theFailure.GetMessageString());
    }
  }

  void Paste(const quorvane::handle<TDF_Attribute>& theSource, BinMDF_Archive& theTarget) const override
  {
    if (TheAttribute* anAttribute = dynamic_cast<TheAttribute*>(theSource.get()))
      myExchange(theTarget, *anAttribute);
  }

private:
  ExchangeFunction myExchange;
};

#endif
