#ifndef Standard_AbortiveTransaction_HeaderFile
#define Standard_AbortiveTransaction_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(Standard_AbortiveTransaction, Standard_Failure)

#endif
