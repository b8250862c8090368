#include "XtData_Field.h"

#include "XtData.h"
#include "XtData_HArray1OfObject.h"
#include "XtData_Reader.h"
#include "XtData_Writer.h"

#include <ostream>

int XtData::ToFieldType(char theLetter, bool theIsArray)
{
  int aBase = 0;
  switch (theLetter)
  {
    case 'l': aBase = Kind_Logical; break;
    case 'c': aBase = Kind_Character; break;
    case 'w': aBase = Kind_WInteger; break;
    case 'd':
    case 'n':
    case 't':
    case 'u': aBase = Kind_Integer; break;
    case 'p': aBase = Kind_Pointer; break;
    case 'f': aBase = Kind_Real; break;
    case 'i': aBase = Kind_Interval; break;
    case 'h':
    case 'v': aBase = Kind_Vector; break;
    case 'b': aBase = Kind_Box; break;
    default: return Kind_None;
  }
  return theIsArray ? aBase + ArrayOffset : aBase;
}

int XtData::BinaryWidth(char theLetter)
{
  switch (theLetter)
  {
    case 'l':
    case 'c':
    case 'u': return 1;
    case 'n':
    case 'w':
    case 'p': return 2;
    case 'd':
    case 't': return 4;
    case 'f': return 8;
    case 'i': return 16;
    case 'h':
    case 'v': return 24;
    case 'b': return 48;
    default: return 0;
  }
}

namespace
{
  // The kind of a single value that a letter is stored into.
  int storedKind(char theLetter)
  {
    switch (theLetter)
    {
      case 'w': return XtData::Kind_Integer;
      default: return XtData::ToFieldType(theLetter, false);
    }
  }
}

XtData_Field::XtData_Field(bool theIsOutput)
: myIsOutput(theIsOutput),
  myKind(0),
  myCount(0),
  myStorage(nullptr)
{
}

void XtData_Field::Clear()
{
  myKind = 0;
  myCount = 0;
  myStorage = nullptr;
}

#define XTDATA_FIELD_SET(TheType, TheKind)                                                         \
  void XtData_Field::Set(const TheType& theMember)                                               \
  {                                                                                                \
    myKind = TheKind;                                                                              \
    myCount = 1;                                                                                   \
    myStorage = const_cast<TheType*>(&theMember);                                                  \
  }

XTDATA_FIELD_SET(quorvane::handle<XtData_Object>, XtData::Kind_Pointer)
XTDATA_FIELD_SET(int, XtData::Kind_Integer)
XTDATA_FIELD_SET(bool, XtData::Kind_Logical)
XTDATA_FIELD_SET(char, XtData::Kind_Character)
XTDATA_FIELD_SET(double, XtData::Kind_Real)
XTDATA_FIELD_SET(gp_XY, XtData::Kind_Interval)
XTDATA_FIELD_SET(gp_XYZ, XtData::Kind_Vector)
XTDATA_FIELD_SET(XtData_BoxStruct, XtData::Kind_Box)

#undef XTDATA_FIELD_SET

template <class TheArray>
void XtData_Field::setArray(const quorvane::handle<TheArray>& theMember, int theReadKind, int theOutputKind)
{
  if (!myIsOutput)
  {
    // Reading: the array is made at its final size once the count is known.
    myKind = theReadKind;
    myCount = 1;
    myStorage = const_cast<quorvane::handle<TheArray>*>(&theMember);
    return;
  }
  if (theMember.IsNull() || theMember->Length() == 0)
  {
    Clear();
    return;
  }
  myKind = theOutputKind;
  myCount = theMember->Length();
  myStorage = const_cast<typename TheArray::value_type*>(&theMember->Value(theMember->Lower()));
}

void XtData_Field::Set(const quorvane::handle<XtData_HArray1OfObject>& theMember)
{
  setArray(theMember, XtData::Kind_Pointer + XtData::ArrayOffset, XtData::Kind_Pointer);
}

