#ifndef RWMesh_NodeAttributes_HeaderFile
#define RWMesh_NodeAttributes_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TDataStd_NamedData.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <XCAFPrs_Style.hxx>

//! What a mesh reader knows about one node (shape) of the file besides its
//! geometry: its name, the name as the file spells it, free-form named
//! data and its style. The document filling turns them into label
//! attributes.
struct RWMesh_NodeAttributes
{
  TCollection_AsciiString Name;    //!< name to show (UTF-8)
  TCollection_AsciiString RawName; //!< name as found in the file
  quorvane::handle<TDataStd_NamedData> NamedData;
  XCAFPrs_Style Style;
};

//! Node attributes by shape (same TShape and location).
typedef NCollection_DataMap<TopoDS_Shape, RWMesh_NodeAttributes, TopTools_ShapeMapHasher> RWMesh_NodeAttributeMap;

#endif
