#ifndef Geom_Line_HeaderFile
#define Geom_Line_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Lin.hxx>

//! An infinite line P(u) = O + u D, u the signed distance from O along D;
//! range (-Precision::Infinite(), Precision::Infinite()). Under a scaling by s
//! the parameter of a point becomes |s| u.
class Geom_Line : public Geom_Curve
{
public:
  explicit Geom_Line(const gp_Ax1& theA1) : myPos(theA1) {}
  explicit Geom_Line(const gp_Lin& theL) : myPos(theL.Position()) {}
  Geom_Line(const gp_Pnt& theP, const gp_Dir& theV) : myPos(theP, theV) {}

  void SetLin(const gp_Lin& theL) { myPos = theL.Position(); }
  void SetDirection(const gp_Dir& theV) { myPos.SetDirection(theV); }
  void SetLocation(const gp_Pnt& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax1& theA1) { myPos = theA1; }

  gp_Lin Lin() const { return gp_Lin(myPos); }
  const gp_Ax1& Position() const { return myPos; }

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
  gp_Ax1 myPos;

  QRV_DEFINE_RTTI(Geom_Line, Geom_Curve)
};

#endif
