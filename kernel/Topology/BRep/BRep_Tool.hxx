#ifndef BRep_Tool_HeaderFile
#define BRep_Tool_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

//! Reads the geometry, meshes and tolerances of vertices, edges and faces.
//! Locations given back combine the shape's location with the one stored
//! with the representation. Shapes of another kind than expected raise
//! Standard_TypeMismatch through the TopoDS casts; null shapes raise
//! Standard_NullObject.
class BRep_Tool
{
public:
  // Faces

  //! The face's surface, not transformed, and its placement in theLoc; null without surface.
  static const quorvane::handle<Geom_Surface>& Surface(const TopoDS_Face& theFace, TopLoc_Location& theLoc);
  //! The face's surface placed in space: a transformed copy when the placement is not the identity.
  static quorvane::handle<Geom_Surface> Surface(const TopoDS_Face& theFace);

  //! The face's triangulation (null if none) and, in theLoc, the face's location.
  static const quorvane::handle<Poly_Triangulation>& Triangulation(const TopoDS_Face& theFace, TopLoc_Location& theLoc);

  static Standard_Real Tolerance(const TopoDS_Face& theFace);
  static Standard_Boolean NaturalRestriction(const TopoDS_Face& theFace);
  //! True when the face has a surface.
  static Standard_Boolean IsGeometric(const TopoDS_Face& theFace);

  // Edges

  static Standard_Real Tolerance(const TopoDS_Edge& theEdge);

  //! True when the edge has a 3D curve or a parameter curve.
  static Standard_Boolean IsGeometric(const TopoDS_Edge& theEdge);

  //! The 3D curve, not transformed, with its placement and range; null (range 0, 0) without.
  static const quorvane::handle<Geom_Curve>& Curve(const TopoDS_Edge& theEdge, TopLoc_Location& theLoc,
                                                   Standard_Real& theFirst, Standard_Real& theLast);
  //! The 3D curve placed in space (a transformed copy when needed) with its range.
  static quorvane::handle<Geom_Curve> Curve(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast);

  //! The parameter curve of the edge on the face's surface, chosen by the
  //! edge's orientation for a seam, with its range; null without.
  static quorvane::handle<Geom2d_Curve> CurveOnSurface(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                       Standard_Real& theFirst, Standard_Real& theLast);
  static quorvane::handle<Geom2d_Curve> CurveOnSurface(const TopoDS_Edge& theEdge,
                                                       const quorvane::handle<Geom_Surface>& theSurface,
                                                       const TopLoc_Location& theLoc,
                                                       Standard_Real& theFirst, Standard_Real& theLast);

  //! The 3D polygon with its placement; null without.
  static const quorvane::handle<Poly_Polygon3D>& Polygon3D(const TopoDS_Edge& theEdge, TopLoc_Location& theLoc);

  //! The edge's polygon on theTriangulation placed by theLoc, chosen by the
  //! edge's orientation for a seam; null without.
  static quorvane::handle<Poly_PolygonOnTriangulation> PolygonOnTriangulation(
    const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Triangulation>& theTriangulation,
    const TopLoc_Location& theLoc);
  //! The edge's first polygon on a triangulation, with that triangulation and placement.
  static void PolygonOnTriangulation(const TopoDS_Edge& theEdge,
                                     quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                                     quorvane::handle<Poly_Triangulation>& theTriangulation,
                                     TopLoc_Location& theLoc);

  //! True when the edge is a seam of the face: two parameter curves on its
  //! surface or two polygons on its triangulation.
  static Standard_Boolean IsClosed(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);

  //! Whether a shell or solid has every boundary edge used twice, or a wire
  //! or edge ends where it starts (degenerated, internal and external parts
  //! left out); for other kinds, the shape's "closed" flag.
  static Standard_Boolean IsClosed(const TopoDS_Shape& theShape);

  static Standard_Boolean SameParameter(const TopoDS_Edge& theEdge);
  static Standard_Boolean SameRange(const TopoDS_Edge& theEdge);
  static Standard_Boolean Degenerated(const TopoDS_Edge& theEdge);

  //! The edge's parameter range (of its 3D curve).
  static void Range(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast);
  //! The range of the edge's parameter curve on the face's surface (the edge's range without one).
  static void Range(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                    Standard_Real& theFirst, Standard_Real& theLast);

  //! Points of the parameter curve on the face's surface at both ends of its
  //! range, in the direction of the edge's orientation; (0, 0) without curve.
  static void UVPoints(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Pnt2d& theFirst, gp_Pnt2d& theLast);

  // Vertices

  //! The vertex's point placed in space.
  static gp_Pnt Pnt(const TopoDS_Vertex& theVertex);
  static Standard_Real Tolerance(const TopoDS_Vertex& theVertex);
};

#endif
