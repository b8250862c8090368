#ifndef BRepBuilderAPI_FaceError_HeaderFile
#define BRepBuilderAPI_FaceError_HeaderFile

//! Why BRepBuilderAPI_MakeFace made no face.
enum BRepBuilderAPI_FaceError : int
{
  BRepBuilderAPI_FaceDone = 0,
  //! No surface (null), or a null or empty wire.
  BRepBuilderAPI_NoFace,
  //! The wire lies in no plane (asked for a plane only).
  BRepBuilderAPI_NotPlanar,
  //! An edge of the wire has no curve on the surface and none could be made.
  BRepBuilderAPI_CurveProjectionFailed,
  //! The bounds are outside the surface's, empty, or NaN.
  BRepBuilderAPI_ParametersOutOfRange
};

#endif
