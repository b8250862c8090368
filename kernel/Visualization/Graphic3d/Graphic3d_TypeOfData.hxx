#ifndef Graphic3d_TypeOfData_HeaderFile
#define Graphic3d_TypeOfData_HeaderFile

//! Storage type of a vertex attribute or an index.
enum Graphic3d_TypeOfData : int
{
  Graphic3d_TOD_USHORT, //!< unsigned 16-bit integer
  Graphic3d_TOD_UINT,   //!< unsigned 32-bit integer
  Graphic3d_TOD_VEC2,   //!< two floats
  Graphic3d_TOD_VEC3,   //!< three floats
  Graphic3d_TOD_VEC4,   //!< four floats
  Graphic3d_TOD_VEC4UB, //!< four unsigned bytes (normalised colour)
  Graphic3d_TOD_FLOAT   //!< one float
};

#endif
