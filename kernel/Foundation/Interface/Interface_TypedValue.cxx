#include <Interface_TypedValue.hxx>

#include <Message_Messenger.hxx>
#include <Standard_CString.hxx>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace
{
  // Value texts are interned so that the pointers handed out stay valid
  // after the value changes; the pool grows only with distinct texts.
  const char* internText(const TCollection_AsciiString& theText)
  {
    static std::mutex THE_MUTEX;
    static std::unordered_set<std::string> THE_POOL;
    std::lock_guard<std::mutex> aLock(THE_MUTEX);
    return THE_POOL.insert(theText.ToStdString()).first->c_str();
  }

  TCollection_AsciiString trimmed(const char* theText)
  {
    TCollection_AsciiString aText(theText);
    aText.LeftAdjust();
    aText.RightAdjust();
    return aText;
  }

  bool sameTextIgnoringCase(const char* theA, const char* theB)
  {
    for (; *theA != '\0' && *theB != '\0'; ++theA, ++theB)
    {
      if (std::tolower(static_cast<unsigned char>(*theA)) != std::tolower(static_cast<unsigned char>(*theB)))
        return false;
    }
    return *theA == *theB;
  }

  bool parseInteger(const TCollection_AsciiString& theText, Standard_Integer& theValue)
  {
    if (!theText.IsIntegerValue())
      return false;
    theValue = theText.IntegerValue();
    return true;
  }

  bool parseReal(const TCollection_AsciiString& theText, Standard_Real& theValue)
  {
    if (!theText.IsRealValue(Standard_True))
      return false;
    theValue = theText.RealValue();
    return std::isfinite(theValue);
  }

  template <class T, class B>
  bool readBound(const B& theBound, T& theValue)
  {
    if (theBound.IsSet)
      theValue = theBound.Value;
    return theBound.IsSet;
  }

  // theBounds[0] is the minimum, theBounds[1] the maximum.
  template <class T, class B>
  bool isWithin(const B (&theBounds)[2], const T theValue)
  {
    return (!theBounds[0].IsSet || theValue >= theBounds[0].Value) && (!theBounds[1].IsSet || theValue <= theBounds[1].Value);
  }

  const char* typeName(const Interface_ParamType theType)
  {
    switch (theType)
    {
      case Interface_ParamInteger: return "Integer";
      case Interface_ParamReal: return "Real";
      case Interface_ParamText: return "Text";
      case Interface_ParamEnum: return "Enum";
      case Interface_ParamIdent: return "Ident";
      case Interface_ParamVoid: return "Void";
      case Interface_ParamLogical: return "Logical";
      case Interface_ParamSub: return "Sub";
      case Interface_ParamHexa: return "Hexa";
      case Interface_ParamBinary: return "Binary";
      case Interface_ParamMisc: break;
    }
    return "Misc";
  }
}

Interface_TypedValue::Interface_TypedValue(const Standard_CString theName, const Interface_ParamType theType,
                                           const Standard_CString theInit)
: myName(theName != nullptr ? theName : ""),
  myType(theType),
  myMaxLength(-1),
  myEnumStart(0),
  myEnumMatch(false),
  mySatisfies(nullptr),
  myValue(nullptr),
  myIsUpdated(false)
{
  if (theInit != nullptr && theInit[0] != '\0')
  {
    // An enumeration's values are listed after it is made, so its initial
    // text cannot be checked yet and is kept as given.
    if (myType == Interface_ParamEnum)
      myValue = internText(theInit);
    else
      storeValue(theInit);
    myIsUpdated = false;
  }
}

