#ifndef VrmlData_Scene_HeaderFile
#define VrmlData_Scene_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>
#include <VrmlData_DataMapOfShapeAppearance.hxx>
#include <VrmlData_ErrorStatus.hxx>
#include <VrmlData_Node.hxx>

#include <istream>

//! A VRML 2.0 scene read from a stream, and the shape built from it.
//!
//! Read: grouping nodes (Group, Transform, Anchor, Billboard, Collision,
//! Switch, LOD), Inline (files inside the scene's folder), Shape with
//! Appearance, Material and ImageTexture, and the geometry IndexedFaceSet,
//! Box, Sphere, Cone and Cylinder (the last four tessellated). DEF and USE
//! share nodes; PROTO, EXTERNPROTO and ROUTE statements and nodes of other
//! types are skipped. Reading stops at the first error; the nodes read
//! until then are kept.
//!
//! The shape: one face per geometry carrying its triangulation, with the
//! transformations and the linear scale applied to the nodes; a compound
//! per grouping node of several shapes.
class VrmlData_Scene
{
public:
  //! theAllocator is accepted for compatibility; nodes use the heap.
  explicit VrmlData_Scene(const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr);
  ~VrmlData_Scene();

  VrmlData_Scene(const VrmlData_Scene&) = delete;
  VrmlData_Scene& operator=(const VrmlData_Scene&) = delete;

  //! Factor applied to every length when the shape is built (VRML lengths are metres).
  Standard_Real GetLinearScale() const { return myLinearScale; }
  void SetLinearScale(const Standard_Real theScale) { myLinearScale = theScale; }

  //! Folder of the scene file, which files named by the scene must lie in.
  void SetVrmlDir(const TCollection_ExtendedString& theDir);
  const TCollection_AsciiString& VrmlDir() const { return myVrmlDir; }

  //! Parses the whole stream (one scene per scene object).
  VrmlData_Scene& operator<<(std::istream& theInput);

  //! VrmlData_StatusOK when the scene was read completely.
  VrmlData_ErrorStatus Status() const { return myStatus; }
  //! The line where reading stopped (the last line on success).
  Standard_Integer GetLineError() const { return myLineError; }

  //! The shape of the scene (null when no geometry was read) and the
  //! appearance of every face built from a Shape node with one.
  void GetShape(TopoDS_Shape& theShape, VrmlData_DataMapOfShapeAppearance& theAppearances) const;

  //! Top-level nodes in file order.
  const NCollection_Sequence<quorvane::handle<VrmlData_Node>>& Roots() const { return myRoots; }
  //! The node DEF'd with theName (null when none).
  quorvane::handle<VrmlData_Node> FindNode(const TCollection_AsciiString& theName) const;

private:
  friend class VrmlData_Parser;

  NCollection_Sequence<quorvane::handle<VrmlData_Node>> myRoots;
  NCollection_DataMap<TCollection_AsciiString, quorvane::handle<VrmlData_Node>> myNamedNodes;
  TCollection_AsciiString myVrmlDir;
  Standard_Real myLinearScale;
  VrmlData_ErrorStatus myStatus;
  Standard_Integer myLineError;
  Standard_Integer myInlineDepth;
};

#endif
