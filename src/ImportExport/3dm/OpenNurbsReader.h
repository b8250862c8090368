#ifndef OpenNurbsReader_HeaderFile
#define OpenNurbsReader_HeaderFile

#include <ZelImportMesh.h>

#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <Standard_GUID.hxx>
#include <XCAFDoc_VisMaterial.hxx>

class MeshData_Data;
class ON_Brep;
class ON_Material;
class ON_Mesh;
class ONX_Model;
class TopoDS_Compound;
class RWMesh_CoordinateSystemConverter;

//! Reads 3DM files (NURBS modelling files): mesh objects and the render
//! meshes cached with B-Reps and extrusions become mesh faces gathered per
//! layer into compounds, with the objects' names, layer names and render
//! materials; B-Rep and extrusion objects without a render mesh are counted
//! and reported, and the NURBS geometry itself is not converted.
class OpenNurbsReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(OpenNurbsReader, ZelImportMesh)
public:
  //! Declares nothing: the reader has no option of its own.
  static void StaticInit() {}

  OpenNurbsReader() = default;

  //! Visual materials by the component id of the openNURBS material.
  typedef NCollection_DataMap<Standard_GUID, quorvane::handle<XCAFDoc_VisMaterial>, Standard_GUID> MaterialCache;

  //! Buckets materials by diffuse colour; equal when the raw names agree
  //! (both absent, or both present and equal) and the content is equal.
  struct VisMaterialHasher
  {
    static Standard_Integer HashCode(const quorvane::handle<XCAFDoc_VisMaterial>& theMat,
                                     const Standard_Integer theUpperBound);
    static Standard_Boolean IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                                    const quorvane::handle<XCAFDoc_VisMaterial>& theMat2);
  };
  typedef NCollection_Map<quorvane::handle<XCAFDoc_VisMaterial>, VisMaterialHasher> MaterialMergeSet;

  //! theMesh as a mesh container (null when it has no faces or vertices, or
  //! no vertex array); positions and normals pass theConverter unless it is empty.
  static quorvane::handle<MeshData_Data> openNurbsParseMesh(const RWMesh_CoordinateSystemConverter& theConverter,
                                                            const ON_Mesh& theMesh);

  //! theMaterial as a visual material, made once per component id and merged
  //! with an equal one made before; null for no material.
  static quorvane::handle<XCAFDoc_VisMaterial> openNurbsParseMaterial(MaterialCache& theCache,
                                                                      MaterialMergeSet& theMergeSet,
                                                                      const TCollection_AsciiString& theFolder,
                                                                      const ON_Material* theMaterial);

protected:
  //! Reads thePath into one root per layer; false when the file cannot be
  //! read or objects were lost to corruption.
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theToProbe) override;

private:
  //! Adds the render meshes cached with theBrep to theLayerCompound: a
  //! one-face B-Rep as a face with theAttribs, several faces as a compound
  //! with theAttribs and the object's material, a face whose material channel
  //! selects another material carrying it as an unnamed style. False when the
  //! B-Rep has no render mesh. Meshes lost to corruption add to theNbBroken.
  bool addBrepMeshes(const ONX_Model& theModel,
                     const ON_Brep& theBrep,
                     const ON_Material* theRenderMat,
                     const RWMesh_NodeAttributes& theAttribs,
                     MaterialCache& theCache,
                     MaterialMergeSet& theMergeSet,
                     const TCollection_AsciiString& theFolder,
                     TopoDS_Compound& theLayerCompound,
                     int& theNbBroken);
};

#endif
