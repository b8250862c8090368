#include <BinMDF_ByteArchive.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <TDF_Tool.hxx>

BinMDF_ByteArchive::BinMDF_ByteArchive(BinTools_ByteWriter& theWriter, BRepTools_ShapeSet& theShapes,
                                       const quorvane::handle<TDF_Data>& theData)
: myWriter(&theWriter), myReader(nullptr), myShapes(&theShapes), myReadShapes(&theShapes), myData(theData),
  myDeferred(nullptr)
{
}

BinMDF_ByteArchive::BinMDF_ByteArchive(BinTools_ByteReader& theReader, const BRepTools_ShapeSet& theShapes,
                                       const quorvane::handle<TDF_Data>& theData, DeferredActions& theDeferred)
: myWriter(nullptr), myReader(&theReader), myShapes(nullptr), myReadShapes(&theShapes), myData(theData),
  myDeferred(&theDeferred)
{
}

Standard_Boolean BinMDF_ByteArchive::Fail(const char* theWhat)
{
  return myReader != nullptr ? myReader->Fail(theWhat) : Standard_False;
}

Standard_Boolean BinMDF_ByteArchive::Int(const char*, Standard_Integer& theValue)
{
  if (myReader != nullptr)
    return myReader->Int(theValue);
  myWriter->Int(theValue);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Real(const char*, Standard_Real& theValue)
{
  if (myReader != nullptr)
    return myReader->Real(theValue);
  myWriter->Real(theValue);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Reals(const char*, Standard_Real* theValues, const Standard_Integer theCount)
{
  if (myReader != nullptr)
    return myReader->Reals(theValues, static_cast<Standard_Size>(theCount));
  myWriter->Reals(theValues, static_cast<Standard_Size>(theCount));
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Floats(const char*, Standard_ShortReal* theValues, const Standard_Integer theCount)
{
  if (myReader != nullptr)
    return myReader->Floats(theValues, static_cast<Standard_Size>(theCount));
  myWriter->Floats(theValues, static_cast<Standard_Size>(theCount));
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Flag(const char*, Standard_Boolean& theValue)
{
  if (myReader != nullptr)
    return myReader->Flag(theValue);
  myWriter->Flag(theValue);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Text(const char*, TCollection_ExtendedString& theValue)
{
  if (myReader != nullptr)
    return myReader->String(theValue);
  myWriter->String(theValue);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Text(const char*, TCollection_AsciiString& theValue)
{
  if (myReader != nullptr)
    return myReader->String(theValue);
  myWriter->String(theValue);
  return Standard_True;
}

template <class THArray, class TheRead, class TheWrite>
Standard_Boolean BinMDF_ByteArchive::array(quorvane::handle<THArray>& theArray, const Standard_Size theItemSize,
                                           TheRead theRead, TheWrite theWrite)
{
  // A flag, the lower bound, the length, the items.
  if (myReader == nullptr)
  {
    myWriter->Flag(!theArray.IsNull());
    if (theArray.IsNull())
      return Standard_True;
    myWriter->Int(theArray->Lower());
    myWriter->Int(theArray->Length());
    for (Standard_Integer anIndex = theArray->Lower(); anIndex <= theArray->Upper(); ++anIndex)
      theWrite(theArray->Value(anIndex));
    return Standard_True;
  }
  Standard_Boolean hasArray = Standard_False;
  Standard_Integer aLower = 0;
  Standard_Integer aLength = 0;
  if (!myReader->Flag(hasArray))
    return Standard_False;
  theArray.Nullify();
  if (!hasArray)
    return Standard_True;
  if (!myReader->Int(aLower) || !myReader->Count(aLength, theItemSize))
    return Standard_False;
  if (aLength > 0 && aLower > IntegerLast() - (aLength - 1))
    return myReader->Fail("array bounds out of range");
  quorvane::handle<THArray> anArray = new THArray(aLower, aLower + aLength - 1);
  for (Standard_Integer anIndex = anArray->Lower(); anIndex <= anArray->Upper(); ++anIndex)
  {
    if (!theRead(anArray->ChangeValue(anIndex)))
      return Standard_False;
  }
  theArray = anArray;
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Array(const char*, quorvane::handle<TColStd_HArray1OfInteger>& theArray)
{
  return array(theArray, BinTools_ByteReader::IntSize, [this](Standard_Integer& theV) { return myReader->Int(theV); },
               [this](const Standard_Integer theV) { myWriter->Int(theV); });
}

Standard_Boolean BinMDF_ByteArchive::Array(const char*, quorvane::handle<TColStd_HArray1OfReal>& theArray)
{
  return array(theArray, BinTools_ByteReader::RealSize, [this](Standard_Real& theV) { return myReader->Real(theV); },
               [this](const Standard_Real theV) { myWriter->Real(theV); });
}

Standard_Boolean BinMDF_ByteArchive::Array(const char*, quorvane::handle<TColStd_HArray1OfByte>& theArray)
{
  return array(theArray, 1, [this](Standard_Byte& theV) { return myReader->Byte(theV); },
               [this](const Standard_Byte theV) { myWriter->Byte(theV); });
}

Standard_Boolean BinMDF_ByteArchive::Array(const char*, quorvane::handle<TColStd_HArray1OfExtendedString>& theArray)
{
  return array(theArray, BinTools_ByteReader::IntSize,
               [this](TCollection_ExtendedString& theV) { return myReader->String(theV); },
               [this](const TCollection_ExtendedString& theV) { myWriter->String(theV); });
}

Standard_Boolean BinMDF_ByteArchive::Label(const char*, TDF_Label& theLabel)
{
  TCollection_AsciiString anEntry;
  if (myReader == nullptr)
  {
    // A label of another document cannot be stored: it reads back as none.
    if (!theLabel.IsNull() && theLabel.Data() == myData)
      anEntry = TDF_Tool::Entry(theLabel);
    myWriter->String(anEntry);
    return Standard_True;
  }
  if (!myReader->String(anEntry))
    return Standard_False;
  theLabel.Nullify();
  if (anEntry.IsEmpty())
    return Standard_True;
  TDF_Tool::Label(myData, anEntry, theLabel, Standard_True);
  return !theLabel.IsNull() || myReader->Fail("invalid label entry");
}

Standard_Boolean BinMDF_ByteArchive::Shape(const char*, TopoDS_Shape& theShape)
{
  if (myReader != nullptr)
    return myReadShapes->ReadShapeRef(*myReader, theShape);
  if (!theShape.IsNull())
  {
    myShapes->Add(theShape);
    myShapes->AddLocation(theShape.Location());
  }
  myShapes->WriteShapeRef(theShape, *myWriter);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::Location(const char*, TopLoc_Location& theLoc)
{
  if (myReader == nullptr)
  {
    myWriter->Int(myShapes->AddLocation(theLoc));
    return Standard_True;
  }
  Standard_Integer anIndex = 0;
  if (!myReader->Int(anIndex))
    return Standard_False;
  if (anIndex < 0 || anIndex > myReadShapes->NbLocations())
    return myReader->Fail("location index out of range");
  theLoc = myReadShapes->Location(anIndex);
  return Standard_True;
}

Standard_Boolean BinMDF_ByteArchive::BeginList(const char*, Standard_Integer& theCount)
{
  if (myReader != nullptr)
    return myReader->Count(theCount, 1);
  myWriter->Int(theCount);
  return Standard_True;
}

void BinMDF_ByteArchive::Defer(const std::function<Standard_Boolean()>& theAction)
{
  if (myDeferred != nullptr)
    myDeferred->push_back(theAction);
}
