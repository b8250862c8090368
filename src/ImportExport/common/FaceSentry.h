#ifndef FaceSentry_HeaderFile
#define FaceSentry_HeaderFile

#include <MeshData_Data.h>

#include <RWMesh_NodeAttributes.hxx>
#include <TopLoc_Location.hxx>

class ZelImportMesh;

//! Hands the meshes a reader fills to its importer as faces. A reader may
//! push and start the next mesh (one face per STL solid); whatever is held
//! when the sentry goes is pushed, so a read that stops half-way still
//! leaves the faces read so far to the importer.
class FaceSentry
{
public:
  FaceSentry(ZelImportMesh* theReader, const quorvane::handle<MeshData_Data>& theMesh,
             const TCollection_AsciiString& theName);

  ~FaceSentry() { PushFace(); }

  FaceSentry(const FaceSentry&) = delete;
  FaceSentry& operator=(const FaceSentry&) = delete;

  //! Drops the nodes of the mesh that are not finite (with their elements),
  //! then makes a face of a mesh of at least two nodes, appends it to the
  //! reader's roots with its attributes (when named or styled) and releases
  //! the mesh. A smaller mesh stays held and makes no face.
  void PushFace();

public:
  ZelImportMesh* myReader;
  quorvane::handle<MeshData_Data> myMesh;
  RWMesh_NodeAttributes myAttribs;
  TopLoc_Location myLocation;
};

#endif
