#ifndef TDataStd_ValueAttribute_HeaderFile
#define TDataStd_ValueAttribute_HeaderFile

#include <TDataStd_UserIDAttribute.hxx>

//! Common part of the attributes holding one value under an ID that the
//! application may choose (the kind's GUID by default): Derived gives
//! GetID(), the value type and its run-time type.
template <class Value, class Derived>
class TDataStd_ValueAttribute : public TDataStd_UserIDAttribute<Derived>
{
public:
  //! Finds the attribute of ID theID on theLabel, or adds one, and sets theValue.
  static quorvane::handle<Derived> Set(const TDF_Label& theLabel, const Standard_GUID& theID, const Value& theValue)
  {
    const quorvane::handle<Derived> anAttribute = TDataStd_ValueAttribute::findOrAdd(theLabel, theID);
    anAttribute->Set(theValue);
    return anAttribute;
  }

  void Set(const Value& theValue)
  {
    if (myValue == theValue)
      return;
    this->Backup();
    myValue = theValue;
  }
  const Value& Get() const { return myValue; }

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override
  {
    if (const TDataStd_ValueAttribute* aWith = dynamic_cast<const Derived*>(theWith.get()))
    {
      myValue = aWith->myValue;
      this->restoreID(*aWith);
    }
  }
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new Derived(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>&) const override
  {
    if (TDataStd_ValueAttribute* anInto = dynamic_cast<Derived*>(theInto.get()))
    {
      anInto->SetID(this->ID());
      anInto->Set(myValue);
    }
  }
  Standard_OStream& Dump(Standard_OStream& theStream) const override
  {
    TDF_Attribute::Dump(theStream);
    theStream << " = " << myValue;
    return theStream;
  }

protected:
  TDataStd_ValueAttribute() : myValue() {}

private:
  Value myValue;
};

#endif
