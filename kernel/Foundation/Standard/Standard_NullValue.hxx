#ifndef Standard_NullValue_HeaderFile
#define Standard_NullValue_HeaderFile

#include <Standard_RangeError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NullValue, Standard_RangeError)

#endif
