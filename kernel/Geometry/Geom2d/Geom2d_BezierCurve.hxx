#ifndef Geom2d_BezierCurve_HeaderFile
#define Geom2d_BezierCurve_HeaderFile

#include <Geom2d_BoundedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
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
class Geom2d_BezierCurve : public Geom2d_BoundedCurve
{
public:
  //! Standard_ConstructionError "Geom2d_BezierCurve: <fault>" for fewer than 2
  //! or more than MaxDegree() + 1 poles, a non-finite pole, or (rational form)
  //! a weight count other than the pole count or a weight that is not finite
  //! and positive. Weights all equal make the curve non-rational.
  explicit Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles);
  Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights);

  //! Raises the degree to theDegree (the shape is kept); a lower degree changes nothing.
  void Increase(const Standard_Integer theDegree);
  void InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  void InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  void InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  void InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  //! Standard_ConstructionError when only two poles are left.
  void RemovePole(const Standard_Integer theIndex);
  //! Reparametrises the part [theU1, theU2] onto [0, 1].
  void Segment(const Standard_Real theU1, const Standard_Real theU2);
  void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  void SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight);
  void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  Standard_Integer Degree() const;
  Standard_Integer NbPoles() const;
  const gp_Pnt2d& Pole(const Standard_Integer theIndex) const;
  void Poles(TColgp_Array1OfPnt2d& thePoles) const;
  const TColgp_Array1OfPnt2d& Poles() const;
  //! 1 for every pole of a non-rational curve.
  Standard_Real Weight(const Standard_Integer theIndex) const;
  void Weights(TColStd_Array1OfReal& theWeights) const;
  //! Null for a non-rational curve.
  const TColStd_Array1OfReal* Weights() const;
  Standard_Boolean IsRational() const;
  //! A parameter tolerance theUTolerance such that points closer in
  //! parameter are closer than theToleranceUV in the plane.
  void Resolution(const Standard_Real theToleranceUV, Standard_Real& theUTolerance) const;
  //! 25.
  static Standard_Integer MaxDegree();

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
  explicit Geom2d_BezierCurve(const BSplCLib_Spline::Data& theData);
  //! Takes theData (one span over [0, 1]) as the state and rebuilds what is derived from it.
  void init(BSplCLib_Spline::Data theData);
  //! The homogeneous poles with a new pole before index theIndex (0-based).
  void insertPole(const Standard_Integer theIndex, const double* theP, const Standard_Real theWeight);

private:
  std::shared_ptr<const BSplCLib_Spline::Data> myData;
  std::shared_ptr<const BSplCLib_Spline::CurveEval> myEval;
  quorvane::handle<TColgp_HArray1OfPnt2d> myPoles;
  quorvane::handle<TColStd_HArray1OfReal> myWeights; //!< null when not rational

  QRV_DEFINE_RTTI(Geom2d_BezierCurve, Geom2d_BoundedCurve)
};

#endif
