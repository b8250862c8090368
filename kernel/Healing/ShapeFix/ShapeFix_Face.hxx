#ifndef ShapeFix_Face_HeaderFile
#define ShapeFix_Face_HeaderFile

#include <functional>
#include <vector>

#include <ShapeBuild_ReShape.hxx>
#include <Geom_Surface.hxx>
#include <ShapeExtend_Status.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

//! Fixes of one face: its wires' orientation, missing seams and wires.
class ShapeFix_Face : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeFix_Face, Standard_Transient)
public:
  ShapeFix_Face() = default;
  explicit ShapeFix_Face(const TopoDS_Face& theFace) { Init(theFace); }

  void Init(const TopoDS_Face& theFace);
  void SetPrecision(const Standard_Real thePrec);
  //! The most a tolerance may rise to in the wire fixes (1.0 by default;
  //! not positive or not finite: kept).
  void SetMaxTolerance(const Standard_Real theMaxTol);
  void SetContext(const quorvane::handle<ShapeBuild_ReShape>& theContext) { myContext = theContext; }
  //! When set, two wires round the period with no vertex at the same u
  //! (closed edges that start apart, as XT's vertexless circles get them)
  //! are joined by a seam from the lower wire's start to the upper one's,
  //! slanted in (u, v); otherwise FixMissingSeam fails on them. Off by
  //! default.
  void SetSeamBetweenStarts(const Standard_Boolean theToJoin) { myToJoinStarts = theToJoin; }
  //! Handed to the wire fixes: see ShapeFix_Edge::SetReparametrize.
  void SetReparametrize(const Standard_Boolean theToReparametrize) { myToReparametrize = theToReparametrize; }

  //! Orients the wires in the surface's parameter plane: the outer one (the
  //! wire of the largest area) counter-clockwise, so about the normal of
  //! the FORWARD face, holes clockwise; a face with one wire keeps it as
  //! the outer one. A wire that does not close in (u, v) (round a period)
  //! or has an edge without a curve is left as it is; on planes an edge
  //! without a pcurve is followed by its 3D curve. DONE1 when a wire was
  //! reversed (the fixed face is Face(), a new TShape recorded in the
  //! context), FAIL1 for a face without surface.
  Standard_Boolean FixOrientation();
  //! Adds the seam of a face on a surface periodic in u whose wires go
  //! round the period without one (DONE1): two such wires are joined by it;
  //! a single one is closed up to the surface's pole on the face's side (a
  //! cone's apex, a sphere's pole) by the seam and a degenerated edge there.
  //! On a surface periodic in v only (a blend along a closed spine), two
  //! wires round the v period are joined by a seam along the iso-line of v
  //! through a vertex of each; one such wire, or more than two, FAIL1.
  //! FAIL1 when there is no pole on that side or more than two such wires,
  //! or (see SetSeamBetweenStarts) when two wires pass no common u.
  Standard_Boolean FixMissingSeam();
  //! Every fix of the face in order: wires (ShapeFix_Wire; gaps closed up
  //! to the maximum tolerance, a wire of several closed loops split into
  //! one wire per loop), missing seam, orientation.
  Standard_Boolean Perform();

  //! The face as fixed (the given one when nothing changed).
  TopoDS_Face Face() const { return myFace; }
  Standard_Boolean Status(const ShapeExtend_Status theStatus) const;

private:
  //! Replaces the face by a copy holding theChildren (as they sit in it).
  void replaceFace(const std::vector<TopoDS_Shape>& theChildren);
  //! Joins theLower and theUpper, two wires round a period, by the seam
  //! theMakeSeam makes (going from theLower's end to theUpper's start)
  //! into the face's first wire: DONE1, or FAIL1 on a kernel failure.
  Standard_Boolean joinBySeam(std::vector<TopoDS_Shape>& theKept, const quorvane::handle<ShapeExtend_WireData>& theLower,
                              const quorvane::handle<ShapeExtend_WireData>& theUpper, const TopLoc_Location& theInverse,
                              const std::function<TopoDS_Edge()>& theMakeSeam);
  //! FixMissingSeam on theSurface, periodic in v only.
  Standard_Boolean joinRoundVPeriod(const quorvane::handle<Geom_Surface>& theSurface);
  //! FixMissingSeam for the single wire theRound (its u run theDeltaU, its
  //! mean v theV) with theKept the other children of the face.
  Standard_Boolean closeAtPole(std::vector<TopoDS_Shape>& theKept,
                               const quorvane::handle<ShapeExtend_WireData>& theRound, const Standard_Real theDeltaU,
                               const Standard_Real theV);

  TopoDS_Face myFace;
  quorvane::handle<ShapeBuild_ReShape> myContext;
  Standard_Real myPrecision = 1.0e-7;
  Standard_Real myMaxTol = 1.0;
  Standard_Integer myStatus = 0;
  Standard_Boolean myToJoinStarts = Standard_False;
  Standard_Boolean myToReparametrize = Standard_False;
};

#endif
