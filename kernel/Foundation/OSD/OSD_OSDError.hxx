#ifndef OSD_OSDError_HeaderFile
#define OSD_OSDError_HeaderFile

#include <Standard_Failure.hxx>

//! Raised by OSD_Error::Perror() for a failed system operation.
QRV_DEFINE_EXCEPTION(OSD_OSDError, Standard_Failure)

#endif
