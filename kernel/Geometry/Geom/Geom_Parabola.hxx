#ifndef Geom_Parabola_HeaderFile
#define Geom_Parabola_HeaderFile

#include <Geom_Conic.hxx>
#include <gp_Parab.hxx>

//! A parabola P(u) = A + u^2 / (4 f) X + u Y, u unbounded, A the apex and f
//! the focal length (a null focal length gives the line A + u X). A negative
//! focal length raises Standard_ConstructionError. Under a scaling by s the
//! parameter of a point becomes |s| u.
class Geom_Parabola : public Geom_Conic
{
public:
  explicit Geom_Parabola(const gp_Parab& theP);
  Geom_Parabola(const gp_Ax2& theA2, const Standard_Real theFocal);

  void SetParab(const gp_Parab& theP);
  void SetFocal(const Standard_Real theFocal);
  gp_Parab Parab() const { return gp_Parab(myPos, myFocal); }
  Standard_Real Focal() const { return myFocal; }
  gp_Pnt Focus() const;
  //! The parameter of the parabola, 2 f.
  Standard_Real Parameter() const { return 2.0 * myFocal; }

  Standard_Real Eccentricity() const override { return 1.0; }
  //! As for conics (the main direction turns over), except for a null focal
  //! length, where the X direction turns over as well: the line A + u X then
  //! keeps its points at -u.
  void Reverse() override;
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
  Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const override;
  Standard_Real ParametricTransformation(const gp_Trsf& theT) const override;

private:
  Standard_Real myFocal = 0.0;

  QRV_DEFINE_RTTI(Geom_Parabola, Geom_Conic)
};

#endif
