#ifndef Transfer_Finder_HeaderFile
#define Transfer_Finder_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! A key by which a finder process maps what it transfers: it wraps a
//! value that is not itself a transient (a shape) or stands for one, and
//! compares by that value. Two finders that Equates are the same start.
//!
//! A finder also carries named attributes (transient, integer, real or
//! text) that a writer may set on it.
class Transfer_Finder : public Standard_Transient
{
  QRV_DEFINE_RTTI(Transfer_Finder, Standard_Transient)
public:
  //! The hash code of the value, fixed by the subclass.
  std::size_t GetHashCode() const { return myHashCode; }
  //! True when this finder and theOther stand for the same value.
  virtual Standard_Boolean Equates(const quorvane::handle<Transfer_Finder>& theOther) const = 0;
  //! The type of the value.
  virtual quorvane::handle<Standard_Type> ValueType() const;
  virtual Standard_CString ValueTypeName() const;

  void SetAttribute(const Standard_CString theName, const quorvane::handle<Standard_Transient>& theValue);
  Standard_Boolean RemoveAttribute(const Standard_CString theName);
  //! The attribute theName when it is of theType (or derived).
  Standard_Boolean GetAttribute(const Standard_CString theName, const quorvane::handle<Standard_Type>& theType,
                                quorvane::handle<Standard_Transient>& theValue) const;
  quorvane::handle<Standard_Transient> Attribute(const Standard_CString theName) const;

  void SetIntegerAttribute(const Standard_CString theName, const Standard_Integer theValue);
  Standard_Boolean GetIntegerAttribute(const Standard_CString theName, Standard_Integer& theValue) const;
  //! The integer attribute theName; 0 when there is none.
  Standard_Integer IntegerAttribute(const Standard_CString theName) const;
  void SetRealAttribute(const Standard_CString theName, const Standard_Real theValue);
  Standard_Boolean GetRealAttribute(const Standard_CString theName, Standard_Real& theValue) const;
  Standard_Real RealAttribute(const Standard_CString theName) const;
  void SetStringAttribute(const Standard_CString theName, const Standard_CString theValue);
  Standard_Boolean GetStringAttribute(const Standard_CString theName, Standard_CString& theValue) const;
  //! The text attribute theName; "" when there is none.
  Standard_CString StringAttribute(const Standard_CString theName) const;

  //! Every attribute, by name.
  const NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& AttrList() const
  {
    return myAttributes;
  }
  //! Takes the attributes of theOther (replacing those of the same name).
  void GetAttributes(const quorvane::handle<Transfer_Finder>& theOther);

protected:
  Transfer_Finder() : myHashCode(0) {}
  void SetHashCode(const std::size_t theCode) { myHashCode = theCode; }

private:
  std::size_t myHashCode;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> myAttributes;
};

#endif
