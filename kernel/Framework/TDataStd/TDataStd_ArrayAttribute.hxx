#ifndef TDataStd_ArrayAttribute_HeaderFile
#define TDataStd_ArrayAttribute_HeaderFile

#include <Standard_OutOfRange.hxx>
#include <TDataStd_UserIDAttribute.hxx>

//! Common part of the attributes holding an array (HArray, shared by handle)
//! under an ID the application may choose. The array is owned: setters and
//! copies take their own copy, so a change never shows through a backup.
//! An attribute with no array has length 0, lower bound 0 and upper bound -1.
template <class HArray, class Derived>
class TDataStd_ArrayAttribute : public TDataStd_UserIDAttribute<Derived>
{
public:
  typedef typename HArray::value_type Item;

  //! Finds the attribute of ID theID on theLabel, or adds one. A new one, or
  //! one whose bounds differ, gets a fresh array of default items.
  static quorvane::handle<Derived> Set(const TDF_Label& theLabel,
                                       const Standard_GUID& theID,
                                       const Standard_Integer theLower,
                                       const Standard_Integer theUpper,
                                       const Standard_Boolean theIsDelta = Standard_False)
  {
    const Standard_Boolean isNew = !theLabel.IsAttribute(theID);
    const quorvane::handle<Derived> anAttribute = TDataStd_ArrayAttribute::findOrAdd(theLabel, theID);
    TDataStd_ArrayAttribute* aBase = anAttribute.get();
    if (isNew)
      aBase->myIsDelta = theIsDelta;
    if (isNew || aBase->Lower() != theLower || aBase->Upper() != theUpper)
      aBase->Init(theLower, theUpper);
    return anAttribute;
  }

  //! A new array theLower..theUpper of default items (empty when theUpper is theLower - 1).
  void Init(const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    quorvane::handle<HArray> anArray = new HArray(theLower, theUpper);
    anArray->Init(Item());
    this->Backup();
    myArray = anArray;
  }

  void SetValue(const Standard_Integer theIndex, const Item& theValue)
  {
    if (myArray.IsNull())
      throw Standard_OutOfRange("TDataStd_ArrayAttribute::SetValue: no array");
    if (myArray->Value(theIndex) == theValue)
      return;
    this->Backup();
    myArray->SetValue(theIndex, theValue);
  }
  const Item& Value(const Standard_Integer theIndex) const
  {
    if (myArray.IsNull())
      throw Standard_OutOfRange("TDataStd_ArrayAttribute::Value: no array");
    return myArray->Value(theIndex);
  }
  const Item& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }

  Standard_Integer Lower() const { return myArray.IsNull() ? 0 : myArray->Lower(); }
  Standard_Integer Upper() const { return myArray.IsNull() ? -1 : myArray->Upper(); }
  Standard_Integer Length() const { return myArray.IsNull() ? 0 : myArray->Length(); }

  const quorvane::handle<HArray>& Array() const { return myArray; }
  //! Takes a copy of theArray; with theIsCheckItems nothing changes (and no
  //! undo step is made) when bounds and items are already equal.
  void ChangeArray(const quorvane::handle<HArray>& theArray, const Standard_Boolean theIsCheckItems = Standard_True)
  {
    if (theIsCheckItems && sameAs(theArray))
      return;
    this->Backup();
    myArray = copyOf(theArray);
  }

  //! Hint for storage: changes may be stored as differences.
  void SetDelta(const Standard_Boolean theIsDelta) { myIsDelta = theIsDelta; }
  Standard_Boolean GetDelta() const { return myIsDelta; }

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override
  {
    if (const TDataStd_ArrayAttribute* aWith = dynamic_cast<const Derived*>(theWith.get()))
    {
      myArray   = copyOf(aWith->myArray);
      myIsDelta = aWith->myIsDelta;
      this->restoreID(*aWith);
    }
  }
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new Derived(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>&) const override
  {
    if (TDataStd_ArrayAttribute* anInto = dynamic_cast<Derived*>(theInto.get()))
    {
      anInto->SetID(this->ID());
      anInto->ChangeArray(myArray);
      anInto->myIsDelta = myIsDelta;
    }
  }
  Standard_OStream& Dump(Standard_OStream& theStream) const override
  {
    TDF_Attribute::Dump(theStream);
    theStream << " [" << Lower() << ".." << Upper() << "]";
    return theStream;
  }

protected:
  TDataStd_ArrayAttribute() : myIsDelta(Standard_False) {}

private:
  static quorvane::handle<HArray> copyOf(const quorvane::handle<HArray>& theArray)
  {
    return theArray.IsNull() ? quorvane::handle<HArray>() : quorvane::handle<HArray>(new HArray(theArray->Array1()));
  }

  Standard_Boolean sameAs(const quorvane::handle<HArray>& theArray) const
  {
    if (theArray.IsNull() || myArray.IsNull())
      return theArray.IsNull() && myArray.IsNull();
    if (theArray->Lower() != myArray->Lower() || theArray->Upper() != myArray->Upper())
      return Standard_False;
    for (Standard_Integer anIndex = myArray->Lower(); anIndex <= myArray->Upper(); ++anIndex)
    {
      if (!(theArray->Value(anIndex) == myArray->Value(anIndex)))
        return Standard_False;
    }
    return Standard_True;
  }

private:
  quorvane::handle<HArray> myArray;
  Standard_Boolean         myIsDelta;
};

#endif
