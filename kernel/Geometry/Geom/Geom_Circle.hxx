#ifndef Geom_Circle_HeaderFile
#define Geom_Circle_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Circ.hxx>

//! A circle P(u) = C + R (cos u X + sin u Y), u in [0, 2 PI), periodic.
//! A radius of 0 is accepted (a point, as the apex section of a cone); a
//! negative radius raises Standard_ConstructionError.
class Geom_Circle : public Geom_Conic
{
public:
  explicit Geom_Circle(const gp_Circ& theC);
  Geom_Circle(const gp_Ax2& theA2, const Standard_Real theRadius);

  void SetCirc(const gp_Circ& theC);
  //! Standard_ConstructionError when theR < 0.
  void SetRadius(const Standard_Real theR);
  gp_Circ Circ() const { return gp_Circ(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }

  Standard_Real Eccentricity() const override { return 0.0; }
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
  Standard_Real myRadius = 0.0;

  QRV_DEFINE_RTTI(Geom_Circle, Geom_Conic)
};

#endif
