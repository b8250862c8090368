#ifndef Graphic3d_Mat4_HeaderFile
#define Graphic3d_Mat4_HeaderFile

#include <NCollection_Mat4.hxx>
#include <Standard_TypeDef.hxx>

typedef NCollection_Mat4<Standard_ShortReal> Graphic3d_Mat4;

#endif
