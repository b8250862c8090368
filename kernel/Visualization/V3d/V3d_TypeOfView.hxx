#ifndef V3d_TypeOfView_HeaderFile
#define V3d_TypeOfView_HeaderFile

enum V3d_TypeOfView : int
{
  V3d_ORTHOGRAPHIC = 0,
  V3d_PERSPECTIVE
};

#endif
