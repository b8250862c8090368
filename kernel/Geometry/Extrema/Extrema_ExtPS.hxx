#ifndef Extrema_ExtPS_HeaderFile
#define Extrema_ExtPS_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <Extrema_POnSurf.hxx>
#include <NCollection_Sequence.hxx>

#include <memory>
#include <vector>

//! Extrema of the distance between a point and a surface, over the
//! surface's bounds (the adaptor's, or those given).
//!
//! Planes, cylinders, cones, spheres and tori are solved in closed form
//! (tori: up to four extrema; a point on the axis of a surface of
//! revolution has a circle of extrema, given by one point at the lowest u).
//! Other surfaces are sampled (at most 16,384 samples, at least degree + 1
//! per span of a B-spline) and each local extremum of the samples polished
//! by at most 30 Newton steps. Solutions closer than the tolerances (in u, v)
//! are merged; at most 64 are kept, the nearest (MIN, MINMAX) or the
//! farthest (MAX) first when some must go. Every solution lies within the
//! bounds: an extremum of the distance restricted to a bound (edge or corner
//! of the domain) counts. Points at a pole or an apex report the lowest u of
//! the degenerate iso. A point or a surface giving NaN, or infinite
//! bounds on a surface that is not elementary and has no closed form along
//! that direction, make the search not done.
class Extrema_ExtPS
{
public:
  Extrema_ExtPS() = default;
  //! Searches at once over theS's bounds; theS need not outlive the object.
  Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theTolU,
                const Standard_Real theTolV, const Extrema_ExtFlag theF = Extrema_ExtFlag_MINMAX,
                const Extrema_ExtAlgo theA = Extrema_ExtAlgo_Grad);
  //! Searches at once over [theUMin, theUSup] x [theVMin, theVSup].
  Extrema_ExtPS(const gp_Pnt& theP, const Adaptor3d_Surface& theS, const Standard_Real theUMin,
                const Standard_Real theUSup, const Standard_Real theVMin, const Standard_Real theVSup,
                const Standard_Real theTolU, const Standard_Real theTolV,
                const Extrema_ExtFlag theF = Extrema_ExtFlag_MINMAX, const Extrema_ExtAlgo theA = Extrema_ExtAlgo_Grad);

  //! Prepares searches on theS over the given bounds; theS must outlive the
  //! later Perform calls, which reuse the samples made here.
  void Initialize(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUSup,
                  const Standard_Real theVMin, const Standard_Real theVSup, const Standard_Real theTolU,
                  const Standard_Real theTolV);
  //! Searches the extrema of theP on the surface given to Initialize (not
  //! done without one).
  void Perform(const gp_Pnt& theP);

  //! The nearest solution of theP only, as the first solution of Perform
  //! with Extrema_ExtFlag_MIN: local minima of the samples that cannot come
  //! nearer than the best one are not polished, and a solution within
  //! theEnough of theP ends the search. Read as after Perform (NbExt() is 0
  //! or 1).
  void PerformNearest(const gp_Pnt& theP, const Standard_Real theEnough = 0.0);
  //! Newton steps (at most 30) on the square distance from (theU, theV) on
  //! the surface given to Initialize: bounded directions stay within their
  //! bounds, periodic directions over a whole period run on across the seam
  //! (the answer is not brought back into the period). At a singular point
  //! (pole, apex) the free parameter keeps its start value. True when the
  //! steps converge; theU, theV are then the minimum reached, false leaves
  //! them at the best point met.
  Standard_Boolean LocalMinimum(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const;

  void SetFlag(const Extrema_ExtFlag theF) { myFlag = theF; }
  void SetAlgo(const Extrema_ExtAlgo theA) { myAlgo = theA; }

  Standard_Boolean IsDone() const { return myDone; }
  //! The number of solutions; StdFail_NotDone "Extrema_ExtPS::NbExt() - not done".
  Standard_Integer NbExt() const;
  //! Square distance of solution theN (1..NbExt()); StdFail_NotDone when not
  //! done, Standard_OutOfRange "Extrema_ExtPS::SquareDistance() - index out of range".
  Standard_Real SquareDistance(const Standard_Integer theN) const;
  //! Solution theN with its parameters; the same errors as SquareDistance
  //! ("Extrema_ExtPS::Point() - ...").
  const Extrema_POnSurf& Point(const Standard_Integer theN) const;

private:
  struct Grid;
  struct Solution;
  struct Search;
  struct GridSearch;
  void search(const gp_Pnt& theP, const Standard_Boolean theNearest, const Standard_Real theEnough);

private:
  const Adaptor3d_Surface* mySurface = nullptr;
  //! The periods of the directions searched over a whole period (0 otherwise): they have no bounds.
  Standard_Real myPeriodU = 0.0;
  Standard_Real myPeriodV = 0.0;
  //! Samples of surfaces without a closed form (null for the others, or when they cannot be searched).
  std::shared_ptr<const Grid> myGrid;
  Standard_Real myUMin = 0.0;
  Standard_Real myUSup = 0.0;
  Standard_Real myVMin = 0.0;
  Standard_Real myVSup = 0.0;
  Standard_Real myTolU = 0.0;
  Standard_Real myTolV = 0.0;
  Extrema_ExtFlag myFlag = Extrema_ExtFlag_MINMAX;
  Extrema_ExtAlgo myAlgo = Extrema_ExtAlgo_Grad;
  Standard_Boolean myDone = Standard_False;
  NCollection_Sequence<Extrema_POnSurf> myPoints;
  NCollection_Sequence<Standard_Real> mySqDist;
  //! Per search: the square distances to the nodes read, valid where the stamp is the search's.
  std::vector<Standard_Real> myNodeDist;
  std::vector<unsigned> myStamp;
  unsigned mySearch = 0;
};

#endif
