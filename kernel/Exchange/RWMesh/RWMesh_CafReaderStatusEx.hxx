#ifndef RWMesh_CafReaderStatusEx_HeaderFile
#define RWMesh_CafReaderStatusEx_HeaderFile

//! Extra status bits of a mesh reader.
enum RWMesh_CafReaderStatusEx : int
{
  RWMesh_CafReaderStatusEx_NONE = 0,
  //! The file was read partially (stopped by an error or the memory
  //! limit), and what was read was kept.
  RWMesh_CafReaderStatusEx_Partial = 0x01
};

#endif
