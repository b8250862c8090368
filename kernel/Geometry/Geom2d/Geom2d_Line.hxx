#ifndef Geom2d_Line_HeaderFile
#define Geom2d_Line_HeaderFile

#include <Geom2d_Curve.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Lin2d.hxx>

//! An infinite line P(u) = O + u D of the plane, u the signed distance from O;
//! range (-Precision::Infinite(), Precision::Infinite()). Under a scaling by s
//! the parameter of a point becomes |s| u.
class Geom2d_Line : public Geom2d_Curve
{
public:
  explicit Geom2d_Line(const gp_Ax2d& theA) : myPos(theA) {}
  explicit Geom2d_Line(const gp_Lin2d& theL) : myPos(theL.Position()) {}
  Geom2d_Line(const gp_Pnt2d& theP, const gp_Dir2d& theV) : myPos(theP, theV) {}

  void SetLin2d(const gp_Lin2d& theL) { myPos = theL.Position(); }
  void SetDirection(const gp_Dir2d& theV) { myPos.SetDirection(theV); }
  void SetLocation(const gp_Pnt2d& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax2d& theA) { myPos = theA; }

  gp_Lin2d Lin2d() const { return gp_Lin2d(myPos); }
  const gp_Ax2d& Position() const { return myPos; }
  const gp_Dir2d& Direction() const { return myPos.Direction(); }
  const gp_Pnt2d& Location() const { return myPos.Location(); }
  //! Distance from theP to the line.
  Standard_Real Distance(const gp_Pnt2d& theP) const;

  void Reverse() override;
  Standard_Real ReversedParameter(const Standard_Real theU) const override;
  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;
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
  gp_Ax2d myPos;

  QRV_DEFINE_RTTI(Geom2d_Line, Geom2d_Curve)
};

#endif
