#ifndef Graphic3d_TypeOfAttribute_HeaderFile
#define Graphic3d_TypeOfAttribute_HeaderFile

//! Meaning of a vertex attribute; the value is the attribute location the
//! driver binds it to.
enum Graphic3d_TypeOfAttribute : int
{
  Graphic3d_TOA_POS    = 0, //!< position
  Graphic3d_TOA_NORM   = 1, //!< normal
  Graphic3d_TOA_UV     = 2, //!< texture coordinates
  Graphic3d_TOA_COLOR  = 3, //!< colour
  Graphic3d_TOA_CUSTOM = 4  //!< first custom attribute
};

#endif
