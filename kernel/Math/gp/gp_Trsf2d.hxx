#ifndef gp_Trsf2d_HeaderFile
#define gp_Trsf2d_HeaderFile

#include <gp_Mat2d.hxx>
#include <gp_TrsfForm.hxx>
#include <gp_TrsfTools.pxx>

class gp_Pnt2d;
class gp_Vec2d;
class gp_Ax2d;
class gp_Trsf;

//! A non-degenerate similarity of the plane: x -> s * M * x + T, M orthogonal.
class gp_Trsf2d
{
public:
  //! The identity.
  gp_Trsf2d() : scale(1.0), shape(gp_Identity), matrix(1.0, 0.0, 0.0, 1.0) {}
  //! The part of theT acting in the XY plane (its Z row and column are dropped).
  gp_Trsf2d(const gp_Trsf& theT);

  void SetMirror(const gp_Pnt2d& theP);
  //! Symmetry about the line theA.
  void SetMirror(const gp_Ax2d& theA);
  //! Rotation about theP by theAngle radians (counterclockwise).
  void SetRotation(const gp_Pnt2d& theP, const Standard_Real theAngle);
  //! Homothety; Standard_ConstructionError when |theS| <= gp::Resolution().
  void SetScale(const gp_Pnt2d& theP, const Standard_Real theS);
  //! Change of coordinates from the system of theFromSystem1 to that of theToSystem2
  //! (each axis with its Y direction turned +PI/2 from its X direction).
  void SetTransformation(const gp_Ax2d& theFromSystem1, const gp_Ax2d& theToSystem2);
  //! Change of coordinates from the absolute system to theToSystem.
  void SetTransformation(const gp_Ax2d& theToSystem);
  void SetTranslation(const gp_Vec2d& theV);
  void SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
  void SetTranslationPart(const gp_Vec2d& theV);
  void SetScaleFactor(const Standard_Real theS);
  //! Sets the transformation from the rows of a 2x3 matrix; the scale factor
  //! is the square root of |determinant|. Standard_ConstructionError when it is null.
  void SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13,
                 const Standard_Real a21, const Standard_Real a22, const Standard_Real a23);

  //! True when the transformation reverses orientation.
  Standard_Boolean IsNegative() const { return matrix.Determinant() < 0.0; }
  gp_TrsfForm Form() const { return shape; }
  void SetForm(const gp_TrsfForm theForm) { shape = theForm; }
  Standard_Real ScaleFactor() const { return scale; }
  const gp_XY& TranslationPart() const { return loc; }
  //! The linear part including the scale factor.
  gp_Mat2d VectorialPart() const
  {
    if (scale == 1.0)
      return matrix;
    return matrix.Multiplied(scale);
  }
  const gp_Mat2d& HVectorialPart() const { return matrix; }
  //! The rotation angle of the linear part, in (-PI, PI].
  Standard_Real RotationPart() const { return std::atan2(matrix(2, 1), matrix(1, 1)); }
  //! Coefficient of the 2x3 matrix (scale applied); theCol 3 is the translation.
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;

  void Invert();
  gp_Trsf2d Inverted() const { gp_Trsf2d aRes(*this); aRes.Invert(); return aRes; }
  //! this = this * theT: theT applies first.
  void Multiply(const gp_Trsf2d& theT);
  void operator*=(const gp_Trsf2d& theT) { Multiply(theT); }
  gp_Trsf2d Multiplied(const gp_Trsf2d& theT) const { gp_Trsf2d aRes(*this); aRes.Multiply(theT); return aRes; }
  gp_Trsf2d operator*(const gp_Trsf2d& theT) const { return Multiplied(theT); }
  void PreMultiply(const gp_Trsf2d& theT);
  void Power(const Standard_Integer theN);
  gp_Trsf2d Powered(const Standard_Integer theN) const { gp_Trsf2d aRes(*this); aRes.Power(theN); return aRes; }

  void Transforms(Standard_Real& theX, Standard_Real& theY) const
  {
    gp_XY aCoord(theX, theY);
    Transforms(aCoord);
    aCoord.Coord(theX, theY);
  }
  void Transforms(gp_XY& theCoord) const { gp_ApplyToPoint(shape, scale, matrix, loc, theCoord); }
  void TransformsVector(gp_XY& theCoord) const { gp_ApplyToVector(shape, scale, matrix, theCoord); }

private:
  Standard_Real scale;
  gp_TrsfForm shape;
  gp_Mat2d matrix;
  gp_XY loc;
};

#endif
