#ifndef XCAFDoc_ValueAttribute_HeaderFile
#define XCAFDoc_ValueAttribute_HeaderFile

#include <TDF_Attribute.hxx>
#include <TDF_Label.hxx>
#include <TDF_RelocationTable.hxx>

//! Common body of the attributes that hold one value of type TheValue:
//! finding or creating the attribute on a label, setting the value with
//! undo, and the copy operations of the label tree. TheDerived supplies
//! GetID() and its run-time type; it must be default constructible.
template <class TheDerived, class TheValue>
class XCAFDoc_ValueAttribute : public TDF_Attribute
{
public:
  //! The attribute on theLabel; a new one with the default value when missing.
  static quorvane::handle<TheDerived> Set(const TDF_Label& theLabel)
  {
    quorvane::handle<TheDerived> anAttribute;
    if (!theLabel.FindAttribute(TheDerived::GetID(), anAttribute))
    {
      anAttribute = new TheDerived();
      theLabel.AddAttribute(anAttribute);
    }
    return anAttribute;
  }

  //! The attribute on theLabel, created when missing, holding theValue.
  static quorvane::handle<TheDerived> Set(const TDF_Label& theLabel, const TheValue& theValue)
  {
    quorvane::handle<TheDerived> anAttribute = Set(theLabel);
    anAttribute->Set(theValue);
    return anAttribute;
  }

  void Set(const TheValue& theValue)
  {
    Backup();
    myValue = theValue;
  }

  const TheValue& Get() const { return myValue; }

  //! The value held by the attribute of theLabel; false (theValue
  //! untouched) when the label has none.
  static Standard_Boolean Get(const TDF_Label& theLabel, TheValue& theValue)
  {
    quorvane::handle<TheDerived> anAttribute;
    if (!theLabel.FindAttribute(TheDerived::GetID(), anAttribute))
      return Standard_False;
    theValue = anAttribute->myValue;
    return Standard_True;
  }

  const Standard_GUID& ID() const override { return TheDerived::GetID(); }

  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override
  {
    if (const TheDerived* aWith = dynamic_cast<const TheDerived*>(theWith.get()))
      myValue = aWith->myValue;
  }

  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TheDerived(); }

  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>&) const override
  {
    if (TheDerived* anInto = dynamic_cast<TheDerived*>(theInto.get()))
      anInto->Set(myValue);
  }

protected:
  XCAFDoc_ValueAttribute() : myValue() {}
  explicit XCAFDoc_ValueAttribute(const TheValue& theValue) : myValue(theValue) {}

protected:
  TheValue myValue;
};

#endif
