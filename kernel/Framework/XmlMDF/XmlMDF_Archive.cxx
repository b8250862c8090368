#include <XmlMDF_Archive.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BRepTools_TextFormat.pxx>
#include <TDF_Tool.hxx>

#include <charconv>
#include <cmath>
#include <sstream>

namespace
{
  template <class T>
  void appendNumber(std::string& theText, const T theValue)
  {
    char aBuffer[32];
    const std::to_chars_result aRes = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue);
    if (!theText.empty())
      theText.push_back(' ');
    theText.append(aBuffer, aRes.ptr);
  }

  template <class T>
  std::string numbers(const T* theValues, const Standard_Integer theCount)
  {
    std::string aText;
    for (Standard_Integer anIndex = 0; anIndex < theCount; ++anIndex)
      appendNumber(aText, theValues[anIndex]);
    return aText;
  }

  bool isBlank(const char theChar)
  {
    return theChar == ' ' || theChar == '\n' || theChar == '\r' || theChar == '\t';
  }

  //! Parses the blank-separated numbers of theText; false on anything else.
  template <class T>
  bool parseNumbers(const std::string& theText, std::vector<T>& theValues)
  {
    theValues.clear();
    const char* aPos = theText.data();
    const char* anEnd = aPos + theText.size();
    for (;;)
    {
      while (aPos != anEnd && isBlank(*aPos))
        ++aPos;
      if (aPos == anEnd)
        return true;
      const char* aStart = aPos;
      while (aPos != anEnd && !isBlank(*aPos))
        ++aPos;
      T aValue{};
      const std::from_chars_result aRes = std::from_chars(aStart, aPos, aValue);
      if (aRes.ec != std::errc() || aRes.ptr != aPos)
        return false;
      if constexpr (std::is_floating_point<T>::value)
      {
        if (!std::isfinite(aValue))
          return false;
      }
      theValues.push_back(aValue);
    }
  }

  int hexDigit(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    return -1;
  }
}

XmlMDF_Archive::XmlMDF_Archive(XmlObjMgt_Element& theElement, BRepTools_ShapeSet& theShapes,
                               const quorvane::handle<TDF_Data>& theData)
: myShapes(&theShapes), myReadShapes(&theShapes), myData(theData), myDeferred(nullptr)
{
  myStack.push_back(Frame{nullptr, &theElement, 0});
}

XmlMDF_Archive::XmlMDF_Archive(const XmlObjMgt_Element& theElement, const BRepTools_ShapeSet& theShapes,
                               const quorvane::handle<TDF_Data>& theData, DeferredActions& theDeferred)
: myShapes(nullptr), myReadShapes(&theShapes), myData(theData), myDeferred(&theDeferred)
{
  myStack.push_back(Frame{&theElement, nullptr, 0});
}

Standard_Boolean XmlMDF_Archive::Fail(const char* theWhat)
{
  if (myError.empty())
  {
    const Frame& aTop = myStack.back();
    myError = (aTop.Read != nullptr ? aTop.Read->Name() : std::string("element")) + ": " + theWhat;
    if (!myField.empty())
      myError += " (" + myField + ")";
  }
  return Standard_False;
}

const std::string* XmlMDF_Archive::value(const char* theName)
{
  if (!myError.empty())
    return nullptr;
  myField = theName;
  const std::string* aValue = myStack.back().Read->Attribute(theName);
  if (aValue == nullptr)
    Fail("missing field");
  return aValue;
}

void XmlMDF_Archive::put(const char* theName, const std::string& theValue)
{
  myStack.back().Written->SetAttribute(theName, theValue);
}

template <class T>
Standard_Boolean XmlMDF_Archive::numbers(const std::string& theText, std::vector<T>& theValues, const char*)
{
  return parseNumbers(theText, theValues) || Fail("invalid number");
}

Standard_Boolean XmlMDF_Archive::Int(const char* theName, Standard_Integer& theValue)
{
  return tuple(theName, &theValue, 1);
}

Standard_Boolean XmlMDF_Archive::Real(const char* theName, Standard_Real& theValue)
{
  return Reals(theName, &theValue, 1);
}

