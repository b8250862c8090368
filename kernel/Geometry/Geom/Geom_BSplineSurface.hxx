#ifndef Geom_BSplineSurface_HeaderFile
#define Geom_BSplineSurface_HeaderFile

#include <Geom_BoundedSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <memory>

namespace BSplCLib_Spline
{
  struct Data;
  struct SurfaceEval;
}

//! A B-spline surface, rational or not, periodic or not in each direction, of
//! degrees 1 to MaxDegree(): pole (i, j) is row i (along u) and column j (along
//! v). Each direction follows the rules of Geom_BSplineCurve (range, periodic
//! form with one period of knots). UIso and VIso are B-spline curves.
class Geom_BSplineSurface : public Geom_BoundedSurface
{
public:
  //! Checks both directions as Geom_BSplineCurve does, before allocating, and
  //! raises Standard_ConstructionError "Geom_BSplineSurface: <fault>"; the
  //! pole array must have as many rows as u poles and columns as v poles,
  //! the weights the poles' shape.
  Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                      const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger& theUMults,
                      const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                      const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic = Standard_False,
                      const Standard_Boolean theVPeriodic = Standard_False);
  Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights,
                      const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                      const TColStd_Array1OfInteger& theUMults, const TColStd_Array1OfInteger& theVMults,
                      const Standard_Integer theUDegree, const Standard_Integer theVDegree,
                      const Standard_Boolean theUPeriodic = Standard_False,
                      const Standard_Boolean theVPeriodic = Standard_False);

  //! Exchanges the u and v directions: poles and weights transposed, knots,
  //! multiplicities, degrees and periodicity swapped; S'(u, v) = S(v, u).
  void ExchangeUV();
  //! Raises the degrees (shape kept; Standard_ConstructionError above MaxDegree()).
  void IncreaseDegree(const Standard_Integer theUDegree, const Standard_Integer theVDegree);
  //! U direction: the knot operations of Geom_BSplineCurve, the shape kept.
  void IncreaseUMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  void IncreaseUMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theM);
  void InsertUKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                    const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_True);
  Standard_Boolean RemoveUKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                               const Standard_Real theTolerance);
  void SetUKnot(const Standard_Integer theIndex, const Standard_Real theK);
  void SetUKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM);
  void SetUKnots(const TColStd_Array1OfReal& theK);
  //! As Geom_BSplineCurve::SetPeriodic: unchanged when the u ends do not meet.
  void SetUPeriodic();
  void SetUNotPeriodic();
  void SetUOrigin(const Standard_Integer theIndex);
  Standard_Boolean IsURational() const;
  Standard_Integer UDegree() const;
  Standard_Integer NbUKnots() const;
  Standard_Integer NbUPoles() const;
  Standard_Real UKnot(const Standard_Integer theIndex) const;
  void UKnots(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& UKnots() const;
  void UKnotSequence(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& UKnotSequence() const;
  Standard_Integer UMultiplicity(const Standard_Integer theIndex) const;
  void UMultiplicities(TColStd_Array1OfInteger& theM) const;
  const TColStd_Array1OfInteger& UMultiplicities() const;
  Standard_Integer FirstUKnotIndex() const;
  Standard_Integer LastUKnotIndex() const;
  void LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance, Standard_Integer& theI1,
               Standard_Integer& theI2, const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  //! V direction: the knot operations of Geom_BSplineCurve, the shape kept.
  void IncreaseVMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM);
  void IncreaseVMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theM);
  void InsertVKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                    const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_True);
  Standard_Boolean RemoveVKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                               const Standard_Real theTolerance);
  void SetVKnot(const Standard_Integer theIndex, const Standard_Real theK);
  void SetVKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM);
  void SetVKnots(const TColStd_Array1OfReal& theK);
  //! As Geom_BSplineCurve::SetPeriodic: unchanged when the v ends do not meet.
  void SetVPeriodic();
  void SetVNotPeriodic();
  void SetVOrigin(const Standard_Integer theIndex);
  Standard_Boolean IsVRational() const;
  Standard_Integer VDegree() const;
  Standard_Integer NbVKnots() const;
  Standard_Integer NbVPoles() const;
  Standard_Real VKnot(const Standard_Integer theIndex) const;
  void VKnots(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& VKnots() const;
  void VKnotSequence(TColStd_Array1OfReal& theK) const;
  const TColStd_Array1OfReal& VKnotSequence() const;
  Standard_Integer VMultiplicity(const Standard_Integer theIndex) const;
  void VMultiplicities(TColStd_Array1OfInteger& theM) const;
  const TColStd_Array1OfInteger& VMultiplicities() const;
  Standard_Integer FirstVKnotIndex() const;
  Standard_Integer LastVKnotIndex() const;
  void LocateV(const Standard_Real theV, const Standard_Real theParametricTolerance, Standard_Integer& theI1,
               Standard_Integer& theI2, const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  //! Keeps [theU1, theU2] x [theV1, theV2] as a clamped, non-periodic
  //! surface, with the rules of Geom_BSplineCurve::Segment per direction.
  void Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
               const Standard_Real theV2, const Standard_Real theUTolerance = Precision::PConfusion(),
               const Standard_Real theVTolerance = Precision::PConfusion());
  //! As Segment, leaving alone a direction already within the range.
  void CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                       const Standard_Real theV2, const Standard_Real theUTolerance = Precision::PConfusion(),
                       const Standard_Real theVTolerance = Precision::PConfusion());
  void PeriodicNormalization(Standard_Real& theU, Standard_Real& theV) const;

  void SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP);
  void SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP,
               const Standard_Real theWeight);
  void SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const Standard_Real theWeight);
  const gp_Pnt& Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  void Poles(TColgp_Array2OfPnt& theP) const;
  const TColgp_Array2OfPnt& Poles() const;
  //! 1 for every pole of a non-rational surface.
  Standard_Real Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  void Weights(TColStd_Array2OfReal& theW) const;
  //! Null for a non-rational surface.
  const TColStd_Array2OfReal* Weights() const;
  void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance, Standard_Real& theVTolerance) const;
  //! 25.
  static Standard_Integer MaxDegree();

  void UReverse() override;
  void VReverse() override;
  Standard_Real UReversedParameter(const Standard_Real theU) const override;
  Standard_Real VReversedParameter(const Standard_Real theV) const override;
  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
  Standard_Boolean IsUClosed() const override;
  Standard_Boolean IsVClosed() const override;
  Standard_Boolean IsUPeriodic() const override;
  Standard_Boolean IsVPeriodic() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCNu(const Standard_Integer theN) const override;
  Standard_Boolean IsCNv(const Standard_Integer theN) const override;
  quorvane::handle<Geom_Curve> UIso(const Standard_Real theU) const override;
  quorvane::handle<Geom_Curve> VIso(const Standard_Real theV) const override;
  void D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
          gp_Vec& theD1V) const override;
  //! D1 at the theNb parameters theU on the row at theV, into theP, theD1U
  //! and theD1V (theNb each): the very values of D1 at each point, sooner,
  //! as the row's basis along v and the sums along v serve every point.
  void D1AlongU(const Standard_Real* theU, const Standard_Integer theNb, const Standard_Real theV, gp_Pnt* theP,
                gp_Vec* theD1U, gp_Vec* theD1V) const;
  void D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
  void D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
          gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
          gp_Vec& theD3UVV) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
            const Standard_Integer theNv) const override;
  void Transform(const gp_Trsf& theT) override;
  quorvane::handle<Geom_Geometry> Copy() const override;

