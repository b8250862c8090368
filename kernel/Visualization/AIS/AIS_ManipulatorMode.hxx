#ifndef AIS_ManipulatorMode_HeaderFile
#define AIS_ManipulatorMode_HeaderFile

//! Transformation modes of a manipulator; also its selection modes (0: all parts).
enum AIS_ManipulatorMode : int
{
  AIS_MM_None = 0,
  AIS_MM_Translation = 1,
  AIS_MM_Rotation,
  AIS_MM_Scaling,
  AIS_MM_TranslationPlane
};

#endif
