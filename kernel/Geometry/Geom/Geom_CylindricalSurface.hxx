#ifndef Geom_CylindricalSurface_HeaderFile
#define Geom_CylindricalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Cylinder.hxx>

//! A cylinder S(u, v) = O + R radial(u) + v Z, u in [0, 2 PI) periodic, v
//! unbounded. UIso is a line along Z, VIso the circle of radius R at height v
//! (parametrised by u). UReverse reverses Y, VReverse reverses Z. Under a
//! scaling by s, v becomes |s| v. A negative radius raises
//! Standard_ConstructionError.
class Geom_CylindricalSurface : public Geom_ElementarySurface
{
public:
  Geom_CylindricalSurface(const gp_Ax3& theA3, const Standard_Real theRadius);
  explicit Geom_CylindricalSurface(const gp_Cylinder& theC);

  void SetCylinder(const gp_Cylinder& theC);
  void SetRadius(const Standard_Real theR);
  gp_Cylinder Cylinder() const { return gp_Cylinder(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }

  void UReverse() override;
  void VReverse() override;
  Standard_Real UReversedParameter(const Standard_Real theU) const override;
  Standard_Real VReversedParameter(const Standard_Real theV) const override;
  void Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
  Standard_Boolean IsUClosed() const override;
  Standard_Boolean IsVClosed() const override;
  Standard_Boolean IsUPeriodic() const override;
  Standard_Boolean IsVPeriodic() const override;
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
  Standard_Real myRadius = 0.0;

  QRV_DEFINE_RTTI(Geom_CylindricalSurface, Geom_ElementarySurface)
};

#endif
