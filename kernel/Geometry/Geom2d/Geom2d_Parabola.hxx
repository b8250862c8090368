#ifndef Geom2d_Parabola_HeaderFile
#define Geom2d_Parabola_HeaderFile

#include <Geom2d_Conic.hxx>
#include <gp_Parab2d.hxx>

//! A parabola P(u) = A + u^2 / (4 f) X + u Y, u unbounded (f = 0: the line
//! A + u X); a negative focal length raises Standard_ConstructionError. Under a
//! scaling by s the parameter of a point becomes |s| u.
class Geom2d_Parabola : public Geom2d_Conic
{
public:
  explicit Geom2d_Parabola(const gp_Parab2d& theP);
  Geom2d_Parabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                  const Standard_Boolean theSense = Standard_True);
  Geom2d_Parabola(const gp_Ax22d& theA, const Standard_Real theFocal);

  void SetParab2d(const gp_Parab2d& theP);
  void SetFocal(const Standard_Real theFocal);
  gp_Parab2d Parab2d() const { return gp_Parab2d(myPos, myFocal); }
  Standard_Real Focal() const { return myFocal; }
  gp_Pnt2d Focus() const;

  Standard_Real Eccentricity() const override { return 1.0; }
  //! As for conics (the main direction turns over), except for a null focal
  //! length, where the X direction turns over as well: the line A + u X then
  //! keeps its points at -u.
  void Reverse() override;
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
  Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const override;
  Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const override;

private:
  Standard_Real myFocal = 0.0;

  QRV_DEFINE_RTTI(Geom2d_Parabola, Geom2d_Conic)
};

#endif
