#ifndef AssimpReader_HeaderFile
#define AssimpReader_HeaderFile

#include <MeshData_Tools.h>
#include <ZelImportMesh.h>

#include <NCollection_Array1.hxx>
#include <NCollection_DataMap.hxx>
#include <TDataStd_NamedData.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <cstdint>
#include <string>

struct aiMesh;
struct aiMetadata;
struct aiNode;
struct aiScene;

//! Reads the scene formats handled by the Assimp library (FBX, COLLADA,
//! 3DS, 3MF, AMF, AC3D, ASE, Blender, X3D, IFC, and OBJ or glTF on request):
//! every Assimp node becomes a compound of its children and meshes, every
//! Assimp mesh one face carrying a MeshData_Data, node metadata named data,
//! Assimp materials visual materials on the faces.
//!
//! Assimp runs without post-processing, so everything it hands over is
//! checked here: face and node indices against their lists, material
//! indices against the materials, texture paths against the model's folder.
class AssimpReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(AssimpReader, ZelImportMesh)
public:
  //! Hashes an address by its two 32-bit halves.
  struct PointerMapHasher
  {
    static Standard_Integer HashCode(const void* thePointer, const Standard_Integer theUpperBound)
    {
      const uint64_t aValue = uint64_t(reinterpret_cast<uintptr_t>(thePointer));
      const uint32_t aHash = (uint32_t(aValue) ^ uint32_t(aValue >> 32)) & 0x7FFFFFFFu;
      return Standard_Integer(aHash % uint32_t(theUpperBound)) + 1;
    }
    static Standard_Boolean IsEqual(const void* thePointer1, const void* thePointer2)
    {
      return thePointer1 == thePointer2;
    }
  };

  //! What the header scan of an IFC file found.
  enum IfcSchemaStatus : int
  {
    IfcSchema_Supported,   //!< a schema the Assimp IFC loader reads
    IfcSchema_Unsupported, //!< a schema it cannot read (IFC4, IFC4X3 ...)
    IfcSchema_Missing      //!< no FILE_SCHEMA in the header (not a STEP file, or broken)
  };

  //! Input: metre, Y up.
  AssimpReader();

  //! The reader declares no options.
  static void StaticInit() {}

  //! Finds the first schema name of FILE_SCHEMA in the start of an IFC
  //! file (theHeader: its first bytes, comments allowed) and tells whether
  //! Assimp can read it. theSchema gets the name as written (at most 128
  //! characters) or stays empty.
  static IfcSchemaStatus ParseIfcFileSchema(const std::string& theHeader, TCollection_AsciiString& theSchema);

  //! Reads at most the first 64 KiB of thePath and parses them as above;
  //! IfcSchema_Missing when the file cannot be read.
  static IfcSchemaStatus ReadIfcFileSchema(const TCollection_AsciiString& thePath, TCollection_AsciiString& theSchema);

  //! The material made for each Assimp material (index from 0).
  const NCollection_Array1<quorvane::handle<XCAFDoc_VisMaterial>>& Materials() const { return myMaterials; }

  //! The attributes bound to the shapes read (names, styles, named data).
  const RWMesh_NodeAttributeMap& NodeAttributes() const { return myAttribMap; }

  //! The shapes read, before they go into the document.
  const NCollection_Sequence<TopoDS_Shape>& RootShapes() const { return myRootShapes; }

  //! Converts an Assimp scene already in memory (as performMesh does after
  //! loading thePath): materials, then the node tree into the root shapes.
  //! Warnings as for a file; false when the scene has no root node.
  bool ConvertScene(const aiScene& theScene, const TCollection_AsciiString& thePath);

  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const Standard_Boolean theOnlyHeader) override;

protected:
  bool assimpParseSceneNode(TopoDS_Shape& theShape, const aiScene& theScene, const aiNode& theNode);
  bool assimpParseSceneNodeChildren(NCollection_Sequence<TopoDS_Shape>& theShapes, const aiScene& theScene,
                                    const aiNode& theNode);
  bool assimpParseMesh(TopoDS_Shape& theShape, const aiMesh& theMesh);
  void bindShapeName(TopoDS_Shape& theShape, const TopLoc_Location& theLocation, const TCollection_AsciiString& theName,
                     const aiMetadata* theMetadata, const void* theKey);
  bool isDummyAssimpRootName(const TCollection_AsciiString& theName) const;
  bool isDummyAssimpName(const TCollection_AsciiString& theName) const;
  void assimpParseMaterials(const aiScene& theScene, const TCollection_AsciiString& thePath);

  //! The texture of theType of material theMaterial; null when there is
  //! none or its reference is refused.
  quorvane::handle<Image_Texture> assimpParseTexture(const TCollection_AsciiString& thePath, const aiScene& theScene,
                                                     const void* theMaterial, int theType);

  //! Resolves a texture file name as written in a material inside the
  //! model's folder; false, with a warning, for an absolute path, a path
  //! leaving the folder, or an existing entry that is not a regular file.
  bool resolveTexturePath(const TCollection_AsciiString& theRelative, TCollection_AsciiString& theFullPath) const;

  //! Reads thePath with Assimp in the helper program, which hands the
  //! scene over in Assimp's binary form into theScene. False with theError
  //! when the helper failed or was stopped, or with theSignal when it died
  //! of that signal (a crash inside Assimp). theError may hold Assimp's
  //! warning text on success.
  static bool readInHelper(const TCollection_AsciiString& thePath,
                           const quorvane::handle<Message_ProgressIndicator>& theProgress, std::string& theScene,
                           TCollection_AsciiString& theError, int& theSignal);

  //! Sends the summary warnings of one conversion.
  void reportCounts() const;

  //! Clears what a previous read left.
  void resetState();

protected:
  NCollection_Array1<quorvane::handle<XCAFDoc_VisMaterial>> myMaterials;
  NCollection_DataMap<const void*, TopoDS_Shape, PointerMapHasher> myPointerMap;
  NCollection_DataMap<const aiMetadata*, quorvane::handle<TDataStd_NamedData>, PointerMapHasher> myMetadataMap;
  TCollection_AsciiString myFolder;
  Standard_Integer myNbSkippedElements;
  Standard_Integer myNbSplitPolygons;
  MeshData_Tools::NonFiniteReport myNonFinite; //!< nodes dropped, attributes reset
  Standard_Boolean myToSkipEmptyChildren;
  // Faults of the file that Assimp passes on unchecked.
  Standard_Integer myNbBadMeshRefs;     //!< node mesh indices outside the scene's meshes
  Standard_Integer myNbBadMaterialRefs; //!< meshes skipped for a material index outside the list
  Standard_Integer myNodeDepth;         //!< nesting of the node walk
  Standard_Integer myNbDeepNodes;       //!< branches cut by the depth limit
};

#endif
