#include <TDataStd_NamedData.hxx>

namespace
{
  //! The value bound to theName, or theDefault.
  template <class Map, class Value>
  const Value& valueOr(const Map& theMap, const TCollection_ExtendedString& theName, const Value& theDefault)
  {
    const Value* aValue = theMap.Seek(theName);
    return aValue != nullptr ? *aValue : theDefault;
  }

  //! True when theName is bound to theValue already (no change, no undo step).
  template <class Map, class Value>
  bool holds(const Map& theMap, const TCollection_ExtendedString& theName, const Value& theValue)
  {
    const Value* aValue = theMap.Seek(theName);
    return aValue != nullptr && *aValue == theValue;
  }

  //! Binds theValue to theName, with undo, unless it is bound already.
  template <class Map, class Value>
  void setWithUndo(TDF_Attribute& theAttribute, Map& theMap, const TCollection_ExtendedString& theName, const Value& theValue)
  {
    if (holds(theMap, theName, theValue))
      return;
    theAttribute.Backup();
    theMap.Bind(theName, theValue);
  }

  template <class HArray>
  quorvane::handle<HArray> copyArray(const quorvane::handle<HArray>& theArray)
  {
    return theArray.IsNull() ? quorvane::handle<HArray>() : quorvane::handle<HArray>(new HArray(theArray->Array1()));
  }

  //! A map of arrays with arrays of its own.
  template <class Map>
  Map copyArrays(const Map& theMap)
  {
    Map aCopy;
    for (typename Map::Iterator anIter(theMap); anIter.More(); anIter.Next())
      aCopy.Bind(anIter.Key(), copyArray(anIter.Value()));
    return aCopy;
  }
}

const Standard_GUID& TDataStd_NamedData::GetID()
{
  static const Standard_GUID THE_ID("9caf774e-8a78-4767-abc8-76367037553b");
  return THE_ID;
}

quorvane::handle<TDataStd_NamedData> TDataStd_NamedData::Set(const TDF_Label& theLabel)
{
  quorvane::handle<TDataStd_NamedData> anAttribute;
  if (!theLabel.FindAttribute(GetID(), anAttribute))
  {
    anAttribute = new TDataStd_NamedData();
    theLabel.AddAttribute(anAttribute);
  }
  return anAttribute;
}

Standard_Integer TDataStd_NamedData::GetInteger(const TCollection_ExtendedString& theName) const
{
  return valueOr(myIntegers, theName, Standard_Integer(0));
}

void TDataStd_NamedData::SetInteger(const TCollection_ExtendedString& theName, const Standard_Integer theValue)
{
  setWithUndo(*this, myIntegers, theName, theValue);
}

void TDataStd_NamedData::setInteger(const TCollection_ExtendedString& theName, const Standard_Integer theValue)
{
  myIntegers.Bind(theName, theValue);
}

void TDataStd_NamedData::ChangeIntegers(const TColStd_DataMapOfStringInteger& theIntegers)
{
  Backup();
  myIntegers = theIntegers;
}

Standard_Real TDataStd_NamedData::GetReal(const TCollection_ExtendedString& theName) const
{
  return valueOr(myReals, theName, Standard_Real(0.0));
}

void TDataStd_NamedData::SetReal(const TCollection_ExtendedString& theName, const Standard_Real theValue)
{
  setWithUndo(*this, myReals, theName, theValue);
}

void TDataStd_NamedData::setReal(const TCollection_ExtendedString& theName, const Standard_Real theValue)
{
  myReals.Bind(theName, theValue);
}

void TDataStd_NamedData::ChangeReals(const TDataStd_DataMapOfStringReal& theReals)
{
  Backup();
  myReals = theReals;
}

const TCollection_ExtendedString& TDataStd_NamedData::GetString(const TCollection_ExtendedString& theName) const
{
  static const TCollection_ExtendedString THE_EMPTY;
  return valueOr(myStrings, theName, THE_EMPTY);
}

void TDataStd_NamedData::SetString(const TCollection_ExtendedString& theName, const TCollection_ExtendedString& theValue)
{
  setWithUndo(*this, myStrings, theName, theValue);
}

void TDataStd_NamedData::setString(const TCollection_ExtendedString& theName, const TCollection_ExtendedString& theValue)
{
  myStrings.Bind(theName, theValue);
}

void TDataStd_NamedData::ChangeStrings(const TDataStd_DataMapOfStringString& theStrings)
{
  Backup();
  myStrings = theStrings;
}

