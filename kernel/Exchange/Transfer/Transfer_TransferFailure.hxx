#ifndef Transfer_TransferFailure_HeaderFile
#define Transfer_TransferFailure_HeaderFile

#include <Interface_InterfaceError.hxx>

//! Raised when a transfer process is misused (a result bound twice ...).
QRV_DEFINE_EXCEPTION(Transfer_TransferFailure, Interface_InterfaceError)

#endif
