#ifndef V3d_Light_HeaderFile
#define V3d_Light_HeaderFile

#include <Graphic3d_CLight.hxx>
#include <NCollection_List.hxx>

typedef Graphic3d_CLight V3d_Light;
typedef NCollection_List<quorvane::handle<Graphic3d_CLight>> V3d_ListOfLight;

#endif
