#ifndef Extrema_ExtPC_HeaderFile
#define Extrema_ExtPC_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Extrema_POnCurv.hxx>
#include <NCollection_Sequence.hxx>

#include <memory>
#include <vector>

//! Orthogonal projections of a point on a curve over the adaptor's range
//! (or the range given), and the ends of a bounded range (and the corners
//! of a curve that is only C0) where the distance is smallest there.
//!
//! Lines and conics are solved in closed form (a point on the axis of a
//! circle has a circle of extrema, given by one point at the first
//! parameter). Other curves are sampled span by span (at least degree + 1
//! samples per span, at most 4,096) and every change of sign of the
//! derivative of the square distance is polished by at most 30 Newton steps
//! kept inside its bracket. Solutions closer than the tolerance in parameter are merged and
//! sorted by increasing distance (equal distances by parameter). A periodic
//! curve over a whole period has no ends: parameters lie in [first, first +
//! period). A NaN point, a curve giving NaN, or an unbounded range of a curve
//! that is not a line or a conic make the search not done.
class Extrema_ExtPC
{
public:
  Extrema_ExtPC();
  //! Searches at once over theC's range; theC need not outlive the object.
  Extrema_ExtPC(const gp_Pnt& theP, const Adaptor3d_Curve& theC, const Standard_Real theTol = 1.0e-9);
  //! Searches at once over [theUMin, theUSup].
  Extrema_ExtPC(const gp_Pnt& theP, const Adaptor3d_Curve& theC, const Standard_Real theUMin,
                const Standard_Real theUSup, const Standard_Real theTol = 1.0e-9);
  //! Copies keep the curve given to Initialize and the samples made so far.
  Extrema_ExtPC(const Extrema_ExtPC& theOther);
  Extrema_ExtPC& operator=(const Extrema_ExtPC& theOther);
  ~Extrema_ExtPC();

  //! Prepares searches on theC over [theUMin, theUSup]; theC must outlive the
  //! later Perform calls, which reuse the samples made here and by them.
  void Initialize(const Adaptor3d_Curve& theC, const Standard_Real theUMin, const Standard_Real theUSup,
                  const Standard_Real theTol = 1.0e-9);
  //! Searches the extrema of theP on the curve given to Initialize (not done without one).
  void Perform(const gp_Pnt& theP);
  //! The nearest solution only (the first of Perform): spans of the curve
  //! that cannot come nearer than the best point found (by the box of a
  //! spline's poles, or of the samples) are not read. NbExt() is then 0 or 1.
  void PerformNearest(const gp_Pnt& theP);

  Standard_Boolean IsDone() const { return myDone; }
  //! The number of solutions; StdFail_NotDone "Extrema_ExtPC::NbExt() - not done".
  Standard_Integer NbExt() const;
  //! Square distance of solution theN (1..NbExt()); StdFail_NotDone when not
  //! done, Standard_OutOfRange "Extrema_ExtPC::SquareDistance() - index out of range".
  Standard_Real SquareDistance(const Standard_Integer theN) const;
  //! True when solution theN is a local minimum of the distance (same errors, "...::IsMin() - ...").
  Standard_Boolean IsMin(const Standard_Integer theN) const;
  //! Solution theN with its parameter (same errors, "...::Point() - ...").
  const Extrema_POnCurv& Point(const Standard_Integer theN) const;

private:
  struct Spans;
  struct SpanSearch;
  void run(const gp_Pnt& theP, const Standard_Boolean theNearest);
  void search(const gp_Pnt& theP, const Standard_Boolean theNearest);

private:
  const Adaptor3d_Curve* myCurve = nullptr;
  Standard_Real myUMin = 0.0;
  Standard_Real myUSup = 0.0;
  Standard_Real myTol = 1.0e-9;
  Standard_Boolean myDone = Standard_False;
  //! The spans of a curve without a closed form, sampled when first read.
  std::unique_ptr<Spans> mySpans;
  NCollection_Sequence<Extrema_POnCurv> myPoints;
  NCollection_Sequence<Standard_Real> mySqDist;
  NCollection_Sequence<Standard_Boolean> myIsMin;
};

#endif
