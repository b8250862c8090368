#ifndef gp_Trsf_HeaderFile
#define gp_Trsf_HeaderFile

#include <gp_Mat.hxx>
#include <gp_TrsfForm.hxx>
#include <gp_TrsfTools.pxx>

class gp_Pnt;
class gp_Vec;
class gp_Ax1;
class gp_Ax2;
class gp_Ax3;
class gp_Quaternion;
class gp_Trsf2d;

//! A non-degenerate similarity of 3D space: x -> s * M * x + T, with M a
//! rotation matrix, s the scale factor and T the translation part.
//! A negative s makes the transformation reverse orientation (a mirror).
class gp_Trsf
{
public:
  //! The identity.
  gp_Trsf() : scale(1.0), shape(gp_Identity), matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0) {}
  //! The 3D transformation acting in the XY plane as theT does.
  gp_Trsf(const gp_Trsf2d& theT);

  //! Point symmetry about theP.
  void SetMirror(const gp_Pnt& theP);
  //! Symmetry about the axis theA1 (a half-turn about it).
  void SetMirror(const gp_Ax1& theA1);
  //! Symmetry about the plane of theA2 (location, X and Y directions).
  void SetMirror(const gp_Ax2& theA2);

  //! Rotation by theAngle radians about theA1 (counterclockwise seen from the tip of its direction).
  void SetRotation(const gp_Ax1& theA1, const Standard_Real theAngle);
  //! Rotation about the origin by the (normalised) quaternion.
  void SetRotation(const gp_Quaternion& theR);
  //! Replaces the rotation part, keeping the scale factor and translation.
  void SetRotationPart(const gp_Quaternion& theR);

  //! Homothety of centre theP and ratio theS; Standard_ConstructionError when |theS| <= gp::Resolution().
  void SetScale(const gp_Pnt& theP, const Standard_Real theS);

  //! The rigid motion taking the system theFromSystem1 onto theToSystem2.
  void SetDisplacement(const gp_Ax3& theFromSystem1, const gp_Ax3& theToSystem2);
  //! Change of coordinates: a point with coordinates x relative to theFromSystem1
  //! gets the coordinates T(x) relative to theToSystem2.
  void SetTransformation(const gp_Ax3& theFromSystem1, const gp_Ax3& theToSystem2);
  //! Change of coordinates from the absolute system to theToSystem.
  void SetTransformation(const gp_Ax3& theToSystem);
  //! Rotation by theR followed by translation by theT.
  void SetTransformation(const gp_Quaternion& theR, const gp_Vec& theT);

  void SetTranslation(const gp_Vec& theV);
  //! Translation by the vector from theP1 to theP2.
  void SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2);
  //! Replaces the translation part, keeping the vectorial part.
  void SetTranslationPart(const gp_Vec& theV);
  //! Replaces the scale factor; Standard_ConstructionError when |theS| <= gp::Resolution().
  void SetScaleFactor(const Standard_Real theS);
  void SetForm(const gp_TrsfForm theP) { shape = theP; }

  //! Sets the transformation from the rows of a 3x4 matrix (the last column is
  //! the translation). The scale factor is the signed cube root of the
  //! determinant of the 3x3 part; Standard_ConstructionError when that
  //! determinant is null.
  void SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13, const Standard_Real a14,
                 const Standard_Real a21, const Standard_Real a22, const Standard_Real a23, const Standard_Real a24,
                 const Standard_Real a31, const Standard_Real a32, const Standard_Real a33, const Standard_Real a34);

  //! True when the transformation reverses orientation (its determinant is negative).
  Standard_Boolean IsNegative() const { return scale < 0.0; }
  gp_TrsfForm Form() const { return shape; }
  Standard_Real ScaleFactor() const { return scale; }
  const gp_XYZ& TranslationPart() const { return loc; }

  //! The axis and angle of the rotation part; false when there is no rotation.
  Standard_Boolean GetRotation(gp_XYZ& theAxis, Standard_Real& theAngle) const;
  //! The rotation part as a unit quaternion.
  gp_Quaternion GetRotation() const;

  //! The 3x3 linear part including the scale factor.
  gp_Mat VectorialPart() const
  {
    if (scale == 1.0)
      return matrix;
    return matrix.Multiplied(scale);
  }
  //! The 3x3 linear part without the scale factor.
  const gp_Mat& HVectorialPart() const { return matrix; }

  //! Coefficient of the 3x4 matrix of the transformation (scale applied);
  //! theCol 4 is the translation. Standard_OutOfRange outside 1..3 x 1..4.
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;

  void Invert();
  gp_Trsf Inverted() const { gp_Trsf aRes(*this); aRes.Invert(); return aRes; }

  //! this = this * theT: theT applies first.
  void Multiply(const gp_Trsf& theT);
  void operator*=(const gp_Trsf& theT) { Multiply(theT); }
  gp_Trsf Multiplied(const gp_Trsf& theT) const { gp_Trsf aRes(*this); aRes.Multiply(theT); return aRes; }
  gp_Trsf operator*(const gp_Trsf& theT) const { return Multiplied(theT); }
  //! this = theT * this: theT applies last.
  void PreMultiply(const gp_Trsf& theT);

  //! this ^ theN; a negative power uses the inverse.
  void Power(const Standard_Integer theN);
  gp_Trsf Powered(const Standard_Integer theN) const { gp_Trsf aRes(*this); aRes.Power(theN); return aRes; }

  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    gp_XYZ aCoord(theX, theY, theZ);
    Transforms(aCoord);
    aCoord.Coord(theX, theY, theZ);
  }
  //! Applies the transformation to a point's coordinates.
  void Transforms(gp_XYZ& theCoord) const { gp_ApplyToPoint(shape, scale, matrix, loc, theCoord); }
  //! Applies the vectorial part to a vector's coordinates (no translation).
  void TransformsVector(gp_XYZ& theCoord) const { gp_ApplyToVector(shape, scale, matrix, theCoord); }

  //! Fills a 4x4 matrix (any type with SetValue(row, col, value), 0-based) with
  //! the transformation: rotation times scale, the translation in the last column.
  template <class T, template <class> class Mat4>
  void GetMat4(Mat4<T>& theMat) const
  {
    for (Standard_Integer aRow = 0; aRow < 3; ++aRow)
      for (Standard_Integer aCol = 0; aCol < 4; ++aCol)
        theMat.SetValue(aRow, aCol, static_cast<T>(Value(aRow + 1, aCol + 1)));
    theMat.SetValue(3, 0, static_cast<T>(0));
    theMat.SetValue(3, 1, static_cast<T>(0));
    theMat.SetValue(3, 2, static_cast<T>(0));
    theMat.SetValue(3, 3, static_cast<T>(1));
  }

  void DumpJson(Standard_OStream& theStream) const;

private:
  friend class gp_GTrsf;

  Standard_Real scale;
  gp_TrsfForm shape;
  gp_Mat matrix;
  gp_XYZ loc;
};

#endif
