#include <BinMDF_ADriverTable.hxx>

void BinMDF_ADriverTable::AddDriver(const quorvane::handle<BinMDF_ADriver>& theDriver)
{
  if (theDriver.IsNull())
    return;
  const quorvane::handle<Standard_Type>& aType = theDriver->SourceType();
  if (const Standard_Integer* anId = myMapId.Seek(aType))
  {
    myOrder[static_cast<std::size_t>(*anId - 1)] = theDriver;
    myMap.Bind(aType, theDriver);
    return;
  }
  myOrder.push_back(theDriver);
  myMap.Bind(aType, theDriver);
  myMapId.Bind(aType, static_cast<Standard_Integer>(myOrder.size()));
}

Standard_Integer BinMDF_ADriverTable::GetDriver(const quorvane::handle<Standard_Type>& theType,
                                                quorvane::handle<BinMDF_ADriver>& theDriver) const
{
  for (quorvane::handle<Standard_Type> aType = theType; !aType.IsNull(); aType = aType->Parent())
  {
    if (const quorvane::handle<BinMDF_ADriver>* aDriver = myMap.Seek(aType))
    {
      theDriver = *aDriver;
      return myMapId.Find(aType);
    }
  }
  theDriver.Nullify();
  return 0;
}

quorvane::handle<BinMDF_ADriver> BinMDF_ADriverTable::DriverByName(const TCollection_AsciiString& theTypeName) const
{
  for (const quorvane::handle<BinMDF_ADriver>& aDriver : myOrder)
  {
    if (aDriver->TypeName() == theTypeName)
      return aDriver;
  }
  return nullptr;
}
