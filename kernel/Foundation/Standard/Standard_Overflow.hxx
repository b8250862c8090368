#ifndef Standard_Overflow_HeaderFile
#define Standard_Overflow_HeaderFile

#include <Standard_NumericError.hxx>

QRV_DEFINE_EXCEPTION(Standard_Overflow, Standard_NumericError)

#endif
