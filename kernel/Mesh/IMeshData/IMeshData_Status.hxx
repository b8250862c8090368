#ifndef IMeshData_Status_HeaderFile
#define IMeshData_Status_HeaderFile

//! Outcome flags of meshing, OR-ed per edge, per face and per call
//! (BRepMesh_IncrementalMesh::GetStatusFlags). A face carrying any flag but
//! OpenWire or SelfIntersectingWire alone has no new triangulation.
enum IMeshData_Status
{
  IMeshData_NoError              = 0x0, //!< every face and free edge got its mesh
  IMeshData_OpenWire             = 0x1, //!< a wire stayed open in (u, v) after the finer retries
  IMeshData_SelfIntersectingWire = 0x2, //!< a wire's polygon still crossed itself after the finer retries
  IMeshData_Failure              = 0x4  //!< a face or edge got no mesh: bad parameters or geometry, a cap, a failed triangulation
};

#endif
