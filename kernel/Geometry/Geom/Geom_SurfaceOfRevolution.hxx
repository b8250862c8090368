#ifndef Geom_SurfaceOfRevolution_HeaderFile
#define Geom_SurfaceOfRevolution_HeaderFile

#include <Geom_SweptSurface.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

//! The revolution of a basis curve C about an axis (location O, direction
//! D): S(u, v) is C(v) turned by the angle u counter-clockwise about D,
//! S = O + (Q.D) D + cos u (Q - (Q.D) D) + sin u (D ^ Q) with Q = C(v) - O.
//! u in [0, 2 PI] periodic, v the curve's parameter over its range. UIso is
//! the curve turned by u, VIso the circle swept by C(v) (radius 0 on the
//! axis). UReverse reverses D (u becomes 2 PI - u), VReverse the curve.
class Geom_SurfaceOfRevolution : public Geom_SweptSurface
{
public:
  //! Standard_NullObject for a null curve.
  Geom_SurfaceOfRevolution(const quorvane::handle<Geom_Curve>& theC, const gp_Ax1& theA1);

  void SetAxis(const gp_Ax1& theA1);
  void SetDirection(const gp_Dir& theV);
  void SetLocation(const gp_Pnt& theP);
  void SetBasisCurve(const quorvane::handle<Geom_Curve>& theC);

  gp_Ax1 Axis() const { return gp_Ax1(myLocation, myDirection); }
  const gp_Pnt& Location() const { return myLocation; }
  //! A plane through the axis: location O, main direction normal to the
  //! plane of the axis and the basis curve's start point, X direction from
  //! the axis towards that point (any perpendicular when it is on the axis).
  gp_Ax2 ReferencePlane() const;

  Standard_Real VPeriod() const override;
  void UReverse() override;
  void VReverse() override;
  Standard_Real UReversedParameter(const Standard_Real theU) const override;
  Standard_Real VReversedParameter(const Standard_Real theV) const override;
  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
  Standard_Boolean IsUClosed() const override;
  Standard_Boolean IsVClosed() const override;
  Standard_Boolean IsUPeriodic() const override;
  Standard_Boolean IsVPeriodic() const override;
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
  void TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const override;

private:
  gp_Pnt myLocation;

  QRV_DEFINE_RTTI(Geom_SurfaceOfRevolution, Geom_SweptSurface)
};

#endif
