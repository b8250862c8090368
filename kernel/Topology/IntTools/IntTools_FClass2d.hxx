#ifndef IntTools_FClass2d_HeaderFile
#define IntTools_FClass2d_HeaderFile

#include <TopAbs_State.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt2d.hxx>

#include <memory>

//! Classifies points of a face's parameter space against the face, many
//! points at a time: the face's wires are turned once into closed polygons
//! in (u, v) from their edges' curves on the face (each curve sampled within
//! a fraction of the tolerance, at least its breaks and ends), indexed so
//! that a point costs about a crossing test against the few segments near
//! it. The face's material lies left of each oriented edge, so the answer
//! is IN where the oriented wires wind once around the point (a face whose
//! one wire runs clockwise is the surface but the hole), OUT where they wind
//! 0 times, ON within the tolerance of a wire. A face without wires is the
//! surface's whole domain. Edges without a curve on the face are projected
//! onto planes; on other surfaces a face with such edges answers UNKNOWN.
class IntTools_FClass2d
{
public:
  IntTools_FClass2d() = default;
  //! theTol is a 3D distance, turned into (u, v) by the surface's resolutions.
  IntTools_FClass2d(const TopoDS_Face& theF, const Standard_Real theTol);

  void Init(const TopoDS_Face& theF, const Standard_Real theTol);
  //! Init with the tolerance given in (u, v), the same in both directions.
  void InitUV(const TopoDS_Face& theF, const Standard_Real theTolUV);

  //! The state of thePuv. With theRecadreOnPeriodic, a periodic direction's
  //! parameter is also tried shifted by whole periods into the span of the
  //! wires (so a point given one period away classifies as its twin).
  //! UNKNOWN before Init, for a null face or a NaN point.
  TopAbs_State Perform(const gp_Pnt2d& thePuv, const Standard_Boolean theRecadreOnPeriodic = Standard_True) const;
  //! The state of a point at infinity: OUT for a face with a bounded outer
  //! wire, IN for a face whose wires are all holes.
  TopAbs_State PerformInfinitePoint() const;

private:
  struct Polygons;

  void build(const TopoDS_Face& theF, const Standard_Real theTolU, const Standard_Real theTolV);
  TopAbs_State classify(const gp_Pnt2d& thePuv, const Standard_Boolean theShifted) const;

  TopoDS_Face myFace;
  Standard_Real myTol = 0.0;
  std::shared_ptr<const Polygons> myPolygons; //!< shared by copies: built once, never changed
};

#endif
