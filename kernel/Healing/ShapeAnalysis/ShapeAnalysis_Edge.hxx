#ifndef ShapeAnalysis_Edge_HeaderFile
#define ShapeAnalysis_Edge_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <ShapeExtend_Status.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec2d.hxx>

#include <unordered_map>
#include <vector>

//! Questions about one edge and its curves. Checks set a status word read
//! with Status() (DONEi: a defect found, FAILi: could not check).
class ShapeAnalysis_Edge
{
public:
  ShapeAnalysis_Edge() = default;

  //! The vertex at the start of theEdge as oriented (its FORWARD vertex for
  //! a FORWARD edge, the REVERSED one for a REVERSED edge); null when none.
  static TopoDS_Vertex FirstVertex(const TopoDS_Edge& theEdge);
  static TopoDS_Vertex LastVertex(const TopoDS_Edge& theEdge);
  static Standard_Boolean HasCurve3d(const TopoDS_Edge& theEdge);
  static Standard_Boolean HasPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
  //! Two pcurves on theFace's surface (a seam).
  static Standard_Boolean IsSeam(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);

  //! The largest distance between the 3D curve and each pcurve at
  //! theNbControl + 1 equal steps of the range (theMaxDev); DONE1 when it
  //! exceeds the edge's tolerance, FAIL1 when a curve is missing or a
  //! value is not finite (theMaxDev then RealLast()). True when DONE1.
  Standard_Boolean CheckSameParameter(const TopoDS_Edge& theEdge, Standard_Real& theMaxDev,
                                      const Standard_Integer theNbControl = 23);
  //! Vertices against the ends of the 3D curve (theEdge's vertex
  //! tolerances, thePreci when larger): DONE1 the first, DONE2 the last is
  //! off. True when one is.
  Standard_Boolean CheckVerticesWithCurve3d(const TopoDS_Edge& theEdge, const Standard_Real thePreci = -1.0);
  //! The same against the ends of the pcurve on theFace.
  Standard_Boolean CheckVerticesWithPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                           const Standard_Real thePreci = -1.0);
  //! Whether the pcurve's range on theFace lies outside the surface's
  //! period window it should (a shift by whole periods would bring it in);
  //! DONE1 when so, and theShift is that shift in (u, v).
  Standard_Boolean CheckPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Vec2d& theShift);

  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;

private:
  //! The (u, v) box of an edge on a face as BRepTools::UVBounds gives it,
  //! with the curves and range it was made from: an edge whose curves
  //! changed since is bounded again.
  struct UVBox
  {
    TopoDS_Edge Edge;
    quorvane::handle<Geom2d_Curve> PCurve, SeamPCurve;
    quorvane::handle<Geom_Curve> Curve;
    Standard_Real First = 0.0, Last = 0.0;
    Standard_Real UMin = 0.0, UMax = 0.0, VMin = 0.0, VMax = 0.0;
  };

  //! theEdge's box on theFace, made once per edge and its curves while this
  //! analysis lives: checking each edge of a wire against all the others
  //! then bounds every edge once rather than once per other edge.
  const UVBox& uvBox(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge);

  Standard_Integer myStatus = 0;
  TopoDS_Face myBoxFace;
  std::unordered_map<const TopoDS_TShape*, std::vector<UVBox>> myBoxes;
};

#endif
