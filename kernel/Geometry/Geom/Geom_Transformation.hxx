#ifndef Geom_Transformation_HeaderFile
#define Geom_Transformation_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

//! A gp_Trsf shared by handle.
class Geom_Transformation : public Standard_Transient
{
public:
  Geom_Transformation() = default;
  explicit Geom_Transformation(const gp_Trsf& theT) : myTrsf(theT) {}

  void SetTrsf(const gp_Trsf& theT) { myTrsf = theT; }
  void SetMirror(const gp_Pnt& theP) { myTrsf.SetMirror(theP); }
  void SetMirror(const gp_Ax1& theA1) { myTrsf.SetMirror(theA1); }
  void SetMirror(const gp_Ax2& theA2) { myTrsf.SetMirror(theA2); }
  void SetRotation(const gp_Ax1& theA1, const Standard_Real theAng) { myTrsf.SetRotation(theA1, theAng); }
  void SetScale(const gp_Pnt& theP, const Standard_Real theS) { myTrsf.SetScale(theP, theS); }
  void SetTranslation(const gp_Vec& theV) { myTrsf.SetTranslation(theV); }
  void SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2) { myTrsf.SetTranslation(theP1, theP2); }

  const gp_Trsf& Trsf() const { return myTrsf; }
  gp_TrsfForm Form() const { return myTrsf.Form(); }
  Standard_Real ScaleFactor() const { return myTrsf.ScaleFactor(); }
  Standard_Boolean IsNegative() const { return myTrsf.IsNegative(); }
  //! Coefficient (theRow 1..3, theCol 1..4) of the matrix, scale included.
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myTrsf.Value(theRow, theCol);
  }

  void Invert() { myTrsf.Invert(); }
  quorvane::handle<Geom_Transformation> Inverted() const { return new Geom_Transformation(myTrsf.Inverted()); }
  //! this * theOther (theOther applied first).
  quorvane::handle<Geom_Transformation> Multiplied(const quorvane::handle<Geom_Transformation>& theOther) const
  {
    return new Geom_Transformation(myTrsf.Multiplied(theOther->Trsf()));
  }
  void Multiply(const quorvane::handle<Geom_Transformation>& theOther) { myTrsf.Multiply(theOther->Trsf()); }
  void PreMultiply(const quorvane::handle<Geom_Transformation>& theOther) { myTrsf.PreMultiply(theOther->Trsf()); }
  void Power(const Standard_Integer theN) { myTrsf.Power(theN); }
  quorvane::handle<Geom_Transformation> Powered(const Standard_Integer theN) const
  {
    return new Geom_Transformation(myTrsf.Powered(theN));
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    myTrsf.Transforms(theX, theY, theZ);
  }
  quorvane::handle<Geom_Transformation> Copy() const { return new Geom_Transformation(myTrsf); }

private:
  gp_Trsf myTrsf;

  QRV_DEFINE_RTTI(Geom_Transformation, Standard_Transient)
};

#endif
