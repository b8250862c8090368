#ifndef gp_GTrsf_HeaderFile
#define gp_GTrsf_HeaderFile

#include <gp_Trsf.hxx>

class gp_Ax1;
class gp_Ax2;

//! A general affine transformation of 3D space: x -> M * x + T with any
//! invertible or singular 3x3 matrix M. The form is gp_Other when M is not
//! a scaled rotation; otherwise the transformation is also a gp_Trsf.
class gp_GTrsf
{
public:
  //! The identity.
  gp_GTrsf() : matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), shape(gp_Identity), scale(1.0) {}
  //! The same transformation as theT (matrix with the scale applied, translation, form and scale).
  gp_GTrsf(const gp_Trsf& theT)
  : matrix(theT.VectorialPart()), loc(theT.TranslationPart()), shape(theT.Form()), scale(theT.ScaleFactor()) {}
  //! Linear part theM, translation theV; the form is gp_Other.
  gp_GTrsf(const gp_Mat& theM, const gp_XYZ& theV) : matrix(theM), loc(theV), shape(gp_Other), scale(0.0) {}

  //! Affinity of ratio theRatio in the direction of theA1, about that axis:
  //! a point moves away from the axis by theRatio times its distance.
  void SetAffinity(const gp_Ax1& theA1, const Standard_Real theRatio);
  //! Affinity of ratio theRatio perpendicular to the plane of theA2.
  void SetAffinity(const gp_Ax2& theA2, const Standard_Real theRatio);
  //! Sets a coefficient of the 3x4 matrix (column 4 is the translation); the form becomes gp_Other.
  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue);
  //! Replaces the linear part; the form becomes gp_Other.
  void SetVectorialPart(const gp_Mat& theMatrix)
  {
    matrix = theMatrix;
    shape = gp_Other;
    scale = 0.0;
  }
  void SetTranslationPart(const gp_XYZ& theCoord);
  void SetTrsf(const gp_Trsf& theT) { *this = gp_GTrsf(theT); }

  //! True when the linear part has a negative determinant.
  Standard_Boolean IsNegative() const { return matrix.Determinant() < 0.0; }
  //! True when the linear part is singular.
  Standard_Boolean IsSingular() const { return matrix.IsSingular(); }
  gp_TrsfForm Form() const { return shape; }
  //! Classifies the transformation: gp_Other unless the linear part is a
  //! uniform scaling of an orthogonal matrix, in which case a general form
  //! becomes gp_CompoundTrsf and the scale factor is set.
  //! Standard_ConstructionError when the linear part is singular.
  void SetForm();
  void SetForm(const gp_TrsfForm theForm) { shape = theForm; }
  const gp_XYZ& TranslationPart() const { return loc; }
  //! The 3x3 linear part.
  const gp_Mat& VectorialPart() const { return matrix; }
  Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;

  //! Standard_ConstructionError when the linear part is singular.
  void Invert();
  gp_GTrsf Inverted() const { gp_GTrsf aRes(*this); aRes.Invert(); return aRes; }
  //! this = this * theT: theT applies first.
  void Multiply(const gp_GTrsf& theT);
  void operator*=(const gp_GTrsf& theT) { Multiply(theT); }
  gp_GTrsf Multiplied(const gp_GTrsf& theT) const { gp_GTrsf aRes(*this); aRes.Multiply(theT); return aRes; }
  gp_GTrsf operator*(const gp_GTrsf& theT) const { return Multiplied(theT); }
  void PreMultiply(const gp_GTrsf& theT);
  void Power(const Standard_Integer theN);
  gp_GTrsf Powered(const Standard_Integer theN) const { gp_GTrsf aRes(*this); aRes.Power(theN); return aRes; }

  void Transforms(gp_XYZ& theCoord) const
  {
    theCoord.Multiply(matrix);
    theCoord.Add(loc);
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    gp_XYZ aCoord(theX, theY, theZ);
    Transforms(aCoord);
    aCoord.Coord(theX, theY, theZ);
  }

  //! The transformation as a gp_Trsf; Standard_ConstructionError
  //! "gp_GTrsf::Trsf() - non-orthogonal GTrsf" when the form is gp_Other.
  gp_Trsf Trsf() const;

private:
  gp_Mat matrix;
  gp_XYZ loc;
  gp_TrsfForm shape;
  Standard_Real scale;
};

#endif
