#ifndef Geom_BezierSurface_HeaderFile
#define Geom_BezierSurface_HeaderFile

#include <Geom_BoundedSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <memory>

namespace BSplCLib_Spline
{
  struct Data;
  struct SurfaceEval;
}

//! A Bezier surface, rational or not, over [0, 1] x [0, 1]: pole (i, j) is
//! row i (along u) and column j (along v); degrees NbUPoles - 1 and
//! NbVPoles - 1, at most MaxDegree(). UIso and VIso are Bezier curves.
class Geom_BezierSurface : public Geom_BoundedSurface
{
public:
  //! Standard_ConstructionError "Geom_BezierSurface: <fault>" for fewer than 2
  //! or more than MaxDegree() + 1 poles in a direction, a non-finite pole,
  //! weights of another shape than the poles or not finite and positive.
  explicit Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles);
  Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles, const TColStd_Array2OfReal& thePoleWeights);

  //! Exchanges the u and v directions (poles transposed).
  void ExchangeUV();
  //! Raises the degrees (shape kept); lower values change nothing.
  void Increase(const Standard_Integer theUDeg, const Standard_Integer theVDeg);
  //! Reparametrises the part [theU1, theU2] x [theV1, theV2] onto the unit square.
  void Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
               const Standard_Real theV2);
  void SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP);
  void SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP,
               const Standard_Real theWeight);
  void SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const Standard_Real theWeight);

  Standard_Integer UDegree() const;
  Standard_Integer VDegree() const;
  Standard_Integer NbUPoles() const;
  Standard_Integer NbVPoles() const;
  const gp_Pnt& Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  void Poles(TColgp_Array2OfPnt& theP) const;
  const TColgp_Array2OfPnt& Poles() const;
  //! 1 for every pole of a non-rational surface.
  Standard_Real Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  void Weights(TColStd_Array2OfReal& theW) const;
  //! Null for a non-rational surface.
  const TColStd_Array2OfReal* Weights() const;
  Standard_Boolean IsURational() const;
  Standard_Boolean IsVRational() const;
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
  explicit Geom_BezierSurface(const BSplCLib_Spline::Data& theAlongU);
  //! Takes the surface seen along u (one span over [0, 1], a pole a whole row
  //! of homogeneous poles) as the state and rebuilds what is derived from it.
  void init(BSplCLib_Spline::Data theAlongU);

private:
  std::shared_ptr<const BSplCLib_Spline::Data> myAlongU;
  std::shared_ptr<const BSplCLib_Spline::SurfaceEval> myEval;
  Standard_Boolean myURational = Standard_False;
  Standard_Boolean myVRational = Standard_False;
  quorvane::handle<TColgp_HArray2OfPnt> myPoles;
  quorvane::handle<TColStd_HArray2OfReal> myWeights; //!< null when not rational

  QRV_DEFINE_RTTI(Geom_BezierSurface, Geom_BoundedSurface)
};

#endif
