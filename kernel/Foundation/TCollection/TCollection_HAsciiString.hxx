#ifndef TCollection_HAsciiString_HeaderFile
#define TCollection_HAsciiString_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

//! A TCollection_AsciiString shared through a handle. The operations are
//! those of the string; the ones that give a new string give a new handle.
class TCollection_HAsciiString : public Standard_Transient
{
public:
  TCollection_HAsciiString() {}
  TCollection_HAsciiString(const Standard_CString theMessage) : myString(theMessage) {}
  explicit TCollection_HAsciiString(const Standard_Character theChar) : myString(theChar) {}
  TCollection_HAsciiString(const Standard_Integer theLength, const Standard_Character theFiller)
  : myString(theLength, theFiller) {}
  explicit TCollection_HAsciiString(const Standard_Integer theValue) : myString(theValue) {}
  explicit TCollection_HAsciiString(const Standard_Real theValue) : myString(theValue) {}
  TCollection_HAsciiString(const TCollection_AsciiString& theString) : myString(theString) {}
  TCollection_HAsciiString(const Handle(TCollection_HAsciiString)& theString)
  : myString(theString.IsNull() ? TCollection_AsciiString() : theString->String()) {}
  TCollection_HAsciiString(const TCollection_ExtendedString& theString, const Standard_Character theReplaceNonAscii)
  : myString(theString, theReplaceNonAscii) {}

  const TCollection_AsciiString& String() const { return myString; }
  TCollection_AsciiString& ChangeString() { return myString; }
  Standard_CString ToCString() const { return myString.ToCString(); }
  Standard_Integer Length() const { return myString.Length(); }
  Standard_Boolean IsEmpty() const { return myString.IsEmpty(); }
  Standard_Character Value(const Standard_Integer theWhere) const { return myString.Value(theWhere); }
  Standard_Integer UsefullLength() const { return myString.UsefullLength(); }
  Standard_Boolean IsAscii() const { return myString.IsAscii(); }

  void AssignCat(const Standard_CString theOther) { myString.AssignCat(theOther); }
  void AssignCat(const Handle(TCollection_HAsciiString)& theOther) { myString.AssignCat(theOther->String()); }
  Handle(TCollection_HAsciiString) Cat(const Standard_CString theOther) const
  {
    return new TCollection_HAsciiString(myString.Cat(theOther));
  }
  Handle(TCollection_HAsciiString) Cat(const Handle(TCollection_HAsciiString)& theOther) const
  {
    return new TCollection_HAsciiString(myString.Cat(theOther->String()));
  }

