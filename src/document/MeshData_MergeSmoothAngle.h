#ifndef MeshData_MergeSmoothAngle_HeaderFile
#define MeshData_MergeSmoothAngle_HeaderFile

//! When corners of triangles at one position become one node.
enum MeshData_MergeSmoothAngle : int
{
  MeshData_MergeSmoothAngle_NoMerge = 0, //!< never: three new nodes per triangle
  MeshData_MergeSmoothAngle_20 = 1,      //!< facet normals within 20 degrees
  MeshData_MergeSmoothAngle_45 = 2,      //!< within 45 degrees
  MeshData_MergeSmoothAngle_60 = 3,      //!< within 60 degrees
  MeshData_MergeSmoothAngle_Any = 4      //!< whatever the normals
};

#endif
