#ifndef AIS_DisplayStatus_HeaderFile
#define AIS_DisplayStatus_HeaderFile

//! Where an object of an interactive context stands.
enum AIS_DisplayStatus : int
{
  AIS_DS_Displayed = 0, //!< shown in the viewer
  AIS_DS_Erased    = 1, //!< known to the context but hidden
  AIS_DS_None      = 2, //!< not known to the context; as a Display() argument: shown
  //! Value 2 as callers that display short-lived objects name it; it shows the object.
  AIS_DS_Temporary = AIS_DS_None
};

#endif
