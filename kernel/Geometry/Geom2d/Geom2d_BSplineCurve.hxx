#ifndef Geom2d_BSplineCurve_HeaderFile
#define Geom2d_BSplineCurve_HeaderFile

#include <Geom2d_BoundedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include <memory>

namespace BSplCLib_Spline
{
  struct Data;
  struct CurveEval;
}

//! A B-spline curve, rational or not, periodic or not, of degree 1 to
//! MaxDegree(): P(u) = sum(w_i N_i(u) P_i) / sum(w_i N_i(u)), N_i the B-spline
//! basis functions of the flat knot sequence. The range is
//! [Knot(FirstUKnotIndex()), Knot(LastUKnotIndex())]. A periodic curve keeps
//! one period of knots, equal end multiplicities and sum(mults) - last mult
//! poles; it repeats with period last knot - first knot.
class Geom2d_BSplineCurve : public Geom2d_BoundedCurve
{
public:
  //! Checks the data before allocating and raises Standard_ConstructionError
  //! "Geom2d_BSplineCurve: <fault>" for a degree outside 1..MaxDegree(), fewer
  //! than 2 knots, knots not finite or not strictly increasing,
  //! multiplicities outside 1..degree inside or 1..degree + 1 at the ends
  //! (equal ends when periodic), a pole count other than sum(mults) -
  //! degree - 1 (periodic: sum(mults) - last mult), a non-finite pole, and
  //! (rational form) weights whose count differs from the poles' or that are
  //! not finite and positive. With theCheckRational, equal weights make the
  //! curve non-rational.
  Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theKnots,
                      const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                      const Standard_Boolean thePeriodic = Standard_False);
  Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic = Standard_False,
                      const Standard_Boolean theCheckRational = Standard_True);

  //! Raises the degree to theDegree (shape kept; Standard_ConstructionError
  //! above MaxDegree()); a lower degree changes nothing.
  void IncreaseDegree(const Standard_Integer theDegree);
  //! Raises the multiplicity of knot theIndex (of knots theI1..theI2) to theM
  //! (at most the degree); lower multiplicities are kept. Shape kept.
  void IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  void IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theM);
  //! Adds theStep to the multiplicities of knots theI1..theI2, up to the degree.
  void IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                             const Standard_Integer theStep);
  //! Inserts theU with multiplicity theM (a knot within theParametricTolerance
  //! of an existing one raises that one: to theM, or by theM with theAdd).
  //! Shape kept. Standard_ConstructionError outside the range of a
  //! non-periodic curve.
  void InsertKnot(const Standard_Real theU, const Standard_Integer theM = 1,
                  const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_True);
  void InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                   const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_False);
  //! Lowers the multiplicity of knot theIndex to theM (0 removes the knot)
  //! when the curve stays within theTolerance of itself; false (curve
  //! unchanged) otherwise.
  Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                              const Standard_Real theTolerance);
  //! Keeps the part [theU1, theU2] as a clamped, non-periodic curve (also
  //! when the curve was periodic). On a periodic curve the range may wrap;
  //! theU2 - theU1 of one period (within theTolerance) keeps the whole
  //! period, never an empty piece. Standard_DomainError when theU2 - theU1
  //! is not above theTolerance; a non-periodic range is clipped to the curve's.
  void Segment(const Standard_Real theU1, const Standard_Real theU2,
               const Standard_Real theTolerance = Precision::PConfusion());
  //! As Segment, but does nothing when [theU1, theU2] already covers the
  //! curve's range within theTolerance.
  void CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2,
                       const Standard_Real theTolerance = Precision::PConfusion());
  //! Changes one knot; Standard_ConstructionError when the knots would no
  //! longer increase strictly.
  void SetKnot(const Standard_Integer theIndex, const Standard_Real theK);
  void SetKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM);
  //! Replaces all knot values (same count); Standard_ConstructionError when
  //! they do not increase strictly.
  void SetKnots(const TColStd_Array1OfReal& theK);
  //! Makes the curve periodic when its ends meet (first and last poles
  //! within 1e-7 and end multiplicities allowing it): one period of knots is
  //! kept, end multiplicities made equal, the repeated poles dropped. A curve
  //! whose ends do not meet stays unchanged; nothing is raised.
  void SetPeriodic();
  //! A clamped non-periodic curve over the same range, same shape.
  void SetNotPeriodic();
  //! Periodic curves: knot theIndex becomes the first knot (shape kept).
  void SetOrigin(const Standard_Integer theIndex);
  //! Periodic curves: theU (inserted as a knot if needed, within theTol)
  //! becomes the start of the period.
  void SetOrigin(const Standard_Real theU, const Standard_Real theTol);
  //! Brings theU into the first period of a periodic curve.
  void PeriodicNormalization(Standard_Real& theU) const;

  Standard_Boolean IsRational() const;
  Standard_Integer Degree() const;
  //! 25.
  static Standard_Integer MaxDegree();
  Standard_Integer NbKnots() const;
  Standard_Integer NbPoles() const;
  Standard_Real Knot(const Standard_Integer theIndex) const;
  void Knots(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& Knots() const;
  //! The knots repeated by their multiplicities (sum of multiplicities values).
  void KnotSequence(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& KnotSequence() const;
  Standard_Integer Multiplicity(const Standard_Integer theIndex) const;
  void Multiplicities(TColStd_Array1OfInteger& theM) const;
  const TColStd_Array1OfInteger& Multiplicities() const;
  //! Index of the knot where the range starts (ends): 1 (NbKnots) unless
  //! the curve is periodic or unclamped.
  Standard_Integer FirstUKnotIndex() const;
  Standard_Integer LastUKnotIndex() const;
  //! The knot interval [theI1, theI2] holding theU (theI1 = theI2 on a knot
  //! within theParametricTolerance; 0 or NbKnots + 1 outside the knots).
  void LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance, Standard_Integer& theI1,
               Standard_Integer& theI2, const Standard_Boolean theWithKnotRepetition = Standard_False) const;
  void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  //! Standard_ConstructionError when theWeight is not finite and positive.
  void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);
  const gp_Pnt2d& Pole(const Standard_Integer theIndex) const;
  void Poles(TColgp_Array1OfPnt2d& theP) const;
  const TColgp_Array1OfPnt2d& Poles() const;
  //! 1 for every pole of a non-rational curve.
  Standard_Real Weight(const Standard_Integer theIndex) const;
  void Weights(TColStd_Array1OfReal& theW) const;
  //! Null for a non-rational curve.
  const TColStd_Array1OfReal* Weights() const;
  //! A parameter tolerance theUTolerance such that points closer in
  //! parameter are closer than theToleranceUV in the plane.
  void Resolution(const Standard_Real theToleranceUV, Standard_Real& theUTolerance) const;

  gp_Pnt2d StartPoint() const override;
  gp_Pnt2d EndPoint() const override;
  void Reverse() override;
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;
  void D0(const Standard_Real theU, gp_Pnt2d& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override;
  gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const override;
  void Transform(const gp_Trsf2d& theT) override;
  quorvane::handle<Geom2d_Geometry> Copy() const override;

private:
  explicit Geom2d_BSplineCurve(const BSplCLib_Spline::Data& theData);
  //! Takes theData as the curve's state and rebuilds what is derived from it.
  void init(BSplCLib_Spline::Data theData);
  BSplCLib_Spline::Data data() const;

private:
  Standard_Boolean myRational = Standard_False;
  Standard_Boolean myPeriodic = Standard_False;
  Standard_Integer myDegree = 0;
  GeomAbs_Shape mySmooth = GeomAbs_C0;
  quorvane::handle<TColgp_HArray1OfPnt2d> myPoles;
  quorvane::handle<TColStd_HArray1OfReal> myWeights; //!< null when not rational
  quorvane::handle<TColStd_HArray1OfReal> myKnots;
  quorvane::handle<TColStd_HArray1OfInteger> myMults;
  quorvane::handle<TColStd_HArray1OfReal> myFlatKnots;
  Standard_Integer myGap = 0; //!< degree minus the highest multiplicity where the curve may break
  std::shared_ptr<const BSplCLib_Spline::Data> myData; //!< homogeneous poles, shared by the arrays above
  std::shared_ptr<const BSplCLib_Spline::CurveEval> myEval;

  QRV_DEFINE_RTTI(Geom2d_BSplineCurve, Geom2d_BoundedCurve)
};

#endif