  void Clear() { myString.Clear(); }
  void SetValue(const Standard_Integer theWhere, const Standard_Character theWhat) { myString.SetValue(theWhere, theWhat); }
  void SetValue(const Standard_Integer theWhere, const Standard_CString theWhat) { myString.SetValue(theWhere, theWhat); }
  void SetValue(const Standard_Integer theWhere, const Handle(TCollection_HAsciiString)& theWhat)
  {
    myString.SetValue(theWhere, theWhat->String());
  }
  void Insert(const Standard_Integer theWhere, const Standard_Character theWhat) { myString.Insert(theWhere, theWhat); }
  void Insert(const Standard_Integer theWhere, const Standard_CString theWhat) { myString.Insert(theWhere, theWhat); }
  void Insert(const Standard_Integer theWhere, const Handle(TCollection_HAsciiString)& theWhat)
  {
    myString.Insert(theWhere, theWhat->String());
  }
  void InsertAfter(const Standard_Integer theIndex, const Handle(TCollection_HAsciiString)& theWhat)
  {
    myString.InsertAfter(theIndex, theWhat->String());
  }
  void InsertBefore(const Standard_Integer theIndex, const Handle(TCollection_HAsciiString)& theWhat)
  {
    myString.InsertBefore(theIndex, theWhat->String());
  }
  void Prepend(const Handle(TCollection_HAsciiString)& theOther) { myString.Prepend(theOther->String()); }
  void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1) { myString.Remove(theWhere, theHowMany); }
  void RemoveAll(const Standard_Character theWhat, const Standard_Boolean theCaseSensitive)
  {
    myString.RemoveAll(theWhat, theCaseSensitive);
  }
  void RemoveAll(const Standard_Character theWhat) { myString.RemoveAll(theWhat); }
  void Trunc(const Standard_Integer theHowMany) { myString.Trunc(theHowMany); }
  Handle(TCollection_HAsciiString) Split(const Standard_Integer theWhere)
  {
    return new TCollection_HAsciiString(myString.Split(theWhere));
  }
  void ChangeAll(const Standard_Character theChar,
                 const Standard_Character theNewChar,
                 const Standard_Boolean theCaseSensitive = Standard_True)
  {
    myString.ChangeAll(theChar, theNewChar, theCaseSensitive);
  }

  void LeftAdjust() { myString.LeftAdjust(); }
  void RightAdjust() { myString.RightAdjust(); }
  void LeftJustify(const Standard_Integer theWidth, const Standard_Character theFiller) { myString.LeftJustify(theWidth, theFiller); }
  void RightJustify(const Standard_Integer theWidth, const Standard_Character theFiller) { myString.RightJustify(theWidth, theFiller); }
  void Center(const Standard_Integer theWidth, const Standard_Character theFiller) { myString.Center(theWidth, theFiller); }
  void UpperCase() { myString.UpperCase(); }
  void LowerCase() { myString.LowerCase(); }
  void Capitalize() { myString.Capitalize(); }

  Standard_Integer Search(const Standard_CString theWhat) const { return myString.Search(theWhat); }
  Standard_Integer Search(const Handle(TCollection_HAsciiString)& theWhat) const { return myString.Search(theWhat->String()); }
  Standard_Integer SearchFromEnd(const Standard_CString theWhat) const { return myString.SearchFromEnd(theWhat); }
  Standard_Integer SearchFromEnd(const Handle(TCollection_HAsciiString)& theWhat) const
  {
    return myString.SearchFromEnd(theWhat->String());
  }
  Standard_Integer Location(const Handle(TCollection_HAsciiString)& theOther,
                            const Standard_Integer theFromIndex,
                            const Standard_Integer theToIndex) const
  {
    return myString.Location(theOther->String(), theFromIndex, theToIndex);
  }
  Standard_Integer Location(const Standard_Integer theN,
                            const Standard_Character theChar,
                            const Standard_Integer theFromIndex,
                            const Standard_Integer theToIndex) const
  {
    return myString.Location(theN, theChar, theFromIndex, theToIndex);
  }
  Standard_Integer FirstLocationInSet(const Handle(TCollection_HAsciiString)& theSet,
                                      const Standard_Integer theFromIndex,
                                      const Standard_Integer theToIndex) const
  {
    return myString.FirstLocationInSet(theSet->String(), theFromIndex, theToIndex);
  }
  Standard_Integer FirstLocationNotInSet(const Handle(TCollection_HAsciiString)& theSet,
                                         const Standard_Integer theFromIndex,
                                         const Standard_Integer theToIndex) const
  {
    return myString.FirstLocationNotInSet(theSet->String(), theFromIndex, theToIndex);
  }
  Handle(TCollection_HAsciiString) SubString(const Standard_Integer theFromIndex, const Standard_Integer theToIndex) const
  {
    return new TCollection_HAsciiString(myString.SubString(theFromIndex, theToIndex));
  }
  Handle(TCollection_HAsciiString) Token(const Standard_CString theSeparators = " \t",
                                         const Standard_Integer theWhichOne = 1) const
  {
    return new TCollection_HAsciiString(myString.Token(theSeparators, theWhichOne));
  }

  Standard_Boolean IsSameString(const Handle(TCollection_HAsciiString)& theOther) const
  {
    return !theOther.IsNull() && myString.IsEqual(theOther->String());
  }
  Standard_Boolean IsSameString(const Handle(TCollection_HAsciiString)& theOther,
                                const Standard_Boolean theCaseSensitive) const
  {
    return !theOther.IsNull() && TCollection_AsciiString::IsSameString(myString, theOther->String(), theCaseSensitive);
  }
  Standard_Boolean IsDifferent(const Handle(TCollection_HAsciiString)& theOther) const { return !IsSameString(theOther); }
  Standard_Boolean IsLess(const Handle(TCollection_HAsciiString)& theOther) const { return myString.IsLess(theOther->String()); }
  Standard_Boolean IsGreater(const Handle(TCollection_HAsciiString)& theOther) const
  {
    return myString.IsGreater(theOther->String());
  }
  Standard_Boolean StartsWith(const Handle(TCollection_HAsciiString)& theStart) const
  {
    return myString.StartsWith(theStart->String());
  }
  Standard_Boolean EndsWith(const Handle(TCollection_HAsciiString)& theEnd) const { return myString.EndsWith(theEnd->String()); }

  Standard_Boolean IsIntegerValue() const { return myString.IsIntegerValue(); }
  Standard_Boolean IsRealValue(const Standard_Boolean theToCheckFull = Standard_True) const
  {
    return myString.IsRealValue(theToCheckFull);
  }
  Standard_Integer IntegerValue() const { return myString.IntegerValue(); }
  Standard_Real RealValue() const { return myString.RealValue(); }

  //! A new handle holding a copy of the text.
  Handle(TCollection_HAsciiString) ShallowCopy() const { return new TCollection_HAsciiString(myString); }
  void Print(Standard_OStream& theStream) const { myString.Print(theStream); }

  QRV_DEFINE_RTTI(TCollection_HAsciiString, Standard_Transient)

private:
  TCollection_AsciiString myString;
};

#endif
