#ifndef ShapeFix_Edge_HeaderFile
#define ShapeFix_Edge_HeaderFile

#include <ShapeAnalysis_Edge.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeFix_Projections.hxx>
#include <Standard_Transient.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Vec2d.hxx>

//! Fixes of one edge. Each Fix... sets the status word read with Status():
//! DONEi what was done, FAILi what could not be.
class ShapeFix_Edge : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_Edge, Standard_Transient)
public:
  ShapeFix_Edge() = default;

  //! Gives theEdge a pcurve on theFace by projecting its 3D curve
  //! (ShapeConstruct_ProjectCurveOnSurface) when it has none; with
  //! theIsSeam and an existing pcurve, the second pcurve of the seam (the
  //! existing one shifted by the period along the closed direction) is
  //! added, the first kept for the FORWARD use. thePrec of 0 or less means
  //! the edge's tolerance. DONE1 added, DONE2 added beyond the precision
  //! (the tolerance raised), FAIL1 no 3D curve, FAIL2 projection failed.
  //! True when a pcurve was added.
  Standard_Boolean FixAddPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                const Standard_Boolean theIsSeam, const Standard_Real thePrec = 0.0);
  //! Adds a 3D curve built from a pcurve (ShapeBuild_Edge::BuildCurve3d)
  //! when the edge has none. DONE1 added, FAIL1 failed.
  Standard_Boolean FixAddCurve3d(const TopoDS_Edge& theEdge);
  //! Makes the edge same-parameter (as ShapeFix::SameParameter for one
  //! edge, with theTolerance the maximum it may reach; 0 or less: 1.0).
  //! DONE1 the tolerance rose, DONE2 pcurves were recomputed, FAIL1 the
  //! deviation exceeds the maximum (nothing changed).
  Standard_Boolean FixSameParameter(const TopoDS_Edge& theEdge, const Standard_Real theTolerance = 0.0);
  //! Lets FixSameParameter resample pcurves on surfaces other than planes
  //! at the 3D curve's parameters where theirs run otherwise, and
  //! FixAddPCurve give an edge on a plane the exact image of its 3D curve
  //! (off by default).
  void SetReparametrize(const Standard_Boolean theToReparametrize) { myToReparametrize = theToReparametrize; }
  //! Projections made ahead that FixAddPCurve takes when they fit its
  //! inputs exactly (none by default).
  void SetProjections(const quorvane::handle<ShapeFix_Projections>& theProjections) { myProjections = theProjections; }
  //! Moves a pcurve on theFace by whole periods when it lies outside the
  //! face's period window (DONE1).
  Standard_Boolean FixPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace);
  //! Moves the pcurve(s) of theEdge on theFace by theShift, range kept.
  static void ShiftPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Vec2d& theShift);
  //! Raises the vertices' tolerances to cover the curves' ends (DONE1).
  Standard_Boolean FixVertexTolerance(const TopoDS_Edge& theEdge);

  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;

private:
  Standard_Integer myStatus = 0;
  Standard_Boolean myToReparametrize = Standard_False;
  //! The projector of the last surface met: the edges of one wire share
  //! their face's surface, whose search grid is costly to build.
  quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> myProjector;
  quorvane::handle<Geom_Surface> myProjectorSurface;
  quorvane::handle<ShapeFix_Projections> myProjections;
  //! Keeps the (u, v) boxes of the face's edges between shift checks of
  //! one wire.
  ShapeAnalysis_Edge myShiftAnalysis;
};

#endif
