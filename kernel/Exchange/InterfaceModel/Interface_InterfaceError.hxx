#ifndef Interface_InterfaceError_HeaderFile
#define Interface_InterfaceError_HeaderFile

#include <Standard_Failure.hxx>

//! Raised by the exchange framework when its own contract is broken
//! (a model asked for an entity it does not hold, a transfer in a loop ...).
QRV_DEFINE_EXCEPTION(Interface_InterfaceError, Standard_Failure)

#endif
