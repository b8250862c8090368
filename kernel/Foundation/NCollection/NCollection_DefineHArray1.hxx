#ifndef NCollection_DefineHArray1_HeaderFile
#define NCollection_DefineHArray1_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Declares HClassName: an array of type TheArray1Type that is also a
//! Standard_Transient, so it can be shared by handle. Array1() and
//! ChangeArray1() give the array itself.
#define DEFINE_HARRAY1(HClassName, TheArray1Type)                                                     \
  class HClassName : public TheArray1Type, public Standard_Transient                                    \
  {                                                                                                     \
  public:                                                                                               \
    typedef TheArray1Type Array1Type;                                                                   \
    typedef TheArray1Type::value_type value_type;                                                       \
    HClassName() {}                                                                                     \
    HClassName(const Standard_Integer theLower, const Standard_Integer theUpper)                        \
    : TheArray1Type(theLower, theUpper) {}                                                              \
    HClassName(const Standard_Integer theLower, const Standard_Integer theUpper,                        \
               const value_type& theValue)                                                              \
    : TheArray1Type(theLower, theUpper) { TheArray1Type::Init(theValue); }                              \
    explicit HClassName(const TheArray1Type& theOther) : TheArray1Type(theOther) {}                     \
    const TheArray1Type& Array1() const { return *this; }                                               \
    TheArray1Type& ChangeArray1() { return *this; }                                                     \
    QRV_DEFINE_RTTI(HClassName, Standard_Transient)                                                     \
  };

#endif
