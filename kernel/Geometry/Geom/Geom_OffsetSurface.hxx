#ifndef Geom_OffsetSurface_HeaderFile
#define Geom_OffsetSurface_HeaderFile

#include <Geom_Surface.hxx>

//! The surface S(u, v) + d N(u, v) at distance d from a basis surface S, N the
//! unit normal Su ^ Sv / |Su ^ Sv|; bounds and parametrisation of the basis.
//! Where the basis normal vanishes (poles, apex) its limit is used;
//! Geom_UndefinedValue where there is none. The surface keeps its own copy of
//! the basis; an offset basis is merged (the distances add). UReverse and
//! VReverse reverse the basis and negate d, so the point set is kept.
class Geom_OffsetSurface : public Geom_Surface
{
public:
  //! Standard_ConstructionError "Geom_OffsetSurface: basis surface is only C0"
  //! for a C0 basis unless theIsNotCheckC0 (the offset is then C0 and its
  //! derivatives are those of the patches); Standard_NullObject for a null basis.
  Geom_OffsetSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theOffset,
                     const Standard_Boolean theIsNotCheckC0 = Standard_False);

  void SetBasisSurface(const quorvane::handle<Geom_Surface>& theS,
                       const Standard_Boolean theIsNotCheckC0 = Standard_False);
  void SetOffsetValue(const Standard_Real theD) { myOffset = theD; }

  Standard_Real Offset() const { return myOffset; }
  const quorvane::handle<Geom_Surface>& BasisSurface() const { return myBasisSurf; }

  //! The same surface as an elementary one when there is one (plane, cylinder,
  //! cone, sphere and torus bases give the same kind, with radii grown by d;
  //! a rectangular trimmed one of them gives it trimmed alike), null otherwise
  //! and when a radius would become negative.
  quorvane::handle<Geom_Surface> Surface() const;

  //! The basis's periods when the direction is periodic.
  Standard_Real UPeriod() const override;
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
  void TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const override;

private:
  //! UIso (theIsU) or VIso at theT.
  quorvane::handle<Geom_Curve> iso(const Standard_Boolean theIsU, const Standard_Real theT) const;

  quorvane::handle<Geom_Surface> myBasisSurf;
  Standard_Real myOffset = 0.0;

  QRV_DEFINE_RTTI(Geom_OffsetSurface, Geom_Surface)
};

#endif
