#ifndef TCollection_HExtendedString_HeaderFile
#define TCollection_HExtendedString_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

//! A TCollection_ExtendedString shared through a handle.
class TCollection_HExtendedString : public Standard_Transient
{
public:
  TCollection_HExtendedString() {}
  TCollection_HExtendedString(const Standard_CString theMessage, const Standard_Boolean theIsMultiByte = Standard_False)
  : myString(theMessage, theIsMultiByte) {}
  TCollection_HExtendedString(const Standard_ExtString theMessage) : myString(theMessage) {}
  explicit TCollection_HExtendedString(const Standard_ExtCharacter theChar) : myString(theChar) {}
  TCollection_HExtendedString(const Standard_Integer theLength, const Standard_ExtCharacter theFiller)
  : myString(theLength, theFiller) {}
  TCollection_HExtendedString(const TCollection_ExtendedString& theString) : myString(theString) {}
  TCollection_HExtendedString(const Handle(TCollection_HAsciiString)& theString)
  : myString(theString.IsNull() ? TCollection_ExtendedString() : TCollection_ExtendedString(theString->String())) {}
  TCollection_HExtendedString(const Handle(TCollection_HExtendedString)& theString)
  : myString(theString.IsNull() ? TCollection_ExtendedString() : theString->String()) {}

  const TCollection_ExtendedString& String() const { return myString; }
  TCollection_ExtendedString& ChangeString() { return myString; }
  Standard_ExtString ToExtString() const { return myString.ToExtString(); }
  Standard_Integer Length() const { return myString.Length(); }
  Standard_Boolean IsEmpty() const { return myString.IsEmpty(); }
  Standard_Boolean IsAscii() const { return myString.IsAscii(); }
  Standard_ExtCharacter Value(const Standard_Integer theWhere) const { return myString.Value(theWhere); }

  void AssignCat(const Handle(TCollection_HExtendedString)& theOther) { myString.AssignCat(theOther->String()); }
  Handle(TCollection_HExtendedString) Cat(const Handle(TCollection_HExtendedString)& theOther) const
  {
    return new TCollection_HExtendedString(myString.Cat(theOther->String()));
  }
  void Clear() { myString.Clear(); }
  void SetValue(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat) { myString.SetValue(theWhere, theWhat); }
  void SetValue(const Standard_Integer theWhere, const Handle(TCollection_HExtendedString)& theWhat)
  {
    myString.SetValue(theWhere, theWhat->String());
  }
  void Insert(const Standard_Integer theWhere, const Standard_ExtCharacter theWhat) { myString.Insert(theWhere, theWhat); }
  void Insert(const Standard_Integer theWhere, const Handle(TCollection_HExtendedString)& theWhat)
  {
    myString.Insert(theWhere, theWhat->String());
  }
  void Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany = 1) { myString.Remove(theWhere, theHowMany); }
  void RemoveAll(const Standard_ExtCharacter theWhat) { myString.RemoveAll(theWhat); }
  void ChangeAll(const Standard_ExtCharacter theChar, const Standard_ExtCharacter theNewChar)
  {
    myString.ChangeAll(theChar, theNewChar);
  }
  void Trunc(const Standard_Integer theHowMany) { myString.Trunc(theHowMany); }
  Handle(TCollection_HExtendedString) Split(const Standard_Integer theWhere)
  {
    return new TCollection_HExtendedString(myString.Split(theWhere));
  }
  Standard_Integer Search(const Handle(TCollection_HExtendedString)& theWhat) const { return myString.Search(theWhat->String()); }
  Standard_Integer SearchFromEnd(const Handle(TCollection_HExtendedString)& theWhat) const
  {
    return myString.SearchFromEnd(theWhat->String());
  }
  Handle(TCollection_HExtendedString) Token(const Standard_ExtString theSeparators, const Standard_Integer theWhichOne = 1) const
  {
    return new TCollection_HExtendedString(myString.Token(theSeparators, theWhichOne));
  }
  Standard_Boolean IsSameString(const Handle(TCollection_HExtendedString)& theOther) const
  {
    return !theOther.IsNull() && myString.IsEqual(theOther->String());
  }
  Standard_Boolean IsLess(const Handle(TCollection_HExtendedString)& theOther) const
  {
    return myString.IsLess(theOther->String());
  }
  Standard_Boolean IsGreater(const Handle(TCollection_HExtendedString)& theOther) const
  {
    return myString.IsGreater(theOther->String());
  }

  Handle(TCollection_HExtendedString) ShallowCopy() const { return new TCollection_HExtendedString(myString); }
  void Print(Standard_OStream& theStream) const { myString.Print(theStream); }

  QRV_DEFINE_RTTI(TCollection_HExtendedString, Standard_Transient)

private:
  TCollection_ExtendedString myString;
};

#endif
