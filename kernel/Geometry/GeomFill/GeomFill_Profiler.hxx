#ifndef GeomFill_Profiler_HeaderFile
#define GeomFill_Profiler_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <NCollection_Sequence.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <vector>

//! Sections made compatible: the curves, in the order added, become
//! non-periodic B-splines of one degree on the first one's parameter range
//! with one knot sequence (every knot of every section at its highest
//! multiplicity), so that their poles correspond one to one.
//!
//! Not done: no section, a section without a B-spline form (an unbounded
//! line, say) or with a pole or weight that is not finite, more than
//! 1,000 sections or a common form of more than 1,000 poles.
class GeomFill_Profiler
{
public:
  GeomFill_Profiler() = default;
  virtual ~GeomFill_Profiler() = default;

  void Init();
  void AddCurve(const quorvane::handle<Geom_Curve>& theCurve);
  //! Makes the sections compatible; theTolerance is the distance below
  //! which knots of the sections are taken as one.
  virtual void Perform(double theTolerance);

  Standard_Boolean IsDone() const { return myIsDone; }

  //! The number of sections added.
  Standard_Integer NbSections() const { return mySections.Length(); }
  //! The accessors below raise StdFail_NotDone when not done, and
  //! Standard_OutOfRange for a section index outside 1..NbSections().
  Standard_Integer Degree() const;
  Standard_Boolean IsPeriodic() const { return Standard_False; }
  Standard_Integer NbPoles() const;
  Standard_Integer NbKnots() const;
  //! Whether one of the sections is rational.
  Standard_Boolean IsRational() const;
  //! Poles of section theIndex into thePoles (NbPoles() items from its lower bound).
  void Poles(Standard_Integer theIndex, TColgp_Array1OfPnt& thePoles) const;
  //! Weights of section theIndex (all 1 for a non-rational one).
  void Weights(Standard_Integer theIndex, TColStd_Array1OfReal& theWeights) const;
  void KnotsAndMults(TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults) const;
  //! The compatible form of section theIndex.
  const quorvane::handle<Geom_BSplineCurve>& Curve(Standard_Integer theIndex) const;

protected:
  void requireDone(const char* theMember) const;

  NCollection_Sequence<quorvane::handle<Geom_Curve>> mySections;
  std::vector<quorvane::handle<Geom_BSplineCurve>> myCurves;
  Standard_Boolean myIsDone = Standard_False;
};

#endif