void XtData_Field::Set(const quorvane::handle<TColStd_HArray1OfInteger>& theMember)
{
  setArray(theMember, XtData::Kind_Integer + XtData::ArrayOffset, XtData::Kind_Integer);
}

void XtData_Field::Set(const quorvane::handle<TColStd_HArray1OfBoolean>& theMember)
{
  setArray(theMember, XtData::Kind_Logical + XtData::ArrayOffset, XtData::Kind_Logical);
}

void XtData_Field::Set(const quorvane::handle<TColStd_HArray1OfCharacter>& theMember)
{
  setArray(theMember, XtData::Kind_Character + XtData::ArrayOffset, XtData::Kind_Character);
}

void XtData_Field::Set(const quorvane::handle<TColStd_HArray1OfReal>& theMember)
{
  setArray(theMember, XtData::Kind_Real + XtData::ArrayOffset, XtData::Kind_Real);
}

void XtData_Field::Set(const quorvane::handle<TColgp_HArray1OfXY>& theMember)
{
  setArray(theMember, XtData::Kind_Interval + XtData::ArrayOffset, XtData::Kind_Interval);
}

void XtData_Field::Set(const quorvane::handle<TColgp_HArray1OfXYZ>& theMember)
{
  setArray(theMember, XtData::Kind_Vector + XtData::ArrayOffset, XtData::Kind_Vector);
}

namespace
{
  // Makes an array of theCount elements (from 1) in the owner's handle at
  // theStorage, keeping a replaced one alive while the read lasts, and
  // returns its first element.
  template <class TheArray>
  void* makeIn(void* theStorage, int theCount, int theExtra, XtData_Reader& theReader)
  {
    quorvane::handle<TheArray>& aHandle = *static_cast<quorvane::handle<TheArray>*>(theStorage);
    if (!aHandle.IsNull())
    {
      theReader.Keep(aHandle);
    }
    aHandle = new TheArray(1, theCount + theExtra);
    return &aHandle->ChangeValue(1);
  }
}

bool XtData_Field::makeArray(XtData_Reader& theReader, int theCount)
{
  switch (myKind - XtData::ArrayOffset)
  {
    case XtData::Kind_Logical: myStorage = makeIn<TColStd_HArray1OfBoolean>(myStorage, theCount, 0, theReader); break;
    case XtData::Kind_Character:
      myStorage = makeIn<TColStd_HArray1OfCharacter>(myStorage, theCount, 1, theReader);
      static_cast<char*>(myStorage)[theCount] = '\0';
      break;
    case XtData::Kind_WInteger: Clear(); return true;
    case XtData::Kind_Integer: myStorage = makeIn<TColStd_HArray1OfInteger>(myStorage, theCount, 0, theReader); break;
    case XtData::Kind_Pointer: myStorage = makeIn<XtData_HArray1OfObject>(myStorage, theCount, 0, theReader); break;
    case XtData::Kind_Real: myStorage = makeIn<TColStd_HArray1OfReal>(myStorage, theCount, 0, theReader); break;
    case XtData::Kind_Interval: myStorage = makeIn<TColgp_HArray1OfXY>(myStorage, theCount, 0, theReader); break;
    case XtData::Kind_Vector: myStorage = makeIn<TColgp_HArray1OfXYZ>(myStorage, theCount, 0, theReader); break;
    default: return false; // box arrays have no storage kind
  }
  myKind -= XtData::ArrayOffset;
  myCount = theCount;
  return true;
}

