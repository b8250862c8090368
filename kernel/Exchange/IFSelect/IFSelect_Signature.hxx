#ifndef IFSelect_Signature_HeaderFile
#define IFSelect_Signature_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <TColStd_HSequenceOfAsciiString.hxx>

//! A text computed for each entity (its type, a name, a category ...), by
//! which entities are counted, sorted or selected. A norm derives one and
//! implements Value.
class IFSelect_Signature : public Standard_Transient
{
  QRV_DEFINE_RTTI(IFSelect_Signature, Standard_Transient)
public:
  Standard_CString Name() const { return myName.ToCString(); }
  //! "Signature:" followed by the name.
  TCollection_AsciiString Label() const;

  //! The text of theEntity; it stays valid at least until the next call.
  virtual Standard_CString Value(const quorvane::handle<Standard_Transient>& theEntity,
                                 const quorvane::handle<Interface_InterfaceModel>& theModel) const = 0;

  //! True when the value of theEntity matches theText (see MatchValue).
  virtual Standard_Boolean Matches(const quorvane::handle<Standard_Transient>& theEntity,
                                   const quorvane::handle<Interface_InterfaceModel>& theModel,
                                   const TCollection_AsciiString& theText,
                                   const Standard_Boolean theIsExact) const;

  //! theValue equal to theText (theIsExact), or containing it.
  static Standard_Boolean MatchValue(const Standard_CString theValue, const TCollection_AsciiString& theText,
                                     const Standard_Boolean theIsExact);
  //! The text of an integer, valid for the whole run.
  static Standard_CString IntValue(const Standard_Integer theValue);

  //! Declares the values as integers, with optional bounds.
  void SetIntCase(const Standard_Boolean theHasMin, const Standard_Integer theMin,
                  const Standard_Boolean theHasMax, const Standard_Integer theMax);
  //! True when the values are integers; gives the bounds.
  Standard_Boolean IsIntCase(Standard_Boolean& theHasMin, Standard_Integer& theMin,
                             Standard_Boolean& theHasMax, Standard_Integer& theMax) const;
  //! Possible values, when they are known in advance.
  void AddCase(const Standard_CString theCase);
  quorvane::handle<TColStd_HSequenceOfAsciiString> CaseList() const { return myCases; }

protected:
  explicit IFSelect_Signature(const Standard_CString theName);

private:
  TCollection_AsciiString myName;
  Standard_Boolean myIsInt;
  Standard_Boolean myHasMin, myHasMax;
  Standard_Integer myMin, myMax;
  quorvane::handle<TColStd_HSequenceOfAsciiString> myCases;
};

#endif
