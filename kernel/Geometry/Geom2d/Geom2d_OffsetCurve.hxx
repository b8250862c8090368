#ifndef Geom2d_OffsetCurve_HeaderFile
#define Geom2d_OffsetCurve_HeaderFile

#include <Geom2d_Curve.hxx>

//! The plane curve P(u) = C(u) + d N(u), N the unit normal (T.Y, -T.X) / |T|
//! to the right of the direction of travel. Continuity is the basis's minus
//! one; the rules and errors of Geom_OffsetCurve, "Geom2d_OffsetCurve: ...".
class Geom2d_OffsetCurve : public Geom2d_Curve
{
public:
  Geom2d_OffsetCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theOffset,
                     const Standard_Boolean theIsNotCheckC0 = Standard_False);

  void SetBasisCurve(const quorvane::handle<Geom2d_Curve>& theC,
                     const Standard_Boolean theIsNotCheckC0 = Standard_False);
  void SetOffsetValue(const Standard_Real theD) { myOffset = theD; }
  const quorvane::handle<Geom2d_Curve>& BasisCurve() const { return myBasisCurve; }
  Standard_Real Offset() const { return myOffset; }
  GeomAbs_Shape GetBasisCurveContinuity() const;

  Standard_Real Period() const override;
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
  Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const override;
  Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const override;

private:
  quorvane::handle<Geom2d_Curve> myBasisCurve;
  Standard_Real myOffset = 0.0;

  QRV_DEFINE_RTTI(Geom2d_OffsetCurve, Geom2d_Curve)
};

#endif
