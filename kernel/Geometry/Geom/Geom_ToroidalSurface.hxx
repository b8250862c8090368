#ifndef Geom_ToroidalSurface_HeaderFile
#define Geom_ToroidalSurface_HeaderFile

#include <Geom_ElementarySurface.hxx>
#include <gp_Torus.hxx>

//! A torus S(u, v) = O + (R + r cos v) radial(u) + r sin v Z, u and v in
//! [0, 2 PI) periodic. A minor radius r above the major radius R is accepted
//! (the self-intersecting apple and lemon tori). UIso is the circle of radius r
//! about O + R radial(u) (X direction radial(u), Y direction Z) parametrised by
//! v; VIso the circle of radius |R + r cos v| parametrised by u. UReverse
//! reverses Y, VReverse reverses Z. Negative radii raise
//! Standard_ConstructionError.
class Geom_ToroidalSurface : public Geom_ElementarySurface
{
public:
  Geom_ToroidalSurface(const gp_Ax3& theA3, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);
  explicit Geom_ToroidalSurface(const gp_Torus& theT);

  void SetTorus(const gp_Torus& theT);
  void SetMajorRadius(const Standard_Real theMajorRadius);
  void SetMinorRadius(const Standard_Real theMinorRadius);
  gp_Torus Torus() const { return gp_Torus(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }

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
  Standard_Real myMajorRadius = 0.0;
  Standard_Real myMinorRadius = 0.0;

  QRV_DEFINE_RTTI(Geom_ToroidalSurface, Geom_ElementarySurface)
};

#endif
