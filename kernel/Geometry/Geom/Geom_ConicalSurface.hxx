#ifndef Geom_ConicalSurface_HeaderFile
#define Geom_ConicalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Cone.hxx>

//! A cone S(u, v) = O + (R + v sin a) radial(u) + v cos a Z, u in [0, 2 PI)
//! periodic, v unbounded (a signed length along the generator from the
//! reference circle of radius R). The apex is at v = -R / sin a; beyond it lies
//! the other nappe. UIso is a line, VIso the circle of radius |R + v sin a|
//! parametrised by u. VReverse reverses Z and the sign of a. Under a scaling
//! by s, v becomes |s| v. R < 0 or |a| outside (0, PI/2) raise
//! Standard_ConstructionError.
class Geom_ConicalSurface : public Geom_ElementarySurface
{
public:
  Geom_ConicalSurface(const gp_Ax3& theA3, const Standard_Real theAng, const Standard_Real theRadius);
  explicit Geom_ConicalSurface(const gp_Cone& theC);

  void SetCone(const gp_Cone& theC);
  void SetRadius(const Standard_Real theR);
  void SetSemiAngle(const Standard_Real theAng);
  gp_Cone Cone() const { return gp_Cone(myPos, mySemiAngle, myRadius); }
  Standard_Real RefRadius() const { return myRadius; }
  Standard_Real SemiAngle() const { return mySemiAngle; }
  gp_Pnt Apex() const;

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
  Standard_Real mySemiAngle = 0.0;

  QRV_DEFINE_RTTI(Geom_ConicalSurface, Geom_ElementarySurface)
};

#endif
