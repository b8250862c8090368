#ifndef Geom2d_TrimmedCurve_HeaderFile
#define Geom2d_TrimmedCurve_HeaderFile

#include <Geom2d_BoundedCurve.hxx>

//! The part [U1, U2] of a basis curve of the plane; the rules, copies and
//! errors of Geom_TrimmedCurve, with "Geom2d_TrimmedCurve: ..." texts.
class Geom2d_TrimmedCurve : public Geom2d_BoundedCurve
{
public:
  Geom2d_TrimmedCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1, const Standard_Real theU2,
                      const Standard_Boolean theSense = Standard_True,
                      const Standard_Boolean theAdjustPeriodic = Standard_True);

  void SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense = Standard_True,
               const Standard_Boolean theAdjustPeriodic = Standard_True);
  const quorvane::handle<Geom2d_Curve>& BasisCurve() const { return myBasisCurve; }

  gp_Pnt2d StartPoint() const override;
  gp_Pnt2d EndPoint() const override;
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
  Standard_Real myUTrim1 = 0.0;
  Standard_Real myUTrim2 = 0.0;

  QRV_DEFINE_RTTI(Geom2d_TrimmedCurve, Geom2d_BoundedCurve)
};

#endif
