#ifndef Graphic3d_Vec2_HeaderFile
#define Graphic3d_Vec2_HeaderFile

#include <NCollection_Vec2.hxx>
#include <Standard_TypeDef.hxx>

// The short names the visualization layer uses for its 2-component vectors.
typedef NCollection_Vec2<Standard_ShortReal> Graphic3d_Vec2;
typedef NCollection_Vec2<Standard_Real>      Graphic3d_Vec2d;
typedef NCollection_Vec2<Standard_Integer>   Graphic3d_Vec2i;
typedef NCollection_Vec2<unsigned int>       Graphic3d_Vec2u;
typedef NCollection_Vec2<Standard_Byte>      Graphic3d_Vec2ub;
typedef NCollection_Vec2<Standard_Character> Graphic3d_Vec2b;

#endif
