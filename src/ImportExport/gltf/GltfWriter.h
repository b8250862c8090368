#ifndef GltfWriter_HeaderFile
#define GltfWriter_HeaderFile

#include <ZelExportMesh.h>

#include <RWGltf_CafWriter.hxx>

//! Writer of glTF 2.0 (JSON with a buffer file) and GLB. The kernel's glTF
//! writer lays out the file; the nested writer writes the binary data of
//! faces that carry a MeshData_Data.
class GltfWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(GltfWriter, ZelExportMesh)
public:
  //! The kernel writer reading MeshData_Data meshes (plain triangulations
  //! are left to the kernel's own operations).
  class WriterCafContext : public RWGltf_CafWriter
  {
  public:
    WriterCafContext(const TCollection_AsciiString& theFile, const Standard_Boolean theIsBinary)
    : RWGltf_CafWriter(theFile, theIsBinary)
    {
    }

  protected:
    void saveNodes(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile, const RWMesh_FaceIterator& theFaceIter,
                   Standard_Integer& theAccessorNb) const override;
    void saveNormals(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile, RWMesh_FaceIterator& theFaceIter,
                     Standard_Integer& theAccessorNb) const override;
    void saveTextCoords(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile, const RWMesh_FaceIterator& theFaceIter,
                        Standard_Integer& theAccessorNb) const override;
    void saveIndices(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile, const RWMesh_FaceIterator& theFaceIter,
                     Standard_Integer& theAccessorNb) override;

  public:
    //! Positions that came out infinite or not a number once placed and
    //! converted (written as 0: the file must not be kept).
    mutable int myNbNonFinite = 0;
  };

public:
  //! Declares "write.gltf.trsfformat" and "write.gltf.forceuv" (family "XGLTF").
  static void StaticInit();

  //! Reads the options; the output is metres, Y up.
  GltfWriter(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
             FileFormat theFormat, PartsFilter theFilter);

protected:
  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

protected:
  int32_t myTrsfFormat;   //!< RWGltf_WriterTrsfFormat
  bool myIsBinary;        //!< GLB
  bool myToForceUV;       //!< texture coordinates also without textures
};

#endif
