#ifndef BRepLib_MakeEdge_HeaderFile
#define BRepLib_MakeEdge_HeaderFile

#include <BRepLib_EdgeError.hxx>
#include <BRepLib_MakeShape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

//! An edge on a curve between two parameters, with a vertex at each end.
//!
//! The edge holds the curve (not a copy) with the identity location, its
//! range [p1, p2] and tolerance BRepLib::Precision(). Ends: a vertex given
//! is used as it is (it must lie within max(its tolerance, the precision) of
//! the curve's point); a point given is projected on the curve for its
//! parameter and made a new vertex at the curve's point; a parameter alone
//! gets a new vertex at the curve's point with tolerance the precision. An
//! end at |t| of 1e100 or more (Precision::Infinite() / 2) gets no vertex
//! (so a line's edge over its whole range has none, a ray one). Where the
//! range's end points coincide within the precision (a closed curve over
//! its period, a circle's whole range) one vertex serves both ends, used
//! forward and reversed. On a periodic curve p2 is brought into
//! (p1, p1 + period]; on others p1 < p2 is required.
//!
//! The forms with a plane curve and a surface make an edge with that curve
//! on the surface (identity location) and no 3D curve; its vertices are at
//! the surface's points of the curve's ends.
class BRepLib_MakeEdge : public BRepLib_MakeShape
{
public:
  BRepLib_MakeEdge() = default;
  //! The segment between two vertices (new line through their points).
  BRepLib_MakeEdge(const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  //! The segment between two points.
  BRepLib_MakeEdge(const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepLib_MakeEdge(const gp_Lin& theL);
  BRepLib_MakeEdge(const gp_Lin& theL, const Standard_Real theP1, const Standard_Real theP2);
  BRepLib_MakeEdge(const gp_Lin& theL, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepLib_MakeEdge(const gp_Lin& theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepLib_MakeEdge(const gp_Circ& theC);
  BRepLib_MakeEdge(const gp_Circ& theC, const Standard_Real theP1, const Standard_Real theP2);
  BRepLib_MakeEdge(const gp_Circ& theC, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepLib_MakeEdge(const gp_Circ& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  //! The curve over its own range.
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC);
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1, const Standard_Real theP2);
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2);
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const gp_Pnt& theP1, const gp_Pnt& theP2,
                   const Standard_Real theP1Param, const Standard_Real theP2Param);
  BRepLib_MakeEdge(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                   const Standard_Real theP1, const Standard_Real theP2);
  //! The plane curve on theS over its own range.
  BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS);
  BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                   const Standard_Real theP1, const Standard_Real theP2);
  BRepLib_MakeEdge(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
                   const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const Standard_Real theP1,
                   const Standard_Real theP2);

  //! Remake on another curve (the previous result is dropped).
  void Init(const quorvane::handle<Geom_Curve>& theC);
  void Init(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theP1, const Standard_Real theP2);
  void Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  void Init(const quorvane::handle<Geom_Curve>& theC, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
            const Standard_Real theP1, const Standard_Real theP2);
  void Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS);
  void Init(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
            const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const Standard_Real theP1,
            const Standard_Real theP2);

  BRepLib_EdgeError Error() const { return myError; }
  //! The edge; StdFail_NotDone "BRepLib_MakeEdge::Edge() - not done".
  const TopoDS_Edge& Edge() const;
  operator TopoDS_Edge() const { return Edge(); }
  //! The vertex at p1 (null at an infinite end); StdFail_NotDone
  //! "BRepLib_MakeEdge::Vertex1() - not done".
  const TopoDS_Vertex& Vertex1() const;
  //! The vertex at p2 ("BRepLib_MakeEdge::Vertex2() - not done").
  const TopoDS_Vertex& Vertex2() const;

private:
  //! What is given for one end of the edge, and how the curve is evaluated
  //! and the bare edge made (defined in the source).
  struct End;
  struct Rules;
  BRepLib_EdgeError make(const Rules& theRules, const End& theE1, const End& theE2);
  void build(const quorvane::handle<Geom_Curve>& theC, const End& theE1, const End& theE2);
  void build(const quorvane::handle<Geom2d_Curve>& theC, const quorvane::handle<Geom_Surface>& theS,
             const End& theE1, const End& theE2);
  //! The segment between theP1 and theP2, on theV1 and theV2 when given.
  void segment(const gp_Pnt& theP1, const gp_Pnt& theP2, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2);
  void reset();
  void fail(const BRepLib_EdgeError theError);
  //! Done, or not done for theError.
  void finish(const BRepLib_EdgeError theError);

  BRepLib_EdgeError myError = BRepLib_EdgeDone;
  TopoDS_Vertex myVertex1;
  TopoDS_Vertex myVertex2;
};

#endif
