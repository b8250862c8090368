#ifndef AIS_RotationMode_HeaderFile
#define AIS_RotationMode_HeaderFile

//! The centre of orbit rotation (GravityPoint of the view controller).
enum AIS_RotationMode : int
{
  AIS_RotationMode_BndBoxActive = 0, //!< the interactive context's gravity point
  AIS_RotationMode_PickLast = 1,     //!< the point picked under the cursor where the rotation starts
  AIS_RotationMode_PickCenter = 2,   //!< the point picked at the window centre
  AIS_RotationMode_CameraAt = 3,     //!< the camera's centre
  AIS_RotationMode_BndBoxScene = 4   //!< the centre of the box of everything displayed
};

enum
{
  AIS_RotationMode_LOWER = 0,
  AIS_RotationMode_UPPER = AIS_RotationMode_BndBoxScene
};

#endif
