#ifndef AIS_KindOfSurface_HeaderFile
#define AIS_KindOfSurface_HeaderFile

//! Kind of the surface under a face, as the face analysis reports it.
enum AIS_KindOfSurface : int
{
  AIS_KOS_Plane        = 0,
  AIS_KOS_Cylinder     = 1,
  AIS_KOS_Cone         = 2,
  AIS_KOS_Sphere       = 3,
  AIS_KOS_Torus        = 4,
  AIS_KOS_Revolution   = 5,
  AIS_KOS_Extrusion    = 6,
  AIS_KOS_OtherSurface = 7
};

#endif
