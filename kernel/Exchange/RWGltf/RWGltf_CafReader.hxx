#ifndef RWGltf_CafReader_HeaderFile
#define RWGltf_CafReader_HeaderFile

#include <NCollection_Vector.hxx>
#include <RWGltf_PrimitiveArrayReader.hxx>
#include <RWMesh_CafReader.hxx>
#include <TopoDS_Face.hxx>

//! Reads glTF 2.0 files (JSON with buffer files or data URIs, and binary
//! GLB) into shapes and node attributes: the scene's nodes become
//! compounds placed by their transformations, each mesh a compound of one
//! face per primitive, materials (metallic-roughness with its five
//! textures, or specular-glossiness) the styles of the faces. The asset's
//! "generator" and "copyright" go into the metadata.
//!
//! Primitive arrays are read after the JSON, "late", by primitive-array
//! readers made by createMeshReaderContext(), one per worker thread when
//! parallel loading is on. A primitive that fails (including through an
//! exception of its reader) is reported, leaves its face without mesh and
//! makes the reading incomplete; no exception leaves the loading.
//!
//! Positions are in metres; the file's axes are glTF's (Y up), which the
//! constructor sets as the file coordinate system.
class RWGltf_CafReader : public RWMesh_CafReader
{
  QRV_DEFINE_RTTI(RWGltf_CafReader, RWMesh_CafReader)
public:
  RWGltf_CafReader();

  //! Whether primitives are loaded on the kernel thread pool.
  bool ToParallel() const { return myToParallel; }
  void SetParallel(const bool theToParallel) { myToParallel = theToParallel; }

protected:
  //! Reads the JSON (and the GLB container), then the primitive arrays.
  Standard_Boolean performMesh(const TCollection_AsciiString& theFile,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress,
                               const Standard_Boolean theToProbe) override;

  //! A new primitive-array reader (one per worker thread).
  virtual quorvane::handle<RWGltf_PrimitiveArrayReader> createMeshReaderContext();

  //! Loads the arrays of theFaces' late primitives and puts the decoded
  //! meshes into the faces. False when a triangle primitive could not be
  //! loaded, the memory limit cut the loading short or the user stopped it.
  virtual Standard_Boolean readLateData(NCollection_Vector<TopoDS_Face>& theFaces,
                                        const TCollection_AsciiString& theFile,
                                        const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Text put before the reader's messages.
  TCollection_AsciiString errorPrefix(const TCollection_AsciiString& theFile) const
  {
    return TCollection_AsciiString("File '") + theFile + "' defines invalid glTF!\n";
  }

protected:
  bool myToParallel;
};

#endif
