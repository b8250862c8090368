#ifndef BRepMesh_DegreeOfFreedom_HeaderFile
#define BRepMesh_DegreeOfFreedom_HeaderFile

//! How free a mesh node, link or element is, and which role it plays in a
//! triangulation: frontier links bound the domain, fixed links are kept
//! inside it, deleted items are ignored.
enum BRepMesh_DegreeOfFreedom : int
{
  BRepMesh_Free,
  BRepMesh_InVolume,
  BRepMesh_OnSurface,
  BRepMesh_OnCurve,
  BRepMesh_Fixed,
  BRepMesh_Frontier,
  BRepMesh_Deleted
};

#endif
