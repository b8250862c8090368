#ifndef AIS_NavigationMode_HeaderFile
#define AIS_NavigationMode_HeaderFile

//! How the camera moves with the navigation keys and the rotation gestures.
enum AIS_NavigationMode : int
{
  AIS_NavigationMode_Orbit = 0,             //!< turn around a centre
  AIS_NavigationMode_FirstPersonFlight = 1, //!< look around from the eye, move along the view direction
  AIS_NavigationMode_FirstPersonWalk = 2    //!< the same with the up direction kept
};

enum
{
  AIS_NavigationMode_LOWER = 0,
  AIS_NavigationMode_UPPER = AIS_NavigationMode_FirstPersonWalk
};

#endif
