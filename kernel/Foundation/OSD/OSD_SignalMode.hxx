#ifndef OSD_SignalMode_HeaderFile
#define OSD_SignalMode_HeaderFile

//! What OSD::SetSignal does with the process's signal handlers.
enum OSD_SignalMode : int
{
  OSD_SignalMode_AsIs,         //!< leave the handlers as they are
  OSD_SignalMode_Set,          //!< install the kernel's crash handler
  OSD_SignalMode_SetUnhandled, //!< install it only where no handler is set yet
  OSD_SignalMode_Unset         //!< give the default handlers back
};

#endif
