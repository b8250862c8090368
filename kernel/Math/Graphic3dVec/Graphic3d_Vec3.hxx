#ifndef Graphic3d_Vec3_HeaderFile
#define Graphic3d_Vec3_HeaderFile

#include <NCollection_Vec3.hxx>
#include <Standard_TypeDef.hxx>

// The short names the visualization layer uses for its 3-component vectors.
typedef NCollection_Vec3<Standard_ShortReal> Graphic3d_Vec3;
typedef NCollection_Vec3<Standard_Real>      Graphic3d_Vec3d;
typedef NCollection_Vec3<Standard_Integer>   Graphic3d_Vec3i;
typedef NCollection_Vec3<unsigned int>       Graphic3d_Vec3u;
typedef NCollection_Vec3<Standard_Byte>      Graphic3d_Vec3ub;
typedef NCollection_Vec3<Standard_Character> Graphic3d_Vec3b;

#endif
