#ifndef Standard_NegativeValue_HeaderFile
#define Standard_NegativeValue_HeaderFile

#include <Standard_RangeError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NegativeValue, Standard_RangeError)

#endif
