#ifndef Geom_SurfaceOfLinearExtrusion_HeaderFile
#define Geom_SurfaceOfLinearExtrusion_HeaderFile

#include <Geom_SweptSurface.hxx>

//! The extrusion S(u, v) = C(u) + v D of a basis curve C along the direction
//! D: u is the curve's parameter over its range, v the distance along D
//! (unbounded). UIso is a line along D, VIso the curve moved by v D. UReverse
//! reverses the basis curve, VReverse reverses D.
class Geom_SurfaceOfLinearExtrusion : public Geom_SweptSurface
{
public:
  //! Standard_NullObject for a null curve.
  Geom_SurfaceOfLinearExtrusion(const quorvane::handle<Geom_Curve>& theC, const gp_Dir& theV);

  void SetDirection(const gp_Dir& theV);
  void SetBasisCurve(const quorvane::handle<Geom_Curve>& theC);

  Standard_Real UPeriod() const override;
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

  QRV_DEFINE_RTTI(Geom_SurfaceOfLinearExtrusion, Geom_SweptSurface)
};

#endif
