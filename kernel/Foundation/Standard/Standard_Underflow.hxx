#ifndef Standard_Underflow_HeaderFile
#define Standard_Underflow_HeaderFile

#include <Standard_NumericError.hxx>

QRV_DEFINE_EXCEPTION(Standard_Underflow, Standard_NumericError)

#endif