Standard_Byte TDataStd_NamedData::GetByte(const TCollection_ExtendedString& theName) const
{
  return valueOr(myBytes, theName, Standard_Byte(0));
}

void TDataStd_NamedData::SetByte(const TCollection_ExtendedString& theName, const Standard_Byte theValue)
{
  setWithUndo(*this, myBytes, theName, theValue);
}

void TDataStd_NamedData::setByte(const TCollection_ExtendedString& theName, const Standard_Byte theValue)
{
  myBytes.Bind(theName, theValue);
}

void TDataStd_NamedData::ChangeBytes(const TDataStd_DataMapOfStringByte& theBytes)
{
  Backup();
  myBytes = theBytes;
}

const quorvane::handle<TColStd_HArray1OfInteger>& TDataStd_NamedData::GetArrayOfIntegers(const TCollection_ExtendedString& theName) const
{
  static const quorvane::handle<TColStd_HArray1OfInteger> THE_NULL;
  return valueOr(myArraysOfIntegers, theName, THE_NULL);
}

void TDataStd_NamedData::SetArrayOfIntegers(const TCollection_ExtendedString& theName,
                                        const quorvane::handle<TColStd_HArray1OfInteger>& theArray)
{
  Backup();
  setArrayOfIntegers(theName, theArray);
}

void TDataStd_NamedData::setArrayOfIntegers(const TCollection_ExtendedString& theName,
                                        const quorvane::handle<TColStd_HArray1OfInteger>& theArray)
{
  myArraysOfIntegers.Bind(theName, copyArray(theArray));
}

void TDataStd_NamedData::ChangeArraysOfIntegers(const TDataStd_DataMapOfStringHArray1OfInteger& theArrays)
{
  Backup();
  myArraysOfIntegers = copyArrays(theArrays);
}

const quorvane::handle<TColStd_HArray1OfReal>& TDataStd_NamedData::GetArrayOfReals(const TCollection_ExtendedString& theName) const
{
  static const quorvane::handle<TColStd_HArray1OfReal> THE_NULL;
  return valueOr(myArraysOfReals, theName, THE_NULL);
}

void TDataStd_NamedData::SetArrayOfReals(const TCollection_ExtendedString& theName,
                                        const quorvane::handle<TColStd_HArray1OfReal>& theArray)
{
  Backup();
  setArrayOfReals(theName, theArray);
}

void TDataStd_NamedData::setArrayOfReals(const TCollection_ExtendedString& theName,
                                        const quorvane::handle<TColStd_HArray1OfReal>& theArray)
{
  myArraysOfReals.Bind(theName, copyArray(theArray));
}

void TDataStd_NamedData::ChangeArraysOfReals(const TDataStd_DataMapOfStringHArray1OfReal& theArrays)
{
  Backup();
  myArraysOfReals = copyArrays(theArrays);
}

void TDataStd_NamedData::Clear()
{
  Backup();
  clear();
}

void TDataStd_NamedData::clear()
{
  myIntegers.Clear();
  myReals.Clear();
  myStrings.Clear();
  myBytes.Clear();
  myArraysOfIntegers.Clear();
  myArraysOfReals.Clear();
}

void TDataStd_NamedData::assign(const TDataStd_NamedData& theOther)
{
  myIntegers         = theOther.myIntegers;
  myReals            = theOther.myReals;
  myStrings          = theOther.myStrings;
  myBytes            = theOther.myBytes;
  myArraysOfIntegers = copyArrays(theOther.myArraysOfIntegers);
  myArraysOfReals    = copyArrays(theOther.myArraysOfReals);
}

void TDataStd_NamedData::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const TDataStd_NamedData* aWith = dynamic_cast<const TDataStd_NamedData*>(theWith.get()))
    assign(*aWith);
}

void TDataStd_NamedData::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                               const quorvane::handle<TDF_RelocationTable>&) const
{
  if (TDataStd_NamedData* anInto = dynamic_cast<TDataStd_NamedData*>(theInto.get()))
  {
    anInto->Backup();
    anInto->assign(*this);
  }
}

Standard_OStream& TDataStd_NamedData::Dump(Standard_OStream& theStream) const
{
  TDF_Attribute::Dump(theStream);
  theStream << " integers " << myIntegers.Extent() << ", reals " << myReals.Extent() << ", strings "
            << myStrings.Extent() << ", bytes " << myBytes.Extent() << ", arrays of integers "
            << myArraysOfIntegers.Extent() << ", arrays of reals " << myArraysOfReals.Extent();
  return theStream;
}
