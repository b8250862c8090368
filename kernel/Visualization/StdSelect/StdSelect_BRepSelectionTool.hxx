#ifndef StdSelect_BRepSelectionTool_HeaderFile
#define StdSelect_BRepSelectionTool_HeaderFile

#include <SelectMgr_SelectableObject.hxx>
#include <Select3D_EntitySequence.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

class TopoDS_Edge;
class TopoDS_Face;

//! Makes the sensitive entities of a shape from the meshes it carries:
//! face triangulations, edge polygons (3D, or on a face's triangulation)
//! and vertex points. An edge without a polygon is sampled along its curve;
//! a face without a triangulation picks by its edges.
class StdSelect_BRepSelectionTool
{
public:
  //! Fills theSelection for the sub-shapes of theShape of type theType
  //! (TopAbs_SHAPE: the whole shape with one owner). Each sub-shape gets a
  //! StdSelect_BRepOwner of thePriority (the standard priority of its type
  //! when negative) and its sensitives.
  Standard_EXPORT static void Load(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                   const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                                   const Standard_Real theDeflection, const Standard_Real theDeviationAngle,
                                   const Standard_Boolean theIsAutoTriangulation = Standard_True,
                                   const Standard_Integer thePriority = -1, const Standard_Integer theNbPOnEdge = 9,
                                   const Standard_Real theMaxParam = 500.0);

  //! The same, the owners belonging to theSelectableObj.
  Standard_EXPORT static void Load(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                   const quorvane::handle<SelectMgr_SelectableObject>& theSelectableObj,
                                   const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                                   const Standard_Real theDeflection, const Standard_Real theDeviationAngle,
                                   const Standard_Boolean theIsAutoTriangulation = Standard_True,
                                   const Standard_Integer thePriority = -1, const Standard_Integer theNbPOnEdge = 9,
                                   const Standard_Real theMaxParam = 500.0);

  //! Priority of a sub-shape picked in a selection of theType: vertices
  //! above edges above wires above faces above the rest.
  Standard_EXPORT static Standard_Integer GetStandardPriority(const TopoDS_Shape& theShape,
                                                              const TopAbs_ShapeEnum theType);

  //! Adds the sensitives of theShape (any type) owned by theOwner to
  //! theSelection: for a face its triangulation, for an edge its polygon or
  //! samples along its curve (theNbPOnEdge points, parameters clamped to
  //! +/- theMaxParam), for a vertex its point; a compound gives those of its
  //! faces, then of its edges outside faces, then of its vertices outside
  //! edges. With theIsAutoTriangulation, faces without a triangulation
  //! are meshed first (theDeflection absolute, theDeviationAngle); a face
  //! still without one picks by its edges.
  Standard_EXPORT static void ComputeSensitive(const TopoDS_Shape& theShape,
                                               const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                               const quorvane::handle<SelectMgr_Selection>& theSelection,
                                               const Standard_Real theDeflection,
                                               const Standard_Real theDeviationAngle,
                                               const Standard_Integer theNbPOnEdge, const Standard_Real theMaxParam,
                                               const Standard_Boolean theIsAutoTriangulation = Standard_True);

  //! The sensitive of a face's triangulation (interior or outline); false
  //! when the face has none.
  Standard_EXPORT static Standard_Boolean GetSensitiveForFace(const TopoDS_Face& theFace,
                                                              const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                              Select3D_EntitySequence& theOutList,
                                                              const Standard_Boolean theIsAutoTriangulation = Standard_True,
                                                              const Standard_Integer theNbPOnEdge = 9,
                                                              const Standard_Real theMaxParam = 500.0,
                                                              const Standard_Boolean theIsInteriorFlag = Standard_True);

  //! The sensitive of an edge: a curve through its polygon or its samples,
  //! a segment between its vertices as a last resort; null for a
  //! degenerated edge.
  Standard_EXPORT static void GetEdgeSensitive(const TopoDS_Shape& theShape,
                                               const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                               const quorvane::handle<SelectMgr_Selection>& theSelection,
                                               const Standard_Real theDeflection,
                                               const Standard_Real theDeviationAngle,
                                               const Standard_Integer theNbPOnEdge, const Standard_Real theMaxParam,
                                               quorvane::handle<Select3D_SensitiveEntity>& theSensitive);

  //! Builds the hierarchies of the selection's entities that have one.
  Standard_EXPORT static void PreBuildBVH(const quorvane::handle<SelectMgr_Selection>& theSelection);
};

#endif
