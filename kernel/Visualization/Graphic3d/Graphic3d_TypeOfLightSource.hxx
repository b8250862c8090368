#ifndef Graphic3d_TypeOfLightSource_HeaderFile
#define Graphic3d_TypeOfLightSource_HeaderFile

// A fixed type: a light read from a file may carry a kind this list does not name.
enum Graphic3d_TypeOfLightSource : int
{
  Graphic3d_TOLS_AMBIENT = 0,
  Graphic3d_TOLS_DIRECTIONAL,
  Graphic3d_TOLS_POSITIONAL,
  Graphic3d_TOLS_SPOT
};

enum
{
  Graphic3d_TypeOfLightSource_NB = Graphic3d_TOLS_SPOT + 1
};

#endif
