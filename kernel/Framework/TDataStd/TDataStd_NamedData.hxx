#ifndef TDataStd_NamedData_HeaderFile
#define TDataStd_NamedData_HeaderFile

#include <TColStd_DataMapOfStringInteger.hxx>
#include <TDF_Attribute.hxx>
#include <TDataStd_DataMapOfStringByte.hxx>
#include <TDataStd_DataMapOfStringHArray1OfInteger.hxx>
#include <TDataStd_DataMapOfStringHArray1OfReal.hxx>
#include <TDataStd_DataMapOfStringReal.hxx>
#include <TDataStd_DataMapOfStringString.hxx>

//! Named values of a label: maps from a name to an integer, a real, a
//! string, a byte, an array of integers or an array of reals. A name may
//! appear once in each map.
//!
//! The upper-case setters keep undo (Backup); the lower-case ones (clear,
//! setInteger...) do not, for filling an attribute that is not yet, or no
//! longer, under transactions. Arrays are stored as copies. Reading a missing
//! name gives 0, an empty string or a null array.
//!
//! Subclasses may hold their values elsewhere until asked: the three
//! deferred-data operations say whether there is such data, load it into the
//! maps, or drop it again.
class TDataStd_NamedData : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDataStd_NamedData, TDF_Attribute)
public:
  static const Standard_GUID& GetID();
  //! Finds or adds the named data of theLabel.
  static quorvane::handle<TDataStd_NamedData> Set(const TDF_Label& theLabel);

  TDataStd_NamedData() {}

  //! True when the attribute has values that are not loaded into the maps yet.
  virtual Standard_Boolean HasDeferredData() const { return Standard_False; }
  //! Loads the deferred values; with theToKeepDeferred their source is kept
  //! so they can be unloaded and loaded again. False when nothing was loaded.
  virtual Standard_Boolean LoadDeferredData(Standard_Boolean theToKeepDeferred = Standard_False)
  {
    (void)theToKeepDeferred;
    return Standard_False;
  }
  //! Drops loaded deferred values; false when there was nothing to drop.
  virtual Standard_Boolean UnloadDeferredData() { return Standard_False; }

  Standard_Boolean HasIntegers() const { return !myIntegers.IsEmpty(); }
  Standard_Boolean HasInteger(const TCollection_ExtendedString& theName) const { return myIntegers.IsBound(theName); }
  Standard_Integer GetInteger(const TCollection_ExtendedString& theName) const;
  void SetInteger(const TCollection_ExtendedString& theName, const Standard_Integer theValue);
  const TColStd_DataMapOfStringInteger& GetIntegersContainer() const { return myIntegers; }
  void ChangeIntegers(const TColStd_DataMapOfStringInteger& theIntegers);

  Standard_Boolean HasReals() const { return !myReals.IsEmpty(); }
  Standard_Boolean HasReal(const TCollection_ExtendedString& theName) const { return myReals.IsBound(theName); }
  Standard_Real GetReal(const TCollection_ExtendedString& theName) const;
  void SetReal(const TCollection_ExtendedString& theName, const Standard_Real theValue);
  const TDataStd_DataMapOfStringReal& GetRealsContainer() const { return myReals; }
  void ChangeReals(const TDataStd_DataMapOfStringReal& theReals);

  Standard_Boolean HasStrings() const { return !myStrings.IsEmpty(); }
  Standard_Boolean HasString(const TCollection_ExtendedString& theName) const { return myStrings.IsBound(theName); }
  const TCollection_ExtendedString& GetString(const TCollection_ExtendedString& theName) const;
  void SetString(const TCollection_ExtendedString& theName, const TCollection_ExtendedString& theValue);
  const TDataStd_DataMapOfStringString& GetStringsContainer() const { return myStrings; }
  void ChangeStrings(const TDataStd_DataMapOfStringString& theStrings);

  Standard_Boolean HasBytes() const { return !myBytes.IsEmpty(); }
  Standard_Boolean HasByte(const TCollection_ExtendedString& theName) const { return myBytes.IsBound(theName); }
  Standard_Byte GetByte(const TCollection_ExtendedString& theName) const;
  void SetByte(const TCollection_ExtendedString& theName, const Standard_Byte theValue);
  const TDataStd_DataMapOfStringByte& GetBytesContainer() const { return myBytes; }
  void ChangeBytes(const TDataStd_DataMapOfStringByte& theBytes);

  Standard_Boolean HasArraysOfIntegers() const { return !myArraysOfIntegers.IsEmpty(); }
  Standard_Boolean HasArrayOfIntegers(const TCollection_ExtendedString& theName) const
  {
    return myArraysOfIntegers.IsBound(theName);
  }
  const quorvane::handle<TColStd_HArray1OfInteger>& GetArrayOfIntegers(const TCollection_ExtendedString& theName) const;
  void SetArrayOfIntegers(const TCollection_ExtendedString& theName,
                          const quorvane::handle<TColStd_HArray1OfInteger>& theArray);
  const TDataStd_DataMapOfStringHArray1OfInteger& GetArraysOfIntegersContainer() const { return myArraysOfIntegers; }
  void ChangeArraysOfIntegers(const TDataStd_DataMapOfStringHArray1OfInteger& theArrays);

  Standard_Boolean HasArraysOfReals() const { return !myArraysOfReals.IsEmpty(); }
  Standard_Boolean HasArrayOfReals(const TCollection_ExtendedString& theName) const
  {
    return myArraysOfReals.IsBound(theName);
  }
  const quorvane::handle<TColStd_HArray1OfReal>& GetArrayOfReals(const TCollection_ExtendedString& theName) const;
  void SetArrayOfReals(const TCollection_ExtendedString& theName,
                       const quorvane::handle<TColStd_HArray1OfReal>& theArray);
  const TDataStd_DataMapOfStringHArray1OfReal& GetArraysOfRealsContainer() const { return myArraysOfReals; }
  void ChangeArraysOfReals(const TDataStd_DataMapOfStringHArray1OfReal& theArrays);

  //! Removes every value (with undo).
  void Clear();

  //! Without undo: removes every value.
  void clear();
  //! Without undo: adds or replaces one value.
  void setInteger(const TCollection_ExtendedString& theName, const Standard_Integer theValue);
  void setReal(const TCollection_ExtendedString& theName, const Standard_Real theValue);
  void setString(const TCollection_ExtendedString& theName, const TCollection_ExtendedString& theValue);
  void setByte(const TCollection_ExtendedString& theName, const Standard_Byte theValue);
  void setArrayOfIntegers(const TCollection_ExtendedString& theName,
                          const quorvane::handle<TColStd_HArray1OfInteger>& theArray);
  void setArrayOfReals(const TCollection_ExtendedString& theName,
                       const quorvane::handle<TColStd_HArray1OfReal>& theArray);

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDataStd_NamedData(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  //! Copies every map of theOther, arrays included.
  void assign(const TDataStd_NamedData& theOther);

private:
  TColStd_DataMapOfStringInteger           myIntegers;
  TDataStd_DataMapOfStringReal             myReals;
  TDataStd_DataMapOfStringString           myStrings;
  TDataStd_DataMapOfStringByte             myBytes;
  TDataStd_DataMapOfStringHArray1OfInteger myArraysOfIntegers;
  TDataStd_DataMapOfStringHArray1OfReal    myArraysOfReals;
};

#endif
