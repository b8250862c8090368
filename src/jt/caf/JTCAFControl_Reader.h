#ifndef JTCAFControl_Reader_HeaderFile
#define JTCAFControl_Reader_HeaderFile

#include "JTCAFControl_Triangulation.h"

#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <RWMesh_CafReader.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>

#include <atomic>
#include <mutex>
#include <vector>

class XCAFDoc_VisMaterial;

//! Reads a JT file (8, 9 or 10) into shapes with names, named data and
//! visual materials for the document: one compound per group-like node, one
//! face per mesh node whose triangles are loaded afterwards, in parallel,
//! from their late-loaded segments, exact solids for primitive sets.
//! Partition files are read once each. Call ReadFile then Transfer, or
//! performMesh then fillDocument.
class JTCAFControl_Reader : public RWMesh_CafReader
{
  QRV_DEFINE_RTTI(JTCAFControl_Reader, RWMesh_CafReader)
public:
  //! Equal JT materials share one visual material.
  struct MaterialHasher
  {
    static int HashCode(const quorvane::handle<JtAttribute_Material>& theMaterial, int theUpper);
    static bool IsEqual(const quorvane::handle<JtAttribute_Material>& theFirst,
                        const quorvane::handle<JtAttribute_Material>& theSecond);
  };

  //! A cylinder or cone by its height and its radii at base and top; the
  //! key of the primitive cache (placement left out).
  struct CylinderCfg
  {
    double Height = 0.0;
    float R1 = 0.0f;
    float R2 = 0.0f;

    static int HashCode(const CylinderCfg& theCfg, int theUpper);
    static bool IsEqual(const CylinderCfg& theFirst, const CylinderCfg& theSecond)
    {
      return theFirst.Height == theSecond.Height && theFirst.R1 == theSecond.R1 && theFirst.R2 == theSecond.R2;
    }
  };

  //! The range-LOD node whose first representation is walked and the child
  //! indices taken below it, so that a mesh finds its counterparts under
  //! the other representations.
  struct PathFromRangeLod
  {
    quorvane::handle<JtNode_RangeLOD> RangeLod;
    NCollection_Sequence<int> Path;
  };

  //! Deepest nesting of nodes and partition files the walk enters.
  static constexpr int THE_MAX_WALK_DEPTH = 512;
  //! Names of untriangulated faces given in the file's one warning.
  static constexpr int THE_MAX_NAMED_FACES = 5;

public:
  JTCAFControl_Reader();

  //! Reads theFileName and walks its scene; false when the file or its root
  //! cannot be read, or on a user break.
  virtual bool ReadFile(const char* theFileName, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! Loads the waiting faces and fills theDocument; false without one.
  virtual bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress);

  void SetLodIndex(int theIndex) { myLodIndex = theIndex; }
  int LodIndex() const { return myLodIndex; }
  //! The most representations of any range-LOD node of the last file.
  int NbLods() const { return myNbLods; }
  void SetParallel(bool theToParallel) { myToParallel = theToParallel; }
  void SetSkipDegenerates(bool theToSkip) { myToSkipDegenerates = theToSkip; }
  void SetBufferFile(bool theToBuffer) { myToBufferFile = theToBuffer; }
  void SetDeduplicatePrims(bool theToDeduplicate) { myToDeduplicatePrims = theToDeduplicate; }
  void SetFillNamedData(bool theToFill) { myToFillNamedData = theToFill; }
  void SetDeferNamedData(bool theToDefer) { myToDeferNamedData = theToDefer; }

  const NCollection_Sequence<TopoDS_Shape>& RootShapes() const { return myRootShapes; }
  const RWMesh_NodeAttributeMap& Attributes() const { return myAttribMap; }
  const NCollection_Vector<TopoDS_Face>& LateFaces() const { return myLateFaces; }
  using RWMesh_CafReader::fillDocument;

  //! theShape's own transform: the product of the node's transform
  //! attributes; a singular or non-finite one is skipped with a warning.
  TopLoc_Location getNodeTransformation(const quorvane::handle<JtNode_Base>& theNode) const;
  static TCollection_AsciiString getNodeFullName(const quorvane::handle<JtNode_Base>& theNode);
  //! The full name without a trailing ".asm" or ".part".
  static TCollection_AsciiString getNodeShortName(const quorvane::handle<JtNode_Base>& theNode);
  //! The first material among the node's attributes, or null.
  static quorvane::handle<JtAttribute_Material> getNodeMaterial(const quorvane::handle<JtNode_Base>& theNode);
  //! The visual material of theMaterial, made once per distinct material
  //! and named "Material_" + its number; null for a refused material.
  quorvane::handle<XCAFDoc_VisMaterial> getVisMaterial(const quorvane::handle<JtAttribute_Material>& theMaterial);
  //! A cylinder (equal radii) or cone on theAxes; null when it cannot be built.
  static TopoDS_Shape buildCylinder(const CylinderCfg& theCfg, const gp_Ax3& theAxes);

protected:
  Standard_Boolean performMesh(const TCollection_AsciiString& theFileName,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress,
                               const Standard_Boolean theOnlyHeader) override;

