#ifndef GltfReader_HeaderFile
#define GltfReader_HeaderFile

#include <gltf/GltfTriangulation.h>
#include <ZelImport.h>

#include <RWGltf_CafReader.hxx>

//! Reader of glTF 2.0 files (JSON with buffer files or embedded data, and
//! binary GLB). The kernel's glTF reader does the parsing, the scene graph,
//! materials and the parallel late loading; its primitive arrays are
//! decoded by GltfTriangulation into MeshData_Data meshes.
class GltfReader : public ZelImport
{
  QRV_DEFINE_RTTI(GltfReader, ZelImport)
public:
  //! The kernel's glTF reader with the program's primitive decoding.
  class CafReader : public RWGltf_CafReader
  {
  public:
    using RWGltf_CafReader::fillDocument;
    using RWGltf_CafReader::performMesh;
    const NCollection_Sequence<TopoDS_Shape>& RootShapes() const { return myRootShapes; }

  protected:
    quorvane::handle<RWGltf_PrimitiveArrayReader> createMeshReaderContext() override { return new GltfTriangulation(); }
  };

public:
  //! Files are in metres with Y up; the document gets its working unit, Z up.
  GltfReader();

  //! Reads thePath (only its asset description with theOnlyHeader) into
  //! the document; false when the reading failed and nothing was kept.
  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override;
};

#endif
