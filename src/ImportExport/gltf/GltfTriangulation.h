#ifndef GltfTriangulation_HeaderFile
#define GltfTriangulation_HeaderFile

#include <MeshData_Data.h>

#include <RWGltf_PrimitiveArrayReader.hxx>

//! Decodes one glTF mesh primitive into a MeshData_Data: positions and
//! normals converted to the document's unit and axes, the first texture
//! coordinates with V flipped, triangles from the index array or, without
//! one, from consecutive positions. One instance serves one worker thread
//! of the late loading.
class GltfTriangulation : public RWGltf_PrimitiveArrayReader
{
  QRV_DEFINE_RTTI(GltfTriangulation, RWGltf_PrimitiveArrayReader)
public:
  GltfTriangulation() {}

protected:
  //! A new, empty target mesh (sized exactly by each array).
  void reset() override;

  //! Reads the arrays; makes triangles of a primitive without indices,
  //! names the mesh and prepares its bounding-box proxy.
  bool load(const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& theMesh) override;

  //! The target mesh (null after a failed load).
  quorvane::handle<Poly_Triangulation> result() override { return myMesh; }

  //! Decodes one array into the target mesh.
  bool readBuffer(std::istream& theStream, const TCollection_AsciiString& theName,
                  const RWGltf_GltfAccessor& theAccessor, const RWGltf_GltfArrayType theType,
                  const RWGltf_GltfPrimitiveMode theMode) override;

private:
  //! Reads theAccessor's Vec3 floats into theArray, converted by theConvert.
  template <class ConvertT>
  bool readVec3(std::istream& theStream, const TCollection_AsciiString& theName, const RWGltf_GltfAccessor& theAccessor,
                MeshData_DataVector<NCollection_Vec3<float>>& theArray, const ConvertT& theConvert);

private:
  quorvane::handle<MeshData_Data> myMesh;
};

#endif