bool XtData_Field::readValue(XtData_Reader& theReader, char theLetter, int theStored)
{
  const bool toStore = theStored >= 0;
  switch (theLetter)
  {
    case 'l':
    {
      bool aValue = false;
      if (!theReader.Read(aValue)) return false;
      if (toStore) static_cast<bool*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'c':
    {
      char aValue = 0;
      if (!theReader.Read(aValue)) return false;
      if (aValue == '\\')
      {
        char anEscaped = 0;
        if (!theReader.Read(anEscaped)) return false;
        aValue = anEscaped == 'n' ? '\n' : (anEscaped == 'r' ? '\r' : (anEscaped == '0' ? '\0' : anEscaped));
      }
      if (toStore) static_cast<char*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'u':
    case 'n':
    case 'w':
    case 'd':
    case 't':
    {
      const int aWidth = theLetter == 'u' ? 1 : (theLetter == 'n' || theLetter == 'w' ? 2 : 4);
      int aValue = 0;
      if (!theReader.Read(aValue, aWidth)) return false;
      if (toStore) static_cast<int*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'p':
    {
      int anIndex = 0;
      if (!theReader.Read(anIndex, 0)) return false;
      if (toStore && anIndex != 0)
      {
        theReader.SetObject(anIndex, static_cast<quorvane::handle<XtData_Object>*>(myStorage)[theStored]);
      }
      return true;
    }
    case 'f':
    {
      double aValue = 0.0;
      if (!theReader.Read(aValue)) return false;
      if (toStore) static_cast<double*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'i':
    {
      gp_XY aValue;
      if (!theReader.Read(aValue)) return false;
      if (toStore) static_cast<gp_XY*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'h':
    case 'v':
    {
      gp_XYZ aValue;
      if (!theReader.Read(aValue)) return false;
      if (toStore) static_cast<gp_XYZ*>(myStorage)[theStored] = aValue;
      return true;
    }
    case 'b':
    {
      XtData_BoxStruct aValue;
      if (toStore) aValue = static_cast<XtData_BoxStruct*>(myStorage)[theStored];
      if (!theReader.Read(aValue.First, aValue.Second)) return false;
      if (toStore) static_cast<XtData_BoxStruct*>(myStorage)[theStored] = aValue;
      return true;
    }
    default: return false;
  }
}

bool XtData_Field::Read(XtData_Reader& theReader, const QRV_PARASOLID_FIELD& theField)
{
  const int aCount = theField.ElementCount;
  if (aCount < 1)
  {
    return true;
  }
  // Every letter that has a kind has a width, and only those.
  const int aWidth = XtData::BinaryWidth(theField.Letter);
  if (aWidth == 0)
  {
    return false;
  }
  // A count the rest of the stream cannot hold fails before anything is
  // made: each value takes at least one byte in text, its width in binary.
  const int aMinBytes = theReader.IsBinary() ? aWidth : 1;
  if (!theReader.CanHold(aCount, aMinBytes))
  {
    return false;
  }
  if (myKind > XtData::ArrayOffset && myStorage != nullptr && !makeArray(theReader, aCount))
  {
    return false;
  }
  const bool isMatching = myStorage != nullptr && myCount > 0 && myKind == storedKind(theField.Letter);
  const int aStored = isMatching ? (myCount < aCount ? myCount : aCount) : 0;
  for (int i = 0; i < aCount; ++i)
  {
    if (!readValue(theReader, theField.Letter, i < aStored ? i : -1))
    {
      return false;
    }
  }
  return true;
}

bool XtData_Field::writeValue(XtData_Writer& theWriter, char theLetter, int theStored) const
{
  const bool isStored = theStored >= 0;
  switch (theLetter)
  {
    case 'l': return theWriter.Write(isStored ? static_cast<const bool*>(myStorage)[theStored] : false);
    case 'c': return theWriter.Write(isStored ? static_cast<const char*>(myStorage)[theStored] : '.');
    case 'u':
    case 'n':
    case 'w':
    case 'd':
    case 't': return theWriter.Write(isStored ? static_cast<const int*>(myStorage)[theStored] : XtData::NullInteger);
    case 'p':
    {
      if (!isStored)
      {
        return theWriter.Write(0);
      }
      const quorvane::handle<XtData_Object>& anEntity = static_cast<const quorvane::handle<XtData_Object>*>(myStorage)[theStored];
      return theWriter.Write(anEntity.IsNull() ? 0 : theWriter.GetPointer(anEntity));
    }
    case 'f': return theWriter.Write(isStored ? static_cast<const double*>(myStorage)[theStored] : XtData::NullReal);
    case 'i':
    {
      const gp_XY aNull(XtData::NullReal, XtData::NullReal);
      return theWriter.Write(isStored ? static_cast<const gp_XY*>(myStorage)[theStored] : aNull);
    }
    case 'h':
    case 'v':
    {
      const gp_XYZ aNull(XtData::NullReal, XtData::NullReal, XtData::NullReal);
      return theWriter.Write(isStored ? static_cast<const gp_XYZ*>(myStorage)[theStored] : aNull);
    }
    case 'b':
    {
      const gp_XYZ aNull(XtData::NullReal, XtData::NullReal, XtData::NullReal);
      if (!isStored)
      {
        return theWriter.Write(aNull, aNull);
      }
      const XtData_BoxStruct& aBox = static_cast<const XtData_BoxStruct*>(myStorage)[theStored];
      return theWriter.Write(aBox.First, aBox.Second);
    }
    default: return false;
  }
}

bool XtData_Field::Write(XtData_Writer& theWriter, const QRV_PARASOLID_FIELD& theField) const
{
  const int aCount = theField.ElementCount;
  if (aCount < 1)
  {
    return true;
  }
  const bool isMatching = myStorage != nullptr && myCount > 0 && myKind == storedKind(theField.Letter);
  const int aStored = isMatching ? (myCount < aCount ? myCount : aCount) : 0;
  for (int i = 0; i < aCount; ++i)
  {
    if (!writeValue(theWriter, theField.Letter, i < aStored ? i : -1))
    {
      return false;
    }
  }
  return true;
}

bool XtData_Field::Dump(std::ostream& theStream) const
{
  for (int i = 0; i < myCount && myStorage != nullptr; ++i)
  {
    theStream << ' ';
    switch (myKind)
    {
      case XtData::Kind_Logical: theStream << (static_cast<const bool*>(myStorage)[i] ? 1 : 0); break;
      case XtData::Kind_Character: theStream << static_cast<const char*>(myStorage)[i]; break;
      case XtData::Kind_Integer: theStream << static_cast<const int*>(myStorage)[i]; break;
      case XtData::Kind_Real: theStream << static_cast<const double*>(myStorage)[i]; break;
      case XtData::Kind_Pointer:
      {
        const quorvane::handle<XtData_Object>& anEntity = static_cast<const quorvane::handle<XtData_Object>*>(myStorage)[i];
        theStream << (anEntity.IsNull() ? 0 : anEntity->Index());
        break;
      }
      case XtData::Kind_Interval:
      {
        const gp_XY& aValue = static_cast<const gp_XY*>(myStorage)[i];
        theStream << '(' << aValue.X() << ',' << aValue.Y() << ')';
        break;
      }
      case XtData::Kind_Vector:
      {
        const gp_XYZ& aValue = static_cast<const gp_XYZ*>(myStorage)[i];
        theStream << '(' << aValue.X() << ',' << aValue.Y() << ',' << aValue.Z() << ')';
        break;
      }
      case XtData::Kind_Box:
      {
        const XtData_BoxStruct& aValue = static_cast<const XtData_BoxStruct*>(myStorage)[i];
        theStream << "((" << aValue.First.X() << ',' << aValue.First.Y() << ',' << aValue.First.Z() << "),("
                  << aValue.Second.X() << ',' << aValue.Second.Y() << ',' << aValue.Second.Z() << "))";
        break;
      }
      default: return false;
    }
  }
  return true;
}

void XtData_Field::ReleasePointers()
{
  if (myKind != XtData::Kind_Pointer || myStorage == nullptr)
  {
    return;
  }
  quorvane::handle<XtData_Object>* aPointers = static_cast<quorvane::handle<XtData_Object>*>(myStorage);
  for (int i = 0; i < myCount; ++i)
  {
    aPointers[i].Nullify();
  }
}