private:
  Geom_BSplineSurface(const BSplCLib_Spline::Data& theAlongU, const BSplCLib_Spline::Data& theV);
  //! Takes the surface seen along u (a pole is a whole row) and the knots
  //! of v as the state and rebuilds what is derived from them.
  void init(BSplCLib_Spline::Data theAlongU, BSplCLib_Spline::Data theV);
  //! The surface seen along u, or along v (a pole is a whole column).
  BSplCLib_Spline::Data along(const bool theU) const;
  //! The knots (no poles) of one direction.
  BSplCLib_Spline::Data knotsOf(const bool theU) const;
  //! Applies theOp to the surface seen along one direction and keeps the result.
  template <class Op>
  void modify(const bool theU, Op theOp);
  void setAlong(const bool theU, BSplCLib_Spline::Data theData);

private:
  Standard_Boolean myURational = Standard_False;
  Standard_Boolean myVRational = Standard_False;
  Standard_Boolean myUPeriodic = Standard_False;
  Standard_Boolean myVPeriodic = Standard_False;
  Standard_Integer myUDegree = 0;
  Standard_Integer myVDegree = 0;
  quorvane::handle<TColgp_HArray2OfPnt> myPoles;
  quorvane::handle<TColStd_HArray2OfReal> myWeights; //!< null when not rational
  quorvane::handle<TColStd_HArray1OfReal> myUKnots;
  quorvane::handle<TColStd_HArray1OfReal> myVKnots;
  quorvane::handle<TColStd_HArray1OfInteger> myUMults;
  quorvane::handle<TColStd_HArray1OfInteger> myVMults;
  quorvane::handle<TColStd_HArray1OfReal> myUFlatKnots;
  quorvane::handle<TColStd_HArray1OfReal> myVFlatKnots;
  Standard_Integer myUGap = 0;
  Standard_Integer myVGap = 0;
  std::shared_ptr<const BSplCLib_Spline::Data> myAlongU; //!< homogeneous poles, a row a pole
  std::shared_ptr<const BSplCLib_Spline::Data> myV;      //!< knots of v, no poles
  std::shared_ptr<const BSplCLib_Spline::SurfaceEval> myEval;

  QRV_DEFINE_RTTI(Geom_BSplineSurface, Geom_BoundedSurface)
};

#endif