Standard_Boolean Interface_TypedValue::AddDef(const Standard_CString theInitText)
{
  if (theInitText == nullptr)
    return Standard_False;
  const TCollection_AsciiString aLine = trimmed(theInitText);
  Standard_Integer aSplit = 1;
  while (aSplit <= aLine.Length() && aLine.Value(aSplit) != ' ' && aLine.Value(aSplit) != '\t')
    ++aSplit;
  const TCollection_AsciiString aKey = aSplit > 1 ? aLine.SubString(1, aSplit - 1) : TCollection_AsciiString();
  const TCollection_AsciiString anArg =
    aSplit <= aLine.Length() ? trimmed(aLine.SubString(aSplit, aLine.Length()).ToCString()) : TCollection_AsciiString();

  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  Standard_Integer anInt = 0;
  Standard_Real aReal = 0.0;
  if (aKey == "imin" || aKey == "imax")
  {
    if (myType != Interface_ParamInteger || !parseInteger(anArg, anInt))
      return Standard_False;
    SetIntegerLimit(aKey == "imax", anInt);
    return Standard_True;
  }
  if (aKey == "rmin" || aKey == "rmax")
  {
    if (myType != Interface_ParamReal || !parseReal(anArg, aReal))
      return Standard_False;
    SetRealLimit(aKey == "rmax", aReal);
    return Standard_True;
  }
  if (aKey == "unit")
  {
    if ((myType != Interface_ParamReal && myType != Interface_ParamInteger) || anArg.IsEmpty())
      return Standard_False;
    myUnit = anArg;
    return Standard_True;
  }
  if (aKey == "tmax")
  {
    if (myType != Interface_ParamText || !parseInteger(anArg, anInt) || anInt < 0)
      return Standard_False;
    myMaxLength = anInt;
    return Standard_True;
  }
  if (aKey == "enum" || aKey == "ematch")
  {
    if (myType != Interface_ParamEnum || !parseInteger(anArg, anInt))
      return Standard_False;
    StartEnum(anInt, aKey == "ematch");
    return Standard_True;
  }
  if (aKey == "eval")
  {
    if (myType != Interface_ParamEnum)
      return Standard_False;
    return AddEnum(anArg.ToCString());
  }
  if (aKey == "init")
    return storeValue(anArg.ToCString());
  if (aKey == "label")
  {
    myLabel = anArg;
    return Standard_True;
  }
  return Standard_False;
}

void Interface_TypedValue::SetLabel(const Standard_CString theLabel)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myLabel = theLabel != nullptr ? theLabel : "";
}

TCollection_AsciiString Interface_TypedValue::Label() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myLabel;
}

void Interface_TypedValue::SetMaxLength(const Standard_Integer theMax)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myMaxLength = theMax < 0 ? -1 : theMax;
}

Standard_Integer Interface_TypedValue::MaxLength() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myMaxLength;
}

void Interface_TypedValue::SetIntegerLimit(const Standard_Boolean theIsMax, const Standard_Integer theValue)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myIntLimits[theIsMax ? 1 : 0] = { true, theValue };
}

Standard_Boolean Interface_TypedValue::IntegerLimit(const Standard_Boolean theIsMax, Standard_Integer& theValue) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return readBound(myIntLimits[theIsMax ? 1 : 0], theValue);
}

void Interface_TypedValue::SetRealLimit(const Standard_Boolean theIsMax, const Standard_Real theValue)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myRealLimits[theIsMax ? 1 : 0] = { true, theValue };
}

Standard_Boolean Interface_TypedValue::RealLimit(const Standard_Boolean theIsMax, Standard_Real& theValue) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return readBound(myRealLimits[theIsMax ? 1 : 0], theValue);
}

void Interface_TypedValue::SetUnitDef(const Standard_CString theUnit)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myUnit = theUnit != nullptr ? theUnit : "";
}

TCollection_AsciiString Interface_TypedValue::UnitDef() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myUnit;
}

void Interface_TypedValue::StartEnum(const Standard_Integer theStart, const Standard_Boolean theMatch)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  // Values already listed keep their order and are numbered from the new start.
  Standard_Integer aNumber = theStart;
  for (std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
    anEnum.first = aNumber++;
  myEnumStart = theStart;
  myEnumMatch = theMatch;
}

