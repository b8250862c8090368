#ifndef BRep_Builder_HeaderFile
#define BRep_Builder_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

//! Makes vertices, edges and faces and sets their geometry, meshes and
//! tolerances. Locations passed in are those of the geometry as seen from
//! outside the shape; they are stored relative to the shape's own location,
//! so the shape may be moved afterwards. Updates mark the entity modified.
//!
//! Tolerances: the tolerance arguments of vertex and edge updates only ever
//! raise the stored tolerance; a face's tolerance is set as given.
class BRep_Builder : public TopoDS_Builder
{
public:
  // Faces

  //! A face without surface, triangulation or sub-shapes.
  void MakeFace(TopoDS_Face& theFace) const;
  //! A face on theSurface with tolerance theTol.
  void MakeFace(TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface, const Standard_Real theTol) const;
  void MakeFace(TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                const TopLoc_Location& theLoc, const Standard_Real theTol) const;
  //! A face without surface that carries theTriangulation.
  void MakeFace(TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTriangulation) const;

  void UpdateFace(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                  const TopLoc_Location& theLoc, const Standard_Real theTol) const;
  //! Replaces the face's triangulation; a null handle removes it.
  void UpdateFace(const TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTriangulation) const;
  void UpdateFace(const TopoDS_Face& theFace, const Standard_Real theTol) const;
  void NaturalRestriction(const TopoDS_Face& theFace, const Standard_Boolean theValue) const;

  // Edges

  //! An edge without geometry or vertices.
  void MakeEdge(TopoDS_Edge& theEdge) const;
  void MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theTol) const;
  void MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                const TopLoc_Location& theLoc, const Standard_Real theTol) const;
  void MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon) const;
  void MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                const quorvane::handle<Poly_Triangulation>& theTriangulation) const;
  void MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                const quorvane::handle<Poly_Triangulation>& theTriangulation, const TopLoc_Location& theLoc) const;

  //! Sets the 3D curve (a null curve removes it). The range is kept when the
  //! edge had a curve; otherwise it becomes the curve's own range.
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theTol) const;
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                  const TopLoc_Location& theLoc, const Standard_Real theTol) const;

  //! Sets the parameter curve on the face's surface (null removes it).
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve,
                  const TopoDS_Face& theFace, const Standard_Real theTol) const;
  //! Sets the two parameter curves of a seam: thePCurve1 for the forward use.
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve1,
                  const quorvane::handle<Geom2d_Curve>& thePCurve2, const TopoDS_Face& theFace,
                  const Standard_Real theTol) const;
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve,
                  const quorvane::handle<Geom_Surface>& theSurface, const TopLoc_Location& theLoc,
                  const Standard_Real theTol) const;
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve1,
                  const quorvane::handle<Geom2d_Curve>& thePCurve2, const quorvane::handle<Geom_Surface>& theSurface,
                  const TopLoc_Location& theLoc, const Standard_Real theTol) const;

  //! Sets the 3D polygon (null removes it).
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon) const;
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon,
                  const TopLoc_Location& theLoc) const;

  //! Sets the polygon on theTriangulation placed by theLoc (null removes it).
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                  const quorvane::handle<Poly_Triangulation>& theTriangulation, const TopLoc_Location& theLoc) const;
  void UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon1,
                  const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon2,
                  const quorvane::handle<Poly_Triangulation>& theTriangulation, const TopLoc_Location& theLoc) const;

  void UpdateEdge(const TopoDS_Edge& theEdge, const Standard_Real theTol) const;

  //! Sets the parameter range of the 3D curve and, unless theOnly3d, of every parameter curve.
  void Range(const TopoDS_Edge& theEdge, const Standard_Real theFirst, const Standard_Real theLast,
             const Standard_Boolean theOnly3d = Standard_False) const;
  //! Sets the range of the edge's parameter curve on theSurface placed by theLoc.
  void Range(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Surface>& theSurface,
             const TopLoc_Location& theLoc, const Standard_Real theFirst, const Standard_Real theLast) const;
  void Range(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
             const Standard_Real theFirst, const Standard_Real theLast) const;

  void SameParameter(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const;
  void SameRange(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const;
  //! Marks the edge degenerated (a point in 3D); a degenerated edge loses its 3D curve.
  void Degenerated(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const;

  // Vertices

  //! A vertex at the origin with the smallest tolerance.
  void MakeVertex(TopoDS_Vertex& theVertex) const;
  void MakeVertex(TopoDS_Vertex& theVertex, const gp_Pnt& thePnt, const Standard_Real theTol) const;
  //! Moves the vertex to thePnt (given outside the vertex's location) and raises its tolerance.
  void UpdateVertex(const TopoDS_Vertex& theVertex, const gp_Pnt& thePnt, const Standard_Real theTol) const;
  void UpdateVertex(const TopoDS_Vertex& theVertex, const Standard_Real theTol) const;
};

#endif
