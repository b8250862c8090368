#ifndef RWObj_Reader_HeaderFile
#define RWObj_Reader_HeaderFile

#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_Vec3.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <RWObj_Material.hxx>
#include <RWObj_SubMesh.hxx>
#include <Standard_Transient.hxx>
#include <gp_Pnt.hxx>

#include <vector>

//! Reads a Wavefront OBJ file as a sequence of sub-meshes.
//!
//! The file's vertex, texture-coordinate and normal lists are kept whole;
//! each sub-mesh (the faces between two "o", "g" or "usemtl" lines) gets
//! its own nodes, one per distinct (position, texture, normal) triple that
//! its faces use. Subclasses receive the nodes and elements through the
//! protected operations and are told when a sub-mesh ends (addMesh).
//! Triangles and quadrangles are passed as they are; larger polygons are
//! split into triangles by ear clipping in their plane (a fan when that
//! fails or the polygon is very large).
//!
//! The text is parsed in pieces on the kernel's thread pool, and the lines
//! are then applied in file order on the calling thread: the subclass sees
//! the same calls in the same order whatever the piece size and threads.
//!
//! Positions and normals are converted by the coordinate-system converter
//! as they are read. Material libraries ("mtllib") and their textures are
//! looked up inside the folder of the OBJ file only.
class RWObj_Reader : public Standard_Transient
{
  QRV_DEFINE_RTTI(RWObj_Reader, Standard_Transient)
public:
  RWObj_Reader();

  //! Reads theFile; false on failure, user break or a file without faces.
  //! What was read up to a failure is still passed to addMesh.
  Standard_Boolean Read(const TCollection_AsciiString& theFile,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    return read(theFile, theProgress, Standard_False);
  }

  //! Reads only what describes the file: comments, material libraries and
  //! the counts of vertices and faces (NbProbeNodes, NbProbeElems).
  Standard_Boolean Probe(const TCollection_AsciiString& theFile,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    return read(theFile, theProgress, Standard_True);
  }

  //! Reads theFile, or probes it with theToProbe.
  Standard_Boolean read(const TCollection_AsciiString& theFile,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress,
                        const Standard_Boolean theToProbe);

  //! The file's vertex list in floats instead of doubles (half the memory).
  Standard_Boolean IsSinglePrecision() const { return myIsSinglePrecision; }
  void SetSinglePrecision(const Standard_Boolean theIsSingle) { myIsSinglePrecision = theIsSingle; }

  //! Bytes the reading may take; all bits set (the default) for no limit.
  Standard_Size MemoryLimit() const { return myMemLimitBytes; }
  void SetMemoryLimit(const Standard_Size theMemLimit) { myMemLimitBytes = theMemLimit; }

  //! Bytes of text parsed as one piece on a thread; 0 (the default) lets the
  //! reader choose. The result does not depend on it.
  Standard_Size ChunkSize() const { return myChunkSize; }
  void SetChunkSize(const Standard_Size theBytes) { myChunkSize = theBytes; }

  const RWMesh_CoordinateSystemConverter& Transformation() const { return myCSTrsf; }
  void SetTransformation(const RWMesh_CoordinateSystemConverter& theCSConverter) { myCSTrsf = theCSConverter; }

  //! Comment lines at the head of the file, without "#", joined by "\n".
  const TCollection_AsciiString& FileComments() const { return myFileComments; }
  //! Material libraries and textures the file uses, as resolved paths.
  const NCollection_IndexedMap<TCollection_AsciiString>& ExternalFiles() const { return myExternalFiles; }
  //! Materials of the libraries, by name.
  const NCollection_DataMap<TCollection_AsciiString, RWObj_Material>& Materials() const { return myMaterials; }

  Standard_Integer NbProbeNodes() const { return myNbProbeNodes; }
  Standard_Integer NbProbeElems() const { return myNbProbeElems; }

protected:
  //! The sub-mesh whose nodes and elements were passed since the last call
  //! has ended; the next ones start from node 0. Returns false to stop.
  virtual Standard_Boolean addMesh(const RWObj_SubMesh& theMesh, const RWObj_SubMeshReason theReason) = 0;
  //! Position of node theIndex of the current sub-mesh.
  virtual gp_Pnt getNode(const Standard_Integer theIndex) const = 0;
  //! Adds a node to the current sub-mesh and returns its index (from 0).
  virtual Standard_Integer addNode(const gp_Pnt& thePnt) = 0;
  virtual void setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal) = 0;
  virtual void setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV) = 0;
  //! Adds a triangle (theN4 = -1) or a quadrangle of current node indices.
  virtual void addElement(const Standard_Integer theN1, const Standard_Integer theN2,
                          const Standard_Integer theN3, const Standard_Integer theN4) = 0;

protected:
  //! Adds triangles covering the polygon of theNodes (current node indices).
  void triangulatePolygon(const Standard_Integer* theNodes, const Standard_Integer theNbNodes);

private:
  struct ReadContext;
  struct ParsedChunk;
  Standard_Boolean readLines(ReadContext& theCtx);
  void parseChunk(ParsedChunk& theChunk, const Standard_Boolean theToProbe) const;
  Standard_Boolean applyChunk(ReadContext& theCtx, const ParsedChunk& theChunk);
  Standard_Boolean readFace(ReadContext& theCtx, const int* theCorners, const int theNbCorners, const bool theIsBad);
  Standard_Boolean closeSubMesh(ReadContext& theCtx, const RWObj_SubMeshReason theReason);
  void readMaterialLibraries(ReadContext& theCtx, const char* theArgs);
  Standard_Boolean checkMemory(ReadContext& theCtx);
  void reset();

protected:
  //! Names in effect for the faces being read.
  RWObj_SubMesh myActiveSubMesh;
  NCollection_DataMap<TCollection_AsciiString, RWObj_Material> myMaterials;
  NCollection_IndexedMap<TCollection_AsciiString> myExternalFiles;
  TCollection_AsciiString myFileComments;
  RWMesh_CoordinateSystemConverter myCSTrsf;
  Standard_Size myMemLimitBytes;
  Standard_Size myChunkSize;
  Standard_Integer myNbProbeNodes;
  Standard_Integer myNbProbeElems;
  Standard_Boolean myIsSinglePrecision;

private:
  std::vector<gp_Pnt> myObjVerts;            // file positions (double precision)
  std::vector<Graphic3d_Vec3> myObjVertsVec3f; // file positions (single precision)
  std::vector<Graphic3d_Vec2> myObjVertsUV;
  std::vector<Graphic3d_Vec3> myObjNorms;
};

#endif