Standard_Boolean Interface_TypedValue::AddEnum(const Standard_CString theValue)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  const Standard_Integer aNumber = myEnums.empty() ? myEnumStart : myEnums.back().first + 1;
  return AddEnumValue(theValue, aNumber);
}

Standard_Boolean Interface_TypedValue::AddEnumValue(const Standard_CString theValue, const Standard_Integer theNumber)
{
  if (theValue == nullptr || theValue[0] == '\0')
    return Standard_False;
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
  {
    if (anEnum.first == theNumber || anEnum.second == theValue)
      return Standard_False;
  }
  if (theNumber < myEnumStart)
    myEnumStart = theNumber;
  myEnums.emplace_back(theNumber, TCollection_AsciiString(theValue));
  return Standard_True;
}

Standard_Boolean Interface_TypedValue::EnumDef(Standard_Integer& theStart, Standard_Integer& theEnd,
                                               Standard_Boolean& theMatch) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myType != Interface_ParamEnum)
    return Standard_False;
  theStart = myEnumStart;
  theEnd = myEnumStart - 1;
  for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
    theEnd = anEnum.first > theEnd ? anEnum.first : theEnd;
  theMatch = myEnumMatch;
  return Standard_True;
}

TCollection_AsciiString Interface_TypedValue::EnumVal(const Standard_Integer theNumber) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
  {
    if (anEnum.first == theNumber)
      return anEnum.second;
  }
  return TCollection_AsciiString();
}

Standard_Integer Interface_TypedValue::EnumCase(const Standard_CString theValue) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (theValue == nullptr)
    return myEnumStart - 1;
  for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
  {
    if (anEnum.second == theValue)
      return anEnum.first;
  }
  if (myEnumMatch)
  {
    for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
    {
      if (sameTextIgnoringCase(anEnum.second.ToCString(), theValue))
        return anEnum.first;
    }
    Standard_Integer aNumber = 0;
    if (parseInteger(TCollection_AsciiString(theValue), aNumber))
    {
      for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
      {
        if (anEnum.first == aNumber)
          return aNumber;
      }
    }
  }
  return myEnumStart - 1;
}

void Interface_TypedValue::SetSatisfies(const Interface_StaticSatisfies theFunc, const Standard_CString theName)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  mySatisfies = theFunc;
  mySatisfiesName = theFunc != nullptr && theName != nullptr ? theName : "";
}

TCollection_AsciiString Interface_TypedValue::SatisfiesName() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return mySatisfiesName;
}

Standard_Boolean Interface_TypedValue::Satisfies(const quorvane::handle<TCollection_HAsciiString>& theValue) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  TCollection_AsciiString aStored;
  return checkValue(theValue.IsNull() ? "" : theValue->ToCString(), aStored);
}

bool Interface_TypedValue::checkValue(const char* theText, TCollection_AsciiString& theStored) const
{
  if (theText == nullptr)
    return false;
  if (theText[0] == '\0')
  {
    theStored.Clear();
    return true;
  }
  const TCollection_AsciiString aText(theText);
  switch (myType)
  {
    case Interface_ParamInteger:
    {
      Standard_Integer aValue = 0;
      if (!parseInteger(aText, aValue) || !isWithin(myIntLimits, aValue))
        return false;
      theStored = TCollection_AsciiString(aValue);
      break;
    }
    case Interface_ParamReal:
    {
      Standard_Real aValue = 0.0;
      if (!parseReal(aText, aValue) || !isWithin(myRealLimits, aValue))
        return false;
      theStored = trimmed(theText);
      break;
    }
    case Interface_ParamEnum:
    {
      const Standard_Integer aCase = EnumCase(theText);
      if (aCase < myEnumStart)
        return false;
      theStored = EnumVal(aCase);
      if (theStored.IsEmpty())
        return false;
      break;
    }
    default:
      if (myMaxLength >= 0 && aText.Length() > myMaxLength)
        return false;
      theStored = aText;
      break;
  }
  return mySatisfies == nullptr || mySatisfies(new TCollection_HAsciiString(theStored));
}

