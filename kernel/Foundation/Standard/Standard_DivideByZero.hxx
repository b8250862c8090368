#ifndef Standard_DivideByZero_HeaderFile
#define Standard_DivideByZero_HeaderFile

#include <Standard_NumericError.hxx>

QRV_DEFINE_EXCEPTION(Standard_DivideByZero, Standard_NumericError)

#endif
