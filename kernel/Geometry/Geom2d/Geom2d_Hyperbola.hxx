#ifndef Geom2d_Hyperbola_HeaderFile
#define Geom2d_Hyperbola_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Hypr2d.hxx>

//! The branch P(u) = C + a ch u X + b sh u Y of a hyperbola, u unbounded;
//! negative radii raise Standard_ConstructionError.
class Geom2d_Hyperbola : public Geom2d_Conic
{
public:
  explicit Geom2d_Hyperbola(const gp_Hypr2d& theH);
  Geom2d_Hyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                   const Standard_Boolean theSense = Standard_True);
  Geom2d_Hyperbola(const gp_Ax22d& theA, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);

  void SetHypr2d(const gp_Hypr2d& theH);
  void SetMajorRadius(const Standard_Real theMajorRadius);
  void SetMinorRadius(const Standard_Real theMinorRadius);
  gp_Hypr2d Hypr2d() const { return gp_Hypr2d(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  Standard_Real Focal() const;

  Standard_Real Eccentricity() const override;
  //! -theU.
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  void D0(const Standard_Real theU, gp_Pnt2d& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
  void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override;
  gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const override;
  void Transform(const gp_Trsf2d& theT) override;
  quorvane::handle<Geom2d_Geometry> Copy() const override;

private:
  Standard_Real myMajorRadius = 0.0;
  Standard_Real myMinorRadius = 0.0;

  QRV_DEFINE_RTTI(Geom2d_Hyperbola, Geom2d_Conic)
};

#endif
