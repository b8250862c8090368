#ifndef SelectMgr_VectorTypes_HeaderFile
#define SelectMgr_VectorTypes_HeaderFile

#include <NCollection_Mat4.hxx>
#include <NCollection_Vec3.hxx>
#include <NCollection_Vec4.hxx>
#include <Standard_TypeDef.hxx>

typedef NCollection_Vec3<Standard_Real> SelectMgr_Vec3;
typedef NCollection_Vec4<Standard_Real> SelectMgr_Vec4;
typedef NCollection_Mat4<Standard_Real> SelectMgr_Mat4;

#endif
