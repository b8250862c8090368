#ifndef TopExp_HeaderFile
#define TopExp_HeaderFile

#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

//! Collections of the sub-shapes of a shape.
class TopExp
{
public:
  //! Adds to theMap every sub-shape of kind theType found by TopExp_Explorer,
  //! in explorer order; shapes already there (same entity and location) are kept once.
  static void MapShapes(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                        TopTools_IndexedMapOfShape& theMap);
  static void MapShapes(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType, TopTools_MapOfShape& theMap);

  //! Adds theShape and, depth first, all its sub-shapes of every kind, with
  //! orientation and location accumulated when asked.
  static void MapShapes(const TopoDS_Shape& theShape, TopTools_IndexedMapOfShape& theMap,
                        const Standard_Boolean theCumOri = Standard_True,
                        const Standard_Boolean theCumLoc = Standard_True);
  static void MapShapes(const TopoDS_Shape& theShape, TopTools_MapOfShape& theMap,
                        const Standard_Boolean theCumOri = Standard_True,
                        const Standard_Boolean theCumLoc = Standard_True);

  //! Maps each sub-shape of kind theTS to the list of the sub-shapes of
  //! kind theTA that contain it, each ancestor appended once per occurrence
  //! (a seam edge lists its face twice). Sub-shapes of kind theTS outside
  //! every ancestor get an empty list.
  static void MapShapesAndAncestors(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theTS,
                                    const TopAbs_ShapeEnum theTA,
                                    TopTools_IndexedDataMapOfShapeListOfShape& theMap);

  //! The same with each ancestor listed once per sub-shape; with
  //! theUseOrientation, ancestors used with other orientations are distinct.
  static void MapShapesAndUniqueAncestors(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theTS,
                                          const TopAbs_ShapeEnum theTA,
                                          TopTools_IndexedDataMapOfShapeListOfShape& theMap,
                                          const Standard_Boolean theUseOrientation = Standard_False);

  //! The forward vertex of theEdge (null if none). With theCumOri the edge's
  //! orientation counts: the first vertex of a reversed edge is its reversed one.
  static TopoDS_Vertex FirstVertex(const TopoDS_Edge& theEdge, const Standard_Boolean theCumOri = Standard_False);
  //! The reversed vertex of theEdge (null if none), with the same rule.
  static TopoDS_Vertex LastVertex(const TopoDS_Edge& theEdge, const Standard_Boolean theCumOri = Standard_False);

  //! FirstVertex and LastVertex at once.
  static void Vertices(const TopoDS_Edge& theEdge, TopoDS_Vertex& theFirst, TopoDS_Vertex& theLast,
                       const Standard_Boolean theCumOri = Standard_False);

  //! The two ends of an open wire in the direction of its oriented edges:
  //! the vertex that starts an edge but ends none, and the one that ends an
  //! edge but starts none. For a closed wire both are the first vertex of
  //! its first edge; for a wire without vertices both are null.
  static void Vertices(const TopoDS_Wire& theWire, TopoDS_Vertex& theFirst, TopoDS_Vertex& theLast);

  //! True when the edges share a vertex (same entity and location), given in theVertex.
  static Standard_Boolean CommonVertex(const TopoDS_Edge& theEdge1, const TopoDS_Edge& theEdge2,
                                       TopoDS_Vertex& theVertex);
};

#endif
