#ifndef Geom_RectangularTrimmedSurface_HeaderFile
#define Geom_RectangularTrimmedSurface_HeaderFile

#include <Geom_BoundedSurface.hxx>

//! The part [U1, U2] x [V1, V2] of a basis surface, with the basis's
//! parametrisation. The surface keeps its own copy of the basis; a trimmed
//! basis is replaced by its own basis.
class Geom_RectangularTrimmedSurface : public Geom_BoundedSurface
{
public:
  //! A sense false reverses that direction of the basis copy. In a periodic
  //! direction U1 is brought into the basis's first period and U2 into
  //! (U1, U1 + period] (ElCLib::AdjustPeriodic), so the first bound read back
  //! may differ from the one given. Standard_ConstructionError
  //! "Geom_RectangularTrimmedSurface: parameters are equal" or "...:
  //! parameters out of range" (beyond Precision::PConfusion()) in a
  //! non-periodic direction; Standard_NullObject for a null basis.
  Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theU1,
                                 const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2,
                                 const Standard_Boolean theUSense = Standard_True,
                                 const Standard_Boolean theVSense = Standard_True);
  //! Trims one direction only (u when theUTrim, else v); the other keeps
  //! the basis's bounds.
  Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theParam1,
                                 const Standard_Real theParam2, const Standard_Boolean theUTrim,
                                 const Standard_Boolean theSense = Standard_True);

  void SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
               const Standard_Real theV2, const Standard_Boolean theUSense = Standard_True,
               const Standard_Boolean theVSense = Standard_True);
  void SetTrim(const Standard_Real theParam1, const Standard_Real theParam2, const Standard_Boolean theUTrim,
               const Standard_Boolean theSense = Standard_True);

  const quorvane::handle<Geom_Surface>& BasisSurface() const { return myBasisSurf; }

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
  // The offset surface rebuilds its elementary equivalent with these bounds.
  friend class Geom_OffsetSurface;

  //! The trimmed range of one direction of the basis (sense applied), or a
  //! Standard_ConstructionError; nothing is changed.
  void directionRange(const Standard_Boolean theIsU, const Standard_Real theP1, const Standard_Real theP2,
                      const Standard_Boolean theSense, Standard_Real& theTrim1, Standard_Real& theTrim2) const;
  //! Applies a range from directionRange (reversing the basis for a sense false).
  void commitDirection(const Standard_Boolean theIsU, const Standard_Boolean theSense, const Standard_Real theTrim1,
                       const Standard_Real theTrim2);
  //! Whether a direction is closed (periodic with theIsPeriodicTest) once trimmed.
  Standard_Boolean isClosedOrPeriodic(const Standard_Boolean theIsU, const Standard_Boolean theIsPeriodicTest) const;

  quorvane::handle<Geom_Surface> myBasisSurf;
  Standard_Real myUTrim1 = 0.0;
  Standard_Real myUTrim2 = 0.0;
  Standard_Real myVTrim1 = 0.0;
  Standard_Real myVTrim2 = 0.0;
  Standard_Boolean myIsUTrimmed = Standard_True;
  Standard_Boolean myIsVTrimmed = Standard_True;

  QRV_DEFINE_RTTI(Geom_RectangularTrimmedSurface, Geom_BoundedSurface)
};

#endif
