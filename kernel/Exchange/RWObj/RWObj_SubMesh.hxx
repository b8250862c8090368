#ifndef RWObj_SubMesh_HeaderFile
#define RWObj_SubMesh_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Why the OBJ reader closed a sub-mesh.
enum RWObj_SubMeshReason : int
{
  RWObj_SubMeshReason_NewObject,   //!< an "o" line
  RWObj_SubMeshReason_NewGroup,    //!< a "g" line
  RWObj_SubMeshReason_NewMaterial, //!< a "usemtl" line
  RWObj_SubMeshReason_EndOfFile    //!< the end of the reading (also after an error or a break)
};

//! Names in effect for a sub-mesh: the object, group and material lines
//! last met before its faces.
struct RWObj_SubMesh
{
  TCollection_AsciiString Object;
  TCollection_AsciiString Group;
  TCollection_AsciiString Material;
};

#endif
