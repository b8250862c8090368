#ifndef RWGltf_GltfLatePrimitiveArray_HeaderFile
#define RWGltf_GltfLatePrimitiveArray_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Poly_Triangulation.hxx>
#include <RWGltf_GltfPrimArrayData.hxx>
#include <RWGltf_GltfPrimitiveMode.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! A mesh primitive whose arrays are not read yet: it stands as the
//! face's triangulation (without nodes) until the late loading replaces it
//! by the decoded mesh.
class RWGltf_GltfLatePrimitiveArray : public Poly_Triangulation
{
  QRV_DEFINE_RTTI(RWGltf_GltfLatePrimitiveArray, Poly_Triangulation)
public:
  RWGltf_GltfLatePrimitiveArray(const TCollection_AsciiString& theId, const TCollection_AsciiString& theName)
  : myId(theId), myName(theName), myPrimMode(RWGltf_GltfPrimitiveMode_UNKNOWN)
  {
  }

  //! The primitive's identifier: mesh id and primitive number.
  const TCollection_AsciiString& Id() const { return myId; }
  //! The name of the mesh the primitive belongs to.
  const TCollection_AsciiString& Name() const { return myName; }

  RWGltf_GltfPrimitiveMode PrimitiveMode() const { return myPrimMode; }
  void SetPrimitiveMode(const RWGltf_GltfPrimitiveMode theMode) { myPrimMode = theMode; }

  const quorvane::handle<XCAFDoc_VisMaterial>& Material() const { return myMaterial; }
  void SetMaterial(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial) { myMaterial = theMaterial; }

  //! The arrays, attributes first and the index array last.
  const NCollection_Sequence<RWGltf_GltfPrimArrayData>& Data() const { return myData; }

  //! Adds an array of theType and returns it for filling.
  RWGltf_GltfPrimArrayData& AddPrimArrayData(const RWGltf_GltfArrayType theType)
  {
    myData.Append(RWGltf_GltfPrimArrayData(theType));
    return myData.ChangeLast();
  }

  //! Nodes and triangles the arrays declare (for size estimates).
  int64_t NbDeclaredNodes() const;
  int64_t NbDeclaredTriangles() const;

private:
  NCollection_Sequence<RWGltf_GltfPrimArrayData> myData;
  quorvane::handle<XCAFDoc_VisMaterial> myMaterial;
  TCollection_AsciiString myId;
  TCollection_AsciiString myName;
  RWGltf_GltfPrimitiveMode myPrimMode;
};

#endif
