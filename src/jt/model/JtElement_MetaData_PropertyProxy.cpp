// The property proxy metadata element: typed key/value pairs up to an
// empty key.
#include "JtElement_MetaData_PropertyProxy.h"

#include "JtData_Reader.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <ostream>

namespace
{
  //! The key as text; a trailing "::" that some writers append to a name
  //! is not part of it.
  TCollection_AsciiString normalisedKey(const TCollection_ExtendedString& theKey)
  {
    static_assert(sizeof(Standard_ExtCharacter) == sizeof(uint16_t), "UTF-16 code units");
    TCollection_AsciiString aKey =
      JtData_Reader::Utf16ToUtf8(reinterpret_cast<const uint16_t*>(theKey.ToExtString()), theKey.Length());
    const int aLength = aKey.Length();
    if (aLength >= 3 && aKey.Value(aLength) == ':' && aKey.Value(aLength - 1) == ':')
      aKey.Trunc(aLength - 2);
    return aKey;
  }

  //! A value object of type T with theKey, filled by theRead; null when
  //! theRead fails.
  template <class T, class Read>
  quorvane::handle<JtElement_MetaData_PropertyProxy_Value> readValue(const TCollection_AsciiString& theKey, Read theRead)
  {
    quorvane::handle<T> aValue = new T(theKey);
    return theRead(*aValue) ? quorvane::handle<JtElement_MetaData_PropertyProxy_Value>(aValue)
                            : quorvane::handle<JtElement_MetaData_PropertyProxy_Value>();
  }
}

bool JtElement_MetaData_PropertyProxy::Read(JtData_Reader& theReader)
{
  short aVersion = 0;
  if (!JtData_Object::Read(theReader) || (theReader.MajorVersion() >= 9 && !theReader.ReadFvdVersion(aVersion)))
    return false;
  for (;;)
  {
    TCollection_ExtendedString aRawKey;
    if (!theReader.ReadString(aRawKey))
      return false;
    if (aRawKey.Length() == 0)
      return true;
    const TCollection_AsciiString aKey = normalisedKey(aRawKey);
    unsigned char aType = 0;
    if (!theReader.ReadValue(aType))
      return false;
    if (aType > 4)
    {
      // Nothing tells the size of an unknown value: what follows is read
      // as the next key.
      Message::DefaultMessenger()->Send(TCollection_AsciiString("JT Reader - skipped metadata property of unkown type '")
                                          + int(aType) + "' at key '" + aKey + "'",
                                        Message_Trace, Standard_True);
      continue;
    }
    quorvane::handle<JtElement_MetaData_PropertyProxy_Value> aValue;
    switch (aType)
    {
      case 0:
      case 1:
        aValue = readValue<JtElement_MetaData_PropertyProxy_StringValue>(aKey, [&](auto& theValue) {
          return aType == 0 || theReader.ReadString(theValue.Value);
        });
        break;
      case 2:
        aValue = readValue<JtElement_MetaData_PropertyProxy_IntegerValue>(
          aKey, [&](auto& theValue) { return theReader.ReadValue(theValue.Value); });
        break;
      case 3:
        aValue = readValue<JtElement_MetaData_PropertyProxy_FloatValue>(
          aKey, [&](auto& theValue) { return theReader.ReadValue(theValue.Value); });
        break;
      default:
        aValue = readValue<JtElement_MetaData_PropertyProxy_DateValue>(aKey, [&](auto& theValue) {
          for (short* aField : {&theValue.Year, &theValue.Month, &theValue.Day, &theValue.Hour, &theValue.Minute,
                                &theValue.Second})
            if (!theReader.ReadValue(*aField))
              return false;
          return true;
        });
        break;
    }
    if (aValue.IsNull())
      return false;
    myValues.Append(aValue);
  }
}

bool JtElement_MetaData_PropertyProxy::Write(JtData_Writer& theWriter, ObjectIds& theIds, bool)
{
  return JtData_Object::Write(theWriter, theIds, false);
}

void JtElement_MetaData_PropertyProxy::Dump(std::ostream& theStream) const
{
  theStream << "JtElement_MetaData_PropertyProxy ";
  JtData_Object::Dump(theStream);
}
