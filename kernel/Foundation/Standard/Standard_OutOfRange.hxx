#ifndef Standard_OutOfRange_HeaderFile
#define Standard_OutOfRange_HeaderFile

#include <Standard_RangeError.hxx>

QRV_DEFINE_EXCEPTION(Standard_OutOfRange, Standard_RangeError)

#endif
