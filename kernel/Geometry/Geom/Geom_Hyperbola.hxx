#ifndef Geom_Hyperbola_HeaderFile
#define Geom_Hyperbola_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Hypr.hxx>

//! The branch P(u) = C + a ch u X + b sh u Y of a hyperbola, u unbounded.
//! Negative radii raise Standard_ConstructionError.
class Geom_Hyperbola : public Geom_Conic
{
public:
  explicit Geom_Hyperbola(const gp_Hypr& theH);
  Geom_Hyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);

  void SetHypr(const gp_Hypr& theH);
  void SetMajorRadius(const Standard_Real theMajorRadius);
  void SetMinorRadius(const Standard_Real theMinorRadius);
  gp_Hypr Hypr() const { return gp_Hypr(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  Standard_Real Focal() const;
  gp_Pnt Focus1() const;
  gp_Pnt Focus2() const;

  Standard_Real Eccentricity() const override;
  //! -theU.
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  //! -Precision::Infinite().
  Standard_Real FirstParameter() const override;
  //! Precision::Infinite().
  Standard_Real LastParameter() const override;
  //! False.
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override;
  void Transform(const gp_Trsf& theT) override;
  quorvane::handle<Geom_Geometry> Copy() const override;

private:
  Standard_Real myMajorRadius = 0.0;
  Standard_Real myMinorRadius = 0.0;

  QRV_DEFINE_RTTI(Geom_Hyperbola, Geom_Conic)
};

#endif
