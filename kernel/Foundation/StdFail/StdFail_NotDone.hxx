#ifndef StdFail_NotDone_HeaderFile
#define StdFail_NotDone_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(StdFail_NotDone, Standard_Failure)

#endif
