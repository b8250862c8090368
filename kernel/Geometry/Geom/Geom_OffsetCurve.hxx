#ifndef Geom_OffsetCurve_HeaderFile
#define Geom_OffsetCurve_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Dir.hxx>

//! The curve P(u) = C(u) + d (T(u) ^ V) / |T(u) ^ V|, C the basis curve, T its
//! first derivative, V the reference direction and d the offset. Continuity is
//! the basis's minus one. The curve keeps its own copy of the basis; an offset
//! basis with the same direction is merged (the offsets add).
class Geom_OffsetCurve : public Geom_Curve
{
public:
  //! Standard_ConstructionError "Geom_OffsetCurve: basis curve is only C0"
  //! for a C0 basis unless theIsNotCheckC0; Standard_NullObject for a null basis.
  Geom_OffsetCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theOffset, const gp_Dir& theV,
                   const Standard_Boolean theIsNotCheckC0 = Standard_False);

  void SetBasisCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Boolean theIsNotCheckC0 = Standard_False);
  void SetDirection(const gp_Dir& theV) { myDirection = theV; }
  void SetOffsetValue(const Standard_Real theD) { myOffset = theD; }

  const quorvane::handle<Geom_Curve>& BasisCurve() const { return myBasisCurve; }
  const gp_Dir& Direction() const { return myDirection; }
  Standard_Real Offset() const { return myOffset; }
  //! The continuity of the basis curve.
  GeomAbs_Shape GetBasisCurveContinuity() const;

  //! The basis's period when the basis is periodic.
  Standard_Real Period() const override;
  void Reverse() override;
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override;
  void Transform(const gp_Trsf& theT) override;
  quorvane::handle<Geom_Geometry> Copy() const override;
  Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const override;
  Standard_Real ParametricTransformation(const gp_Trsf& theT) const override;

private:
  quorvane::handle<Geom_Curve> myBasisCurve;
  gp_Dir myDirection;
  Standard_Real myOffset = 0.0;

  QRV_DEFINE_RTTI(Geom_OffsetCurve, Geom_Curve)
};

#endif
