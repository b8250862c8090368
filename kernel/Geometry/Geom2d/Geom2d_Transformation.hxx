#ifndef Geom2d_Transformation_HeaderFile
#define Geom2d_Transformation_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

//! A gp_Trsf2d shared by handle.
class Geom2d_Transformation : public Standard_Transient
{
public:
  Geom2d_Transformation() = default;
  explicit Geom2d_Transformation(const gp_Trsf2d& theT) : myTrsf(theT) {}

  void SetTrsf2d(const gp_Trsf2d& theT) { myTrsf = theT; }
  void SetMirror(const gp_Pnt2d& theP) { myTrsf.SetMirror(theP); }
  void SetMirror(const gp_Ax2d& theA) { myTrsf.SetMirror(theA); }
  void SetRotation(const gp_Pnt2d& theP, const Standard_Real theAng) { myTrsf.SetRotation(theP, theAng); }
  void SetScale(const gp_Pnt2d& theP, const Standard_Real theS) { myTrsf.SetScale(theP, theS); }
  void SetTranslation(const gp_Vec2d& theV) { myTrsf.SetTranslation(theV); }

  const gp_Trsf2d& Trsf2d() const { return myTrsf; }
  Standard_Real ScaleFactor() const { return myTrsf.ScaleFactor(); }
  Standard_Boolean IsNegative() const { return myTrsf.IsNegative(); }
  void Invert() { myTrsf.Invert(); }
  quorvane::handle<Geom2d_Transformation> Inverted() const { return new Geom2d_Transformation(myTrsf.Inverted()); }
  void Multiply(const quorvane::handle<Geom2d_Transformation>& theOther) { myTrsf.Multiply(theOther->Trsf2d()); }
  void Transforms(Standard_Real& theX, Standard_Real& theY) const { myTrsf.Transforms(theX, theY); }
  quorvane::handle<Geom2d_Transformation> Copy() const { return new Geom2d_Transformation(myTrsf); }

private:
  gp_Trsf2d myTrsf;

  QRV_DEFINE_RTTI(Geom2d_Transformation, Standard_Transient)
};

#endif
