#ifndef Geom_TrimmedCurve_HeaderFile
#define Geom_TrimmedCurve_HeaderFile

#include <Geom_BoundedCurve.hxx>

//! The part [U1, U2] of a basis curve, with the basis curve's parametrisation.
//! The curve keeps its own copy of the basis, so transforming or reversing it
//! never changes the curve it was made from; a trimmed basis is replaced by
//! its own basis. Reverse() reverses the basis: the range becomes
//! [ReversedParameter(U2), ReversedParameter(U1)].
class Geom_TrimmedCurve : public Geom_BoundedCurve
{
public:
  //! With theSense false the curve runs from theU2 to theU1 on the reversed
  //! basis. On a periodic basis with theAdjustPeriodic, theU1 is brought into
  //! the basis's first period and theU2 into (theU1, theU1 + period]
  //! (ElCLib::AdjustPeriodic), so equal ends give a whole period.
  //! Standard_ConstructionError "Geom_TrimmedCurve: parameters are equal"
  //! when theU1 = theU2 on a non-periodic basis, and "Geom_TrimmedCurve:
  //! parameters out of range" when an end lies outside a non-periodic
  //! basis's range (beyond Precision::PConfusion()). Standard_NullObject for
  //! a null basis.
  Geom_TrimmedCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1, const Standard_Real theU2,
                    const Standard_Boolean theSense = Standard_True,
                    const Standard_Boolean theAdjustPeriodic = Standard_True);

  //! Changes the range, with the rules and errors of the constructor.
  void SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense = Standard_True,
               const Standard_Boolean theAdjustPeriodic = Standard_True);

  const quorvane::handle<Geom_Curve>& BasisCurve() const { return myBasisCurve; }

  gp_Pnt StartPoint() const override;
  gp_Pnt EndPoint() const override;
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
  Standard_Real myUTrim1 = 0.0;
  Standard_Real myUTrim2 = 0.0;

  QRV_DEFINE_RTTI(Geom_TrimmedCurve, Geom_BoundedCurve)
};

#endif
