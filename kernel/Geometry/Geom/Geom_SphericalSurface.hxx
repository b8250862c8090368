#ifndef Geom_SphericalSurface_HeaderFile
#define Geom_SphericalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Sphere.hxx>

//! A sphere S(u, v) = O + R cos v radial(u) + R sin v Z, u in [0, 2 PI)
//! periodic, v in [-PI/2, PI/2] (the poles). UIso is the meridian circle
//! (centre O, X direction radial(u), Y direction Z) parametrised by v, VIso the
//! parallel of radius R cos v parametrised by u. UReverse reverses Y, VReverse
//! reverses Z. A negative radius raises Standard_ConstructionError.
class Geom_SphericalSurface : public Geom_ElementarySurface
{
public:
  Geom_SphericalSurface(const gp_Ax3& theA3, const Standard_Real theRadius);
  explicit Geom_SphericalSurface(const gp_Sphere& theS);

  void SetSphere(const gp_Sphere& theS);
  void SetRadius(const Standard_Real theR);
  gp_Sphere Sphere() const { return gp_Sphere(myPos, myRadius); }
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

private:
  Standard_Real myRadius = 0.0;

  QRV_DEFINE_RTTI(Geom_SphericalSurface, Geom_ElementarySurface)
};

#endif