bool Interface_TypedValue::storeValue(const char* theText)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  TCollection_AsciiString aStored;
  if (!checkValue(theText, aStored))
    return false;
  myValue = aStored.IsEmpty() ? nullptr : internText(aStored);
  myIsUpdated = true;
  return true;
}

TCollection_AsciiString Interface_TypedValue::Definition() const
{
  std::ostringstream aStream;
  printDefinition(aStream);
  return TCollection_AsciiString(aStream.str());
}

void Interface_TypedValue::printDefinition(Standard_OStream& theStream) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  const char* aKeys[2][2] = { { "imin ", "imax " }, { "rmin ", "rmax " } };
  for (int aSide = 0; aSide < 2; ++aSide)
  {
    if (myIntLimits[aSide].IsSet)
      theStream << aKeys[0][aSide] << myIntLimits[aSide].Value << "\n";
    if (myRealLimits[aSide].IsSet)
      theStream << aKeys[1][aSide] << RealText(myRealLimits[aSide].Value) << "\n";
  }
  if (!myUnit.IsEmpty())
    theStream << "unit " << myUnit << "\n";
  if (myMaxLength >= 0)
    theStream << "tmax " << myMaxLength << "\n";
  if (myType == Interface_ParamEnum)
  {
    theStream << (myEnumMatch ? "ematch " : "enum ") << myEnumStart << "\n";
    for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
      theStream << "eval " << anEnum.second << "\n";
  }
  if (!myLabel.IsEmpty())
    theStream << "label " << myLabel << "\n";
}

void Interface_TypedValue::CopyDefinition(const Interface_TypedValue& theOther)
{
  if (&theOther == this)
    return;
  std::lock(myMutex, theOther.myMutex);
  std::lock_guard<std::recursive_mutex> aLock1(myMutex, std::adopt_lock);
  std::lock_guard<std::recursive_mutex> aLock2(theOther.myMutex, std::adopt_lock);
  myType = theOther.myType;
  myLabel = theOther.myLabel;
  myUnit = theOther.myUnit;
  myMaxLength = theOther.myMaxLength;
  for (int aSide = 0; aSide < 2; ++aSide)
  {
    myIntLimits[aSide] = theOther.myIntLimits[aSide];
    myRealLimits[aSide] = theOther.myRealLimits[aSide];
  }
  myEnumStart = theOther.myEnumStart;
  myEnumMatch = theOther.myEnumMatch;
  myEnums = theOther.myEnums;
  mySatisfies = theOther.mySatisfies;
  mySatisfiesName = theOther.mySatisfiesName;
}

Standard_Boolean Interface_TypedValue::IsSetValue() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myValue != nullptr;
}

Standard_CString Interface_TypedValue::CStringValue() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myValue != nullptr ? myValue : "";
}

quorvane::handle<TCollection_HAsciiString> Interface_TypedValue::HStringValue() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myValue == nullptr)
    return quorvane::handle<TCollection_HAsciiString>();
  return new TCollection_HAsciiString(myValue);
}

Standard_Integer Interface_TypedValue::IntegerValue() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myValue == nullptr)
    return 0;
  if (myType == Interface_ParamEnum)
  {
    const Standard_Integer aCase = EnumCase(myValue);
    return aCase < myEnumStart ? 0 : aCase;
  }
  Standard_Integer aValue = 0;
  return parseInteger(TCollection_AsciiString(myValue), aValue) ? aValue : 0;
}

Standard_Real Interface_TypedValue::RealValue() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myValue == nullptr)
    return 0.0;
  if (myType == Interface_ParamInteger || myType == Interface_ParamEnum)
    return IntegerValue();
  Standard_Real aValue = 0.0;
  return parseReal(TCollection_AsciiString(myValue), aValue) ? aValue : 0.0;
}

