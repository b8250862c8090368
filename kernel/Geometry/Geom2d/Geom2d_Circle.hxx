#ifndef Geom2d_Circle_HeaderFile
#define Geom2d_Circle_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Circ2d.hxx>

//! A circle P(u) = C + R (cos u X + sin u Y), u in [0, 2 PI) periodic. A radius
//! of 0 is accepted; a negative one raises Standard_ConstructionError.
class Geom2d_Circle : public Geom2d_Conic
{
public:
  explicit Geom2d_Circle(const gp_Circ2d& theC);
  Geom2d_Circle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense = Standard_True);
  Geom2d_Circle(const gp_Ax22d& theA, const Standard_Real theRadius);

  void SetCirc2d(const gp_Circ2d& theC);
  void SetRadius(const Standard_Real theR);
  gp_Circ2d Circ2d() const { return gp_Circ2d(myPos, myRadius); }
  Standard_Real Radius() const { return myRadius; }

  Standard_Real Eccentricity() const override { return 0.0; }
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
  Standard_Real myRadius = 0.0;

  QRV_DEFINE_RTTI(Geom2d_Circle, Geom2d_Conic)
};

#endif