  //! Puts the triangles of level myLodIndex into theFaces; false on a user
  //! break (all faces are loaded nevertheless).
  virtual bool readLateData(NCollection_Vector<TopoDS_Face>& theFaces, const TCollection_AsciiString& theFileName,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress);
  virtual bool parseScene(const quorvane::handle<JtNode_Partition>& theRoot, const TCollection_AsciiString& theFolder,
                          const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                          const quorvane::handle<Message_ProgressIndicator>& theProgress);
  virtual bool fillGroup(TopoDS_Shape& theShape, PathFromRangeLod* thePath, const quorvane::handle<JtNode_Group>& theGroup,
                         const TCollection_AsciiString& theFolder,
                         const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress,
                         const quorvane::handle<JtAttribute_Material>& theMaterial);
  virtual bool parseSceneNode(TopoDS_Shape& theShape, PathFromRangeLod* thePath, const quorvane::handle<JtNode_Base>& theNode,
                              const TCollection_AsciiString& theFolder,
                              const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                              const quorvane::handle<Message_ProgressIndicator>& theProgress,
                              const quorvane::handle<JtAttribute_Material>& theMaterial);
  virtual bool parseMesh(TopoDS_Shape& theShape, PathFromRangeLod* thePath,
                         const quorvane::handle<JtNode_Shape_Base>& theShapeNode,
                         const quorvane::handle<JtAttribute_Material>& theMaterial);
  virtual bool parseShapeSet(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Shape_PrimitiveSet>& theNode);
  //! Called before the primitives of one primitive-set node (theShortName,
  //! theNbPrimitives of any kind).
  virtual void beginPrimitives(const TCollection_AsciiString& theShortName, int theNbPrimitives)
  {
    (void)theShortName;
    (void)theNbPrimitives;
  }
  //! The node's common shape of the primitives collected since
  //! beginPrimitives, or null; called after its primitives.
  virtual TopoDS_Shape endPrimitives() { return TopoDS_Shape(); }
  //! A cylinder or cone whose base centre and axis are theAxes (sizes
  //! checked already); false when it cannot be made. With theToCollect the
  //! primitive may go into the node's common shape, theShape left null.
  //! Here: the exact solid, never collected.
  virtual bool makeCylinder(TopoDS_Shape& theShape, const CylinderCfg& theCfg, const gp_Ax3& theAxes,
                            bool theToCollect);
  //! A sphere (radius checked already), as makeCylinder.
  virtual bool makeSphere(TopoDS_Shape& theShape, float theRadius, const gp_Pnt& theCentre, bool theToCollect);
  virtual bool loadPartition(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Partition>& thePartition,
                             const TCollection_AsciiString& theFilePath,
                             const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress,
                             const quorvane::handle<JtAttribute_Material>& theMaterial);
  virtual void bindShapeName(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Base>& theNode,
                             const quorvane::handle<JtAttribute_Material>& theOwnMaterial, bool theIsInstance);

  //! Replaces the placeholder of every face of theFaces by the triangles
  //! of theLevel (loadFace), on the thread pool when parallel; faces
  //! without placeholder are left alone. Ends with the file's one warning
  //! of what was left out.
  void loadFaces(NCollection_Vector<TopoDS_Face>& theFaces, int theLevel,
                 const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! Puts the triangles of theLevel into theFace, read through theStream;
  //! false, leaving the face without triangles, when there are none.
  virtual bool loadFace(const TopoDS_Face& theFace, const JTCAFControl_Triangulation& thePlaceholder, int theLevel,
                        JtData_SharedIStream& theStream);

  //! Gives theShape an entry of theNode's names and its own material,
  //! when it has one (an inherited material is no style of its own).
  void bindOwnMaterial(const TopoDS_Shape& theShape, const quorvane::handle<JtNode_Base>& theNode,
                       const quorvane::handle<JtAttribute_Material>& theOwnMaterial);

  //! Counts a face left without triangles (level missing, segment
  //! unreadable, data rejected) for the file's one warning; thread-safe.
  void countUntriangulated(const TCollection_AsciiString& theName);
  //! Counts index triples left out of theName's mesh (thread-safe).
  void countDroppedTriples(const TCollection_AsciiString& theName, int theCount);
  //! Sends the one warning of the faces and triples counted since the last
  //! report, if any.
  void reportUntriangulated();

protected:
  class ReaderFunctor;

  NCollection_DataMap<quorvane::handle<JtAttribute_Material>, quorvane::handle<XCAFDoc_VisMaterial>, MaterialHasher>
    myVisMaterialMap;
  TCollection_AsciiString myFileName;
  TCollection_AsciiString myErrorPrefix;
  NCollection_DataMap<quorvane::handle<JtNode_Base>, TopoDS_Shape> myNodeShapeMap;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<JtNode_Partition>> myPartitionMap;
  NCollection_DataMap<CylinderCfg, TopoDS_Shape, CylinderCfg> myCylinderMap;
  NCollection_DataMap<float, TopoDS_Shape> mySphereMap;
  NCollection_Vector<TopoDS_Face> myLateFaces;
  JtData_SharedIStream mySharedStream;
  int myLodIndex = 0;
  int myNbLods = 0;
  bool myToParallel = false;
  bool myToSkipDegenerates = true;
  bool myToBufferFile = false;
  bool myToDeduplicatePrims = true;
  bool myToFillNamedData = true;
  bool myToDeferNamedData = false;

private:
  //! Nodes and partition files on the way from the root to the node being
  //! walked: a graph that leads back to one of them is cut there.
  NCollection_Map<const JtNode_Base*> myWalkedNodes;
  NCollection_Map<TCollection_AsciiString> myWalkedFiles;
  int myWalkDepth = 0;

  std::mutex myUntriangulatedMutex;
  int myNbUntriangulated = 0;
  std::vector<TCollection_AsciiString> myUntriangulatedNames;
  int myNbDroppedTriples = 0;
  int myNbDroppedFaces = 0;
  std::vector<TCollection_AsciiString> myDroppedNames;
};

#endif
