#ifndef Graphic3d_TypeOfTextureMode_HeaderFile
#define Graphic3d_TypeOfTextureMode_HeaderFile

//! Where texture coordinates come from.
enum Graphic3d_TypeOfTextureMode : int
{
  Graphic3d_TOTM_OBJECT, //!< generated from object coordinates by two planes
  Graphic3d_TOTM_SPHERE, //!< sphere mapping
  Graphic3d_TOTM_EYE,    //!< generated from eye coordinates by two planes
  Graphic3d_TOTM_MANUAL, //!< given with the vertices
  Graphic3d_TOTM_SPRITE, //!< point sprites
  Graphic3d_TOTM_SCREEN  //!< screen coordinates
};

#endif