template <class T>
Standard_Boolean XmlMDF_Archive::tuple(const char* theName, T* theValues, const Standard_Integer theCount)
{
  if (!IsReading())
  {
    put(theName, ::numbers(theValues, theCount));
    return Standard_True;
  }
  const std::string* aText = value(theName);
  std::vector<T> aValues;
  if (aText == nullptr || !numbers(*aText, aValues, theName))
    return Standard_False;
  if (aValues.size() != static_cast<std::size_t>(theCount))
    return Fail("wrong number of values");
  std::copy(aValues.begin(), aValues.end(), theValues);
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::Reals(const char* theName, Standard_Real* theValues, const Standard_Integer theCount)
{
  return tuple(theName, theValues, theCount);
}

Standard_Boolean XmlMDF_Archive::Floats(const char* theName, Standard_ShortReal* theValues, const Standard_Integer theCount)
{
  return tuple(theName, theValues, theCount);
}

Standard_Boolean XmlMDF_Archive::Flag(const char* theName, Standard_Boolean& theValue)
{
  if (!IsReading())
  {
    put(theName, theValue ? "1" : "0");
    return Standard_True;
  }
  const std::string* aText = value(theName);
  if (aText == nullptr)
    return Standard_False;
  if (*aText != "0" && *aText != "1")
    return Fail("flag other than 0 or 1");
  theValue = *aText == "1";
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::Text(const char* theName, TCollection_ExtendedString& theValue)
{
  if (!IsReading())
  {
    put(theName, theValue.ToUtf8());
    return Standard_True;
  }
  const std::string* aText = value(theName);
  if (aText == nullptr)
    return Standard_False;
  theValue = TCollection_ExtendedString(aText->c_str(), Standard_True);
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::Text(const char* theName, TCollection_AsciiString& theValue)
{
  if (!IsReading())
  {
    put(theName, std::string(theValue.ToCString(), static_cast<std::size_t>(theValue.Length())));
    return Standard_True;
  }
  const std::string* aText = value(theName);
  if (aText == nullptr)
    return Standard_False;
  theValue = TCollection_AsciiString(*aText);
  return Standard_True;
}

namespace
{
  //! The element of an array: its lower bound and items; null when there is no array.
  template <class THArray, class TheParse>
  Standard_Boolean readArray(const XmlObjMgt_Element& theParent, const char* theName, quorvane::handle<THArray>& theArray,
                             XmlMDF_Archive& theArchive, TheParse theParse)
  {
    theArray.Nullify();
    const XmlObjMgt_Element* anElement = theParent.Child(theName);
    if (anElement == nullptr)
      return Standard_True;
    const std::string* aLowerText = anElement->Attribute("lower");
    std::vector<Standard_Integer> aLower;
    if (aLowerText == nullptr || !parseNumbers(*aLowerText, aLower) || aLower.size() != 1)
      return theArchive.Fail("invalid array bounds");
    std::vector<typename THArray::value_type> aValues;
    if (!theParse(*anElement, aValues))
      return theArchive.Fail("invalid array items");
    const Standard_Integer aLength = static_cast<Standard_Integer>(aValues.size());
    if (aLength > 0 && aLower.front() > IntegerLast() - (aLength - 1))
      return theArchive.Fail("invalid array bounds");
    theArray = new THArray(aLower.front(), aLower.front() + aLength - 1);
    std::copy(aValues.begin(), aValues.end(), theArray->begin());
    return Standard_True;
  }

  template <class THArray>
  void writeArray(XmlObjMgt_Element& theParent, const char* theName, const quorvane::handle<THArray>& theArray,
                  const std::string& theText)
  {
    XmlObjMgt_Element& anElement = theParent.AddChild(theName);
    anElement.SetAttribute("lower", std::to_string(theArray->Lower()));
    anElement.ChangeText() = theText;
  }
}

template <class THArray>
Standard_Boolean XmlMDF_Archive::numberArray(const char* theName, quorvane::handle<THArray>& theArray)
{
  if (!IsReading())
  {
    if (!theArray.IsNull())
      writeArray(*myStack.back().Written, theName, theArray, ::numbers(theArray->begin(), theArray->Length()));
    return Standard_True;
  }
  myField = theName;
  return readArray(*myStack.back().Read, theName, theArray, *this,
                   [](const XmlObjMgt_Element& theElement, std::vector<typename THArray::value_type>& theValues) {
                     return parseNumbers(theElement.Text(), theValues);
                   });
}

Standard_Boolean XmlMDF_Archive::Array(const char* theName, quorvane::handle<TColStd_HArray1OfInteger>& theArray)
{
  return numberArray(theName, theArray);
}

Standard_Boolean XmlMDF_Archive::Array(const char* theName, quorvane::handle<TColStd_HArray1OfReal>& theArray)
{
  return numberArray(theName, theArray);
}

Standard_Boolean XmlMDF_Archive::Array(const char* theName, quorvane::handle<TColStd_HArray1OfByte>& theArray)
{
  if (!IsReading())
  {
    if (theArray.IsNull())
      return Standard_True;
    static const char THE_DIGITS[] = "0123456789abcdef";
    std::string aHex;
    aHex.reserve(static_cast<std::size_t>(2 * theArray->Length()));
    for (const Standard_Byte aByte : *theArray)
    {
      aHex.push_back(THE_DIGITS[aByte >> 4]);
      aHex.push_back(THE_DIGITS[aByte & 0xF]);
    }
    writeArray(*myStack.back().Written, theName, theArray, aHex);
    return Standard_True;
  }
  myField = theName;
  return readArray(*myStack.back().Read, theName, theArray, *this,
                   [](const XmlObjMgt_Element& theElement, std::vector<Standard_Byte>& theValues) {
                     const std::string& aText = theElement.Text();
                     if (aText.size() % 2 != 0)
                       return false;
                     theValues.reserve(aText.size() / 2);
                     for (std::size_t anIndex = 0; anIndex < aText.size(); anIndex += 2)
                     {
                       const int aHigh = hexDigit(aText[anIndex]), aLow = hexDigit(aText[anIndex + 1]);
                       if (aHigh < 0 || aLow < 0)
                         return false;
                       theValues.push_back(static_cast<Standard_Byte>(aHigh * 16 + aLow));
                     }
                     return true;
                   });
}

Standard_Boolean XmlMDF_Archive::Array(const char* theName, quorvane::handle<TColStd_HArray1OfExtendedString>& theArray)
{
  if (!IsReading())
  {
    if (theArray.IsNull())
      return Standard_True;
    writeArray(*myStack.back().Written, theName, theArray, std::string());
    XmlObjMgt_Element& anElement = myStack.back().Written->ChangeChildren().back();
    for (const TCollection_ExtendedString& aString : *theArray)
      anElement.AddChild("item").SetAttribute("value", aString.ToUtf8());
    return Standard_True;
  }
  myField = theName;
  return readArray(*myStack.back().Read, theName, theArray, *this,
                   [](const XmlObjMgt_Element& theElement, std::vector<TCollection_ExtendedString>& theValues) {
                     for (const XmlObjMgt_Element& anItem : theElement.Children())
                     {
                       const std::string* aValue = anItem.Attribute("value");
                       if (anItem.Name() != "item" || aValue == nullptr)
                         return false;
                       theValues.emplace_back(aValue->c_str(), Standard_True);
                     }
                     return true;
                   });
}

Standard_Boolean XmlMDF_Archive::Label(const char* theName, TDF_Label& theLabel)
{
  if (!IsReading())
  {
    // A label of another document cannot be stored: it reads back as none.
    const bool isHere = !theLabel.IsNull() && theLabel.Data() == myData;
    put(theName, isHere ? TDF_Tool::Entry(theLabel).ToCString() : "");
    return Standard_True;
  }
  const std::string* anEntry = value(theName);
  if (anEntry == nullptr)
    return Standard_False;
  theLabel.Nullify();
  if (anEntry->empty())
    return Standard_True;
  TDF_Tool::Label(myData, anEntry->c_str(), theLabel, Standard_True);
  return !theLabel.IsNull() || Fail("invalid label entry");
}

Standard_Boolean XmlMDF_Archive::Shape(const char* theName, TopoDS_Shape& theShape)
{
  if (!IsReading())
  {
    if (!theShape.IsNull())
    {
      myShapes->Add(theShape);
      myShapes->AddLocation(theShape.Location());
    }
    std::ostringstream aStream;
    {
      BRepTools_TextWriter aWriter(aStream);
      myShapes->WriteShapeRef(theShape, aWriter);
    }
    put(theName, aStream.str());
    return Standard_True;
  }
  const std::string* aText = value(theName);
  if (aText == nullptr)
    return Standard_False;
  BRepTools_TextReader aReader(aText->data(), aText->size(), "shape");
  return myReadShapes->ReadShapeRef(aReader, theShape) || Fail(aReader.Error().ToCString());
}

Standard_Boolean XmlMDF_Archive::Location(const char* theName, TopLoc_Location& theLoc)
{
  Standard_Integer anIndex = IsReading() ? 0 : myShapes->AddLocation(theLoc);
  if (!Int(theName, anIndex))
    return Standard_False;
  if (!IsReading())
    return Standard_True;
  if (anIndex < 0 || anIndex > myReadShapes->NbLocations())
    return Fail("location index out of range");
  theLoc = myReadShapes->Location(anIndex);
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::BeginList(const char* theName, Standard_Integer& theCount)
{
  if (!IsReading())
  {
    myStack.push_back(Frame{nullptr, &myStack.back().Written->AddChild(theName), 0});
    return Standard_True;
  }
  if (!myError.empty())
    return Standard_False;
  myField = theName;
  const XmlObjMgt_Element* aList = myStack.back().Read->Child(theName);
  if (aList == nullptr)
    return Fail("missing list");
  theCount = 0;
  for (const XmlObjMgt_Element& aChild : aList->Children())
    theCount += aChild.Name() == "item" ? 1 : 0;
  myStack.push_back(Frame{aList, nullptr, 0});
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::BeginItem()
{
  if (!IsReading())
  {
    myStack.push_back(Frame{nullptr, &myStack.back().Written->AddChild("item"), 0});
    return Standard_True;
  }
  if (!myError.empty())
    return Standard_False;
  Frame& aList = myStack.back();
  const std::vector<XmlObjMgt_Element>& aChildren = aList.Read->Children();
  while (aList.NextChild < aChildren.size() && aChildren[aList.NextChild].Name() != "item")
    ++aList.NextChild;
  if (aList.NextChild == aChildren.size())
    return Fail("missing item");
  myStack.push_back(Frame{&aChildren[aList.NextChild++], nullptr, 0});
  return Standard_True;
}

Standard_Boolean XmlMDF_Archive::EndItem()
{
  if (myStack.size() > 1)
    myStack.pop_back();
  return myError.empty();
}

Standard_Boolean XmlMDF_Archive::EndList()
{
  return EndItem();
}

void XmlMDF_Archive::Defer(const std::function<Standard_Boolean()>& theAction)
{
  if (myDeferred != nullptr)
    myDeferred->push_back(theAction);
}
