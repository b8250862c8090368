#ifndef RWGltf_CafWriter_HeaderFile
#define RWGltf_CafWriter_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <NCollection_Map.hxx>
#include <RWGltf_GltfBufferView.hxx>
#include <RWGltf_GltfFace.hxx>
#include <RWGltf_WriterTrsfFormat.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <RWMesh_FaceIterator.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>

#include <ostream>
#include <vector>

class Message_ProgressSentry;

//! Writes the shapes of an XCAF document as glTF 2.0: a JSON file with a
//! binary buffer file beside it (same name, ".bin"), or one binary GLB
//! container.
//!
//! Every document node becomes a glTF node placed by its own location;
//! a part becomes a mesh with one primitive per face that has triangles,
//! with the face's style as material (the default style for faces without
//! one). A face used by several nodes is written once. The binary buffer
//! holds, one buffer view each, the positions, the normals, the texture
//! coordinates and the indices of all faces (and, in a GLB, the images);
//! the per-face operations that write them are virtual so that meshes
//! kept in other containers can be written.
//!
//! Positions and placements go through the coordinate-system converter
//! (document to glTF: set its output to metres and the glTF axes).
class RWGltf_CafWriter : public Standard_Transient
{
  QRV_DEFINE_RTTI(RWGltf_CafWriter, Standard_Transient)
public:
  //! A writer of theFile, GLB when theIsBinary.
  RWGltf_CafWriter(const TCollection_AsciiString& theFile, const Standard_Boolean theIsBinary);
  ~RWGltf_CafWriter() override;

  const RWMesh_CoordinateSystemConverter& CoordinateSystemConverter() const { return myCSTrsf; }
  RWMesh_CoordinateSystemConverter& ChangeCoordinateSystemConverter() { return myCSTrsf; }
  void SetCoordinateSystemConverter(const RWMesh_CoordinateSystemConverter& theConverter) { myCSTrsf = theConverter; }

  RWGltf_WriterTrsfFormat TransformationFormat() const { return myTrsfFormat; }
  void SetTransformationFormat(const RWGltf_WriterTrsfFormat theFormat) { myTrsfFormat = theFormat; }

  //! Whether texture coordinates are written also for faces whose material has no texture.
  Standard_Boolean IsForcedUVExport() const { return myIsForcedUVExport; }
  void SetForcedUVExport(const Standard_Boolean theToForce) { myIsForcedUVExport = theToForce; }

  //! The style of faces that have none.
  const XCAFPrs_Style& DefaultStyle() const { return myDefaultStyle; }
  void SetDefaultStyle(const XCAFPrs_Style& theStyle) { myDefaultStyle = theStyle; }

  //! Writes the nodes below theRootLabels; with theLabelFilter, only the
  //! parts whose path identifier it holds (assemblies that keep no part
  //! are left out). theFileInfo goes into the asset description. False,
  //! with a message, when a file cannot be written or the user stopped.
  Standard_Boolean Perform(const quorvane::handle<TDocStd_Document>& theDocument,
                           const TDF_LabelSequence& theRootLabels,
                           const NCollection_Map<TCollection_AsciiString>* theLabelFilter,
                           const TColStd_IndexedDataMapOfStringString& theFileInfo,
                           const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Writes every free shape of theDocument.
  Standard_Boolean Perform(const quorvane::handle<TDocStd_Document>& theDocument,
                           const TColStd_IndexedDataMapOfStringString& theFileInfo,
                           const quorvane::handle<Message_ProgressIndicator>& theProgress);

protected:
  //! Writes the positions of the face, fills theGltfFace.NodePos (Id from
  //! theAccessorNb, which it increments; count, byte offset within the
  //! positions view, bounds).
  virtual void saveNodes(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                         const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const;
  //! Writes the normals (when the face has them) and fills NodeNorm.
  virtual void saveNormals(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                           RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const;
  //! Writes the texture coordinates (when the face has them and its
  //! material a texture, or when forced) and fills NodeUV.
  virtual void saveTextCoords(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                              const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const;
  //! Writes the triangle indices and fills Indices (16-bit up to 65,535
  //! nodes, padded to 4 bytes; 32-bit otherwise).
  virtual void saveIndices(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                           const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb);

  //! Writes the positions, normals, texture coordinates and indices of
  //! theFaces, one buffer view each; false when the user stopped.
  Standard_Boolean writeBinaryData(std::vector<RWGltf_GltfFace>& theFaces, std::ostream& theBinFile,
                                   Standard_Integer& theAccessorNb, Message_ProgressSentry& thePS);

  //! True when texture coordinates are to be written for theStyle.
  bool toExportUV(const XCAFPrs_Style& theStyle) const;

  //! Fills theAccessor: identifier theAccessorNb (then incremented),
  //! theCount elements at theOffset of its view.
  static void initAccessor(RWGltf_GltfAccessor& theAccessor, Standard_Integer& theAccessorNb, const int64_t theCount,
                           const int64_t theOffset, const RWGltf_GltfAccessorLayout theLayout,
                           const RWGltf_GltfAccessorCompType theCompType)
  {
    theAccessor.Id = theAccessorNb++;
    theAccessor.Count = theCount;
    theAccessor.ByteOffset = theOffset;
    theAccessor.Type = theLayout;
    theAccessor.ComponentType = theCompType;
  }

  //! Blanks after 16-bit indices up to a multiple of 4 bytes, so that the
  //! next accessor stays aligned.
  static void padIndices(std::ostream& theBinFile)
  {
    while (theBinFile.tellp() > 0 && int64_t(theBinFile.tellp()) % 4 != 0)
      theBinFile.put(' ');
  }

  //! The start of theView within the binary stream.
  static int64_t offsetInView(std::ostream& theBinFile, const RWGltf_GltfBufferView& theView)
  {
    const std::streamoff aPos = theBinFile.tellp();
    return aPos < 0 ? -1 : int64_t(aPos) - theView.ByteOffset;
  }

protected:
  TCollection_AsciiString myFile;
  TCollection_AsciiString myBinFileNameFull;  //!< the buffer file of a glTF (none for a GLB)
  TCollection_AsciiString myBinFileNameShort; //!< its name as the JSON refers to it
  RWMesh_CoordinateSystemConverter myCSTrsf;
  RWGltf_WriterTrsfFormat myTrsfFormat;
  XCAFPrs_Style myDefaultStyle;
  RWGltf_GltfBufferView myBuffViewPos;
  RWGltf_GltfBufferView myBuffViewNorm;
  RWGltf_GltfBufferView myBuffViewTextCoord;
  RWGltf_GltfBufferView myBuffViewInd;
  Standard_Boolean myIsBinary;
  Standard_Boolean myIsForcedUVExport;
};

#endif
