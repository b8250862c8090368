#ifndef ZelImportMesh_HeaderFile
#define ZelImportMesh_HeaderFile

#include <ZelImport.h>

#include <NCollection_Sequence.hxx>
#include <TopoDS_Shape.hxx>

//! Base of the mesh and scene readers: a reader implements performMesh
//! (the file into root shapes with mesh containers on their faces); perform
//! times it, keeps or drops a partial reading, fills the document, names
//! the new roots and reports what was read.
class ZelImportMesh : public ZelImport
{
  QRV_DEFINE_RTTI(ZelImportMesh, ZelImport)
public:
  //! Counts of the meshes of a set of shapes.
  struct MeshStats
  {
    int NbNodes = 0;
    int NbElements = 0;       //!< triangles and quadrangles
    int NbVolumeElements = 0; //!< tetrahedra, pyramids, prisms, hexahedra
  };

  //! Switches document filling on (the importer base leaves it off).
  ZelImportMesh();

  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override;

  //! Reads thePath into the root shapes; true when the reading was complete.
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theOnlyHeader) override = 0;

  //! Sums the mesh-container counts over every face occurrence of theShapes;
  //! plain triangulations are not counted.
  static MeshStats collectMeshStats(const NCollection_Sequence<TopoDS_Shape>& theShapes);

  //! Rank the next free shape of theDoc will have (1 without document).
  static int firstNewRoot(const quorvane::handle<ZelDocument>& theDoc);

  //! The information of a reading done: counts, whether complete, time.
  static void reportMeshRead(const TCollection_AsciiString& thePath, const MeshStats& theStats, bool theIsComplete,
                             double theSeconds);

  //! Warns that thePath was read only up to an error: what is kept, and that
  //! the rest of the file is dropped.
  static void reportPartialRead(const TCollection_AsciiString& thePath, const MeshStats& theStats);
};

#endif
