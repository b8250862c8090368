#ifndef Standard_NumericError_HeaderFile
#define Standard_NumericError_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(Standard_NumericError, Standard_Failure)

#endif
