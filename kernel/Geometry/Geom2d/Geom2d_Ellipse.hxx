#ifndef Geom2d_Ellipse_HeaderFile
#define Geom2d_Ellipse_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Elips2d.hxx>

//! An ellipse P(u) = C + a cos u X + b sin u Y, u in [0, 2 PI) periodic, with
//! a >= b >= 0 (else Standard_ConstructionError).
class Geom2d_Ellipse : public Geom2d_Conic
{
public:
  explicit Geom2d_Ellipse(const gp_Elips2d& theE);
  Geom2d_Ellipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius,
                 const Standard_Boolean theSense = Standard_True);
  Geom2d_Ellipse(const gp_Ax22d& theA, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius);

  void SetElips2d(const gp_Elips2d& theE);
  void SetMajorRadius(const Standard_Real theMajorRadius);
  void SetMinorRadius(const Standard_Real theMinorRadius);
  gp_Elips2d Elips2d() const { return gp_Elips2d(myPos, myMajorRadius, myMinorRadius); }
  Standard_Real MajorRadius() const { return myMajorRadius; }
  Standard_Real MinorRadius() const { return myMinorRadius; }
  Standard_Real Focal() const;

  Standard_Real Eccentricity() const override;
  //! 2 PI - theU.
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

  QRV_DEFINE_RTTI(Geom2d_Ellipse, Geom2d_Conic)
};

#endif
