#ifndef Extrema_ExtPS_HeaderFile
#define Extrema_ExtPS_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <Extrema_ExtAlgo.hxx>
#include <Extrema_ExtFlag.hxx>
#include <Extrema_POnSurf.hxx>
#include <NCollection_Sequence.hxx>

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
  const Adaptor3d_Surface* mySurface = nullptr;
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
};

#endif
