#ifndef Geom_Ellipse_HeaderFile
#define Geom_Ellipse_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Elips.hxx>

//! An ellipse P(u) = C + a cos u X + b sin u Y, u in [0, 2 PI), periodic; the
//! major radius a lies along X. Radii with a < b or b < 0 raise
//! Standard_ConstructionError (b = 0 is a flat ellipse, a = b a circle).
class Geom_Ellipse : public Geom_Conic
{
public:
  explicit Geom_Ellipse(const gp_Elips& theE);
  Geom_Ellipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);

  void SetElips(const gp_Elips& theE);
  void SetMajorRadius(const Standard_Real theMajorRadius);
  void SetMinorRadius(const Standard_Real theMinorRadius);
  gp_Elips Elips() const { return gp_Elips(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  //! Distance between the centre and a focus.
  Standard_Real Focal() const;
  gp_Pnt Focus1() const;
  gp_Pnt Focus2() const;

  Standard_Real Eccentricity() const override;
  //! 2 PI - theU.
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  //! 0.
  Standard_Real FirstParameter() const override;
  //! 2 PI.
  Standard_Real LastParameter() const override;
  //! True: periodic with period 2 PI.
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

  QRV_DEFINE_RTTI(Geom_Ellipse, Geom_Conic)
};

#endif
