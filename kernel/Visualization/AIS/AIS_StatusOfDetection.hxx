#ifndef AIS_StatusOfDetection_HeaderFile
#define AIS_StatusOfDetection_HeaderFile

//! Outcome of a detection (AIS_InteractiveContext::MoveTo).
enum AIS_StatusOfDetection : int
{
  AIS_SOD_Error,           //!< no viewer or bad input
  AIS_SOD_Nothing,         //!< nothing under the pointer
  AIS_SOD_AllBad,          //!< only owners that may not be highlighted
  AIS_SOD_Selected,        //!< the detected owner is already selected
  AIS_SOD_OnlyOneDetected, //!< one owner detected
  AIS_SOD_OnlyOneGood,     //!< one good owner among others
  AIS_SOD_SeveralGood      //!< several owners detected
};

#endif
