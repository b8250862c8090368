#ifndef NCollection_DefineHArray2_HeaderFile
#define NCollection_DefineHArray2_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! Declares HClassName: a two-dimensional array of type TheArray2Type that
//! is also a Standard_Transient, so it can be shared by handle. Array2() and
//! ChangeArray2() give the array itself.
#define DEFINE_HARRAY2(HClassName, TheArray2Type)                                                     \
  class HClassName : public TheArray2Type, public Standard_Transient                                    \
  {                                                                                                     \
  public:                                                                                               \
    typedef TheArray2Type Array2Type;                                                                   \
    typedef TheArray2Type::value_type value_type;                                                       \
    HClassName(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,                  \
               const Standard_Integer theColLower, const Standard_Integer theColUpper)                  \
    : TheArray2Type(theRowLower, theRowUpper, theColLower, theColUpper) {}                              \
    HClassName(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,                  \
               const Standard_Integer theColLower, const Standard_Integer theColUpper,                  \
               const value_type& theValue)                                                              \
    : TheArray2Type(theRowLower, theRowUpper, theColLower, theColUpper) { TheArray2Type::Init(theValue); } \
    explicit HClassName(const TheArray2Type& theOther) : TheArray2Type(theOther) {}                     \
    const TheArray2Type& Array2() const { return *this; }                                               \
    TheArray2Type& ChangeArray2() { return *this; }                                                     \
    QRV_DEFINE_RTTI(HClassName, Standard_Transient)                                                     \
  };

#endif