Standard_Boolean Interface_TypedValue::SetCStringValue(const Standard_CString theValue)
{
  return storeValue(theValue);
}

Standard_Boolean Interface_TypedValue::SetHStringValue(const quorvane::handle<TCollection_HAsciiString>& theValue)
{
  return storeValue(theValue.IsNull() ? "" : theValue->ToCString());
}

Standard_Boolean Interface_TypedValue::SetIntegerValue(const Standard_Integer theValue)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myType == Interface_ParamEnum)
  {
    const TCollection_AsciiString aText = EnumVal(theValue);
    return !aText.IsEmpty() && storeValue(aText.ToCString());
  }
  return storeValue(TCollection_AsciiString(theValue).ToCString());
}

Standard_Boolean Interface_TypedValue::SetRealValue(const Standard_Real theValue)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  if (myType == Interface_ParamInteger || myType == Interface_ParamEnum)
  {
    // Only a whole number that fits an int stands for an integer.
    if (!(theValue >= double(INT_MIN) && theValue <= double(INT_MAX)) || std::floor(theValue) != theValue)
      return Standard_False;
    return SetIntegerValue(static_cast<Standard_Integer>(theValue));
  }
  return storeValue(RealText(theValue).ToCString());
}

void Interface_TypedValue::ClearValue()
{
  storeValue("");
}

Standard_Boolean Interface_TypedValue::UpdatedStatus() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myIsUpdated;
}

void Interface_TypedValue::SetUpdatedStatus(const Standard_Boolean theStatus)
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myIsUpdated = theStatus;
}

void Interface_TypedValue::Print(Standard_OStream& theStream) const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  theStream << "--- Typed Value : " << myName;
  if (!myLabel.IsEmpty())
    theStream << "  Label : " << myLabel;
  theStream << "\n--- Type : " << typeName(myType);
  const char* aLabels[2] = { "  Min : ", "  Max : " };
  for (int aSide = 0; aSide < 2; ++aSide)
  {
    if (myIntLimits[aSide].IsSet)
      theStream << aLabels[aSide] << myIntLimits[aSide].Value;
    else if (myRealLimits[aSide].IsSet)
      theStream << aLabels[aSide] << RealText(myRealLimits[aSide].Value);
  }
  if (!myUnit.IsEmpty())
    theStream << "  Unit : " << myUnit;
  if (myMaxLength >= 0)
    theStream << "  Max Length : " << myMaxLength;
  if (!mySatisfiesName.IsEmpty())
    theStream << "  Satisfies : " << mySatisfiesName;
  theStream << "\n";
  if (myType == Interface_ParamEnum)
  {
    theStream << "--- Enum from " << myEnumStart
              << (myEnumMatch ? " (texts in any case, or their numbers, accepted)" : " (exact texts only)") << "\n";
    for (const std::pair<Standard_Integer, TCollection_AsciiString>& anEnum : myEnums)
      theStream << "    " << anEnum.first << " : " << anEnum.second << "\n";
  }
  theStream << "--- Value : ";
  if (myValue == nullptr)
    theStream << "(not set)";
  else if (myType == Interface_ParamEnum)
    theStream << myValue << " (" << IntegerValue() << ")";
  else
    theStream << myValue;
  theStream << "\n";
}

void Interface_TypedValue::Print(const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  std::ostringstream aStream;
  Print(aStream);
  std::string aText = aStream.str();
  if (!aText.empty() && aText.back() == '\n')
    aText.pop_back();
  theMessenger->Send(aText.c_str(), Message_Info, Standard_True);
}

TCollection_AsciiString Interface_TypedValue::RealText(const Standard_Real theValue)
{
  char aBuffer[64];
  Snprintf(aBuffer, sizeof(aBuffer), "%.15g", theValue);
  if (std::isfinite(theValue) && Strtod(aBuffer, nullptr) != theValue)
    Snprintf(aBuffer, sizeof(aBuffer), "%.17g", theValue);
  return TCollection_AsciiString(aBuffer);
}
