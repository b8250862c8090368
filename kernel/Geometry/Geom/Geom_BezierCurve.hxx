#ifndef Geom_BezierCurve_HeaderFile
#define Geom_BezierCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <memory>

namespace BSplCLib_Spline
{
  struct Data;
  struct CurveEval;
}

//! A Bezier curve, rational or not, over [0, 1]:
//! P(u) = sum(w_i B_i(u) P_i) / sum(w_i B_i(u)), B_i the Bernstein
//! polynomials of degree NbPoles - 1 (at most MaxDegree()).
class Geom_BezierCurve : public Geom_BoundedCurve
{
public:
  //! Standard_ConstructionError "Geom_BezierCurve: <fault>" for fewer than 2
  //! or more than MaxDegree() + 1 poles, a non-finite pole, or (rational form)
  //! a weight count other than the pole count or a weight that is not finite
  //! and positive. Weights all equal make the curve non-rational.
  explicit Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles);
  Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights);

  //! Raises the degree to theDegree (the shape is kept); a lower degree changes nothing.
  void Increase(const Standard_Integer theDegree);
  void InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt& theP);
  void InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theWeight);
  void InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt& theP);
  void InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theWeight);
  //! Standard_ConstructionError when only two poles are left.
  void RemovePole(const Standard_Integer theIndex);
  //! Reparametrises the part [theU1, theU2] onto [0, 1].
  void Segment(const Standard_Real theU1, const Standard_Real theU2);
  void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP);
  void SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theWeight);
  void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  Standard_Integer Degree() const;
  Standard_Integer NbPoles() const;
  const gp_Pnt& Pole(const Standard_Integer theIndex) const;
  void Poles(TColgp_Array1OfPnt& thePoles) const;
  const TColgp_Array1OfPnt& Poles() const;
  //! 1 for every pole of a non-rational curve.
  Standard_Real Weight(const Standard_Integer theIndex) const;
  void Weights(TColStd_Array1OfReal& theWeights) const;
  //! Null for a non-rational curve.
  const TColStd_Array1OfReal* Weights() const;
  Standard_Boolean IsRational() const;
  //! A parameter tolerance theUTolerance such that points closer in
  //! parameter are closer than theTolerance3D in space.
  void Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const;
  //! 25.
  static Standard_Integer MaxDegree();

  gp_Pnt StartPoint() const override;
  gp_Pnt EndPoint() const override;
  void Reverse() override;
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override;
  void Transform(const gp_Trsf& theT) override;
  quorvane::handle<Geom_Geometry> Copy() const override;

private:
  explicit Geom_BezierCurve(const BSplCLib_Spline::Data& theData);
  //! Takes theData (one span over [0, 1]) as the state and rebuilds what is derived from it.
  void init(BSplCLib_Spline::Data theData);
  //! The homogeneous poles with a new pole before index theIndex (0-based).
  void insertPole(const Standard_Integer theIndex, const double* theP, const Standard_Real theWeight);

private:
  std::shared_ptr<const BSplCLib_Spline::Data> myData;
  std::shared_ptr<const BSplCLib_Spline::CurveEval> myEval;
  quorvane::handle<TColgp_HArray1OfPnt> myPoles;
  quorvane::handle<TColStd_HArray1OfReal> myWeights; //!< null when not rational

  QRV_DEFINE_RTTI(Geom_BezierCurve, Geom_BoundedCurve)
};

#endif
