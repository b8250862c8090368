#ifndef Transfer_TransferDeadLoop_HeaderFile
#define Transfer_TransferDeadLoop_HeaderFile

#include <Transfer_TransferFailure.hxx>

//! Raised when a transfer needs its own result to be made.
QRV_DEFINE_EXCEPTION(Transfer_TransferDeadLoop, Transfer_TransferFailure)

#endif
