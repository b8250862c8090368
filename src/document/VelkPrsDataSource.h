#ifndef VelkPrsDataSource_HeaderFile
#define VelkPrsDataSource_HeaderFile

//! Kind of data a displayed node carries; a presentation groups one kind only.
enum VelkPrsDataSource : int
{
  VelkPrsDataSource_BRep = 0,      //!< B-Rep shape
  VelkPrsDataSource_Mesh = 1,      //!< faces carry MeshData_Data meshes
  VelkPrsDataSource_VolumeMesh = 2 //!< faces carry MeshData_VolumeData meshes
};

#endif
