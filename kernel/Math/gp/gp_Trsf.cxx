#include <gp_Trsf.hxx>

#include <gp_Power.pxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf2d.hxx>

namespace
{
  const gp_Mat THE_IDENTITY(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);

  // The matrix whose columns are the three directions of theSystem: it maps
  // coordinates relative to theSystem to absolute ones (without translation).
  gp_Mat axesMatrix(const gp_Ax3& theSystem)
  {
    return gp_Mat(theSystem.XDirection().XYZ(), theSystem.YDirection().XYZ(), theSystem.Direction().XYZ());
  }

  //! Splits a product of axis matrices (a rotation, or a rotation times a
  //! mirror when the systems differ in handedness) into a rotation and the
  //! sign of the scale factor.
  void splitOrthogonal(gp_Mat& theMat, Standard_Real& theScale)
  {
    theScale = 1.0;
    if (theMat.Determinant() < 0.0)
    {
      theMat.Multiply(-1.0);
      theScale = -1.0;
    }
  }

  Standard_Boolean isIdentityMatrix(const gp_Mat& theMat)
  {
    for (Standard_Integer aRow = 1; aRow <= 3; ++aRow)
      for (Standard_Integer aCol = 1; aCol <= 3; ++aCol)
        if (theMat(aRow, aCol) != (aRow == aCol ? 1.0 : 0.0))
          return Standard_False;
    return Standard_True;
  }
}

gp_Trsf::gp_Trsf(const gp_Trsf2d& theT)
: scale(std::fabs(theT.ScaleFactor())),
  shape(gp_CompoundTrsf),
  matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0),
  loc(theT.TranslationPart().X(), theT.TranslationPart().Y(), 0.0)
{
  // The plane map s * M2 becomes the similarity diag(s * M2, |s|): Z is kept
  // (scaled by |s| so that the map stays a similarity). The sign of s goes
  // into the 2x2 block, and a reflection's sign into the scale factor so that
  // the stored matrix remains a rotation.
  const gp_Mat2d& aM = theT.HVectorialPart();
  const Standard_Real aSign = theT.ScaleFactor() < 0.0 ? -1.0 : 1.0;
  matrix(1, 1) = aSign * aM(1, 1);
  matrix(1, 2) = aSign * aM(1, 2);
  matrix(2, 1) = aSign * aM(2, 1);
  matrix(2, 2) = aSign * aM(2, 2);
  if (aM.Determinant() < 0.0)
  {
    matrix.Multiply(-1.0);
    scale = -scale;
  }
  switch (theT.Form())
  {
    case gp_Identity:
    case gp_Translation:
    case gp_Rotation:
      shape = theT.Form();
      break;
    case gp_Scale:
      shape = theT.ScaleFactor() > 0.0 ? gp_Scale : gp_CompoundTrsf;
      break;
    case gp_PntMirror:
      // A half-turn in the plane is a rotation about the Z axis through the centre.
      shape = gp_Rotation;
      break;
    case gp_Ax1Mirror:
      shape = gp_Ax2Mirror;
      break;
    default:
      shape = gp_CompoundTrsf;
      break;
  }
}

void gp_Trsf::SetMirror(const gp_Pnt& theP)
{
  shape = gp_PntMirror;
  scale = -1.0;
  matrix = THE_IDENTITY;
  loc = theP.XYZ().Multiplied(2.0);
}

void gp_Trsf::SetMirror(const gp_Ax1& theA1)
{
  // A half-turn about the axis: M = 2 d d^T - I, a proper rotation.
  shape = gp_Ax1Mirror;
  scale = 1.0;
  matrix.SetDot(theA1.Direction().XYZ());
  matrix.Multiply(2.0);
  matrix.Subtract(THE_IDENTITY);
  const gp_XYZ& aP = theA1.Location().XYZ();
  loc = aP - aP.Multiplied(matrix);
}

void gp_Trsf::SetMirror(const gp_Ax2& theA2)
{
  // x' = x - 2 n (n . (x - P)) = -(2 n n^T - I) x + 2 n (n . P); 2 n n^T - I is a rotation.
  shape = gp_Ax2Mirror;
  scale = -1.0;
  const gp_XYZ& aN = theA2.Direction().XYZ();
  matrix.SetDot(aN);
  matrix.Multiply(2.0);
  matrix.Subtract(THE_IDENTITY);
  loc = aN.Multiplied(2.0 * aN.Dot(theA2.Location().XYZ()));
}

void gp_Trsf::SetRotation(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  shape = gp_Rotation;
  scale = 1.0;
  matrix.SetRotation(theA1.Direction().XYZ(), theAngle);
  const gp_XYZ& aP = theA1.Location().XYZ();
  loc = aP - aP.Multiplied(matrix);
}

void gp_Trsf::SetRotation(const gp_Quaternion& theR)
{
  shape = gp_Rotation;
  scale = 1.0;
  loc = gp_XYZ();
  matrix = theR.GetMatrix();
}

void gp_Trsf::SetRotationPart(const gp_Quaternion& theR)
{
  matrix = theR.GetMatrix();
  const Standard_Boolean hasRotation = !isIdentityMatrix(matrix);
  const Standard_Boolean hasTranslation = loc.SquareModulus() > 0.0;
  switch (shape)
  {
    case gp_Identity:
    case gp_Translation:
    case gp_Rotation:
      if (!hasRotation)
        shape = hasTranslation ? gp_Translation : gp_Identity;
      else
        shape = hasTranslation ? gp_CompoundTrsf : gp_Rotation;
      break;
    default:
      shape = gp_CompoundTrsf;
      break;
  }
}

void gp_Trsf::SetScale(const gp_Pnt& theP, const Standard_Real theS)
{
  if (std::fabs(theS) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Trsf::SetScale() - scale factor is null");
  shape = gp_Scale;
  scale = theS;
  matrix = THE_IDENTITY;
  loc = theP.XYZ().Multiplied(1.0 - theS);
}

void gp_Trsf::SetDisplacement(const gp_Ax3& theFromSystem1, const gp_Ax3& theToSystem2)
{
  // x' = O2 + R2 R1^T (x - O1); both systems have the same handedness only
  // when the product is a rotation, otherwise it is a mirror.
  const gp_Mat aR1 = axesMatrix(theFromSystem1);
  const gp_Mat aR2 = axesMatrix(theToSystem2);
  gp_Mat aM = aR2.Multiplied(aR1.Transposed());
  splitOrthogonal(aM, scale);
  shape = gp_CompoundTrsf;
  matrix = aM;
  loc = theToSystem2.Location().XYZ() - theFromSystem1.Location().XYZ().Multiplied(aM).Multiplied(scale);
}

void gp_Trsf::SetTransformation(const gp_Ax3& theFromSystem1, const gp_Ax3& theToSystem2)
{
  // x' = R2^T (O1 + R1 x - O2)
  const gp_Mat aR1 = axesMatrix(theFromSystem1);
  const gp_Mat aR2T = axesMatrix(theToSystem2).Transposed();
  gp_Mat aM = aR2T.Multiplied(aR1);
  splitOrthogonal(aM, scale);
  shape = gp_CompoundTrsf;
  matrix = aM;
  loc = (theFromSystem1.Location().XYZ() - theToSystem2.Location().XYZ()).Multiplied(aR2T);
}

void gp_Trsf::SetTransformation(const gp_Ax3& theToSystem)
{
  gp_Mat aM = axesMatrix(theToSystem).Transposed();
  loc = theToSystem.Location().XYZ().Reversed().Multiplied(aM);
  splitOrthogonal(aM, scale);
  shape = gp_CompoundTrsf;
  matrix = aM;
}

void gp_Trsf::SetTransformation(const gp_Quaternion& theR, const gp_Vec& theT)
{
  shape = gp_CompoundTrsf;
  scale = 1.0;
  matrix = theR.GetMatrix();
  loc = theT.XYZ();
}

void gp_Trsf::SetTranslation(const gp_Vec& theV)
{
  shape = gp_Translation;
  scale = 1.0;
  matrix = THE_IDENTITY;
  loc = theV.XYZ();
}

void gp_Trsf::SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  SetTranslation(gp_Vec(theP1, theP2));
}

void gp_Trsf::SetTranslationPart(const gp_Vec& theV)
{
  loc = theV.XYZ();
  shape = gp_FormWithTranslation(shape, scale, loc.SquareModulus() != 0.0);
}

void gp_Trsf::SetScaleFactor(const Standard_Real theS)
{
  if (std::fabs(theS) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Trsf::SetScaleFactor() - scale factor is null");
  if (theS == scale)
    return;
  scale = theS;
  shape = gp_FormWithScale(shape, scale, loc.SquareModulus() != 0.0);
}

void gp_Trsf::SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13, const Standard_Real a14,
                        const Standard_Real a21, const Standard_Real a22, const Standard_Real a23, const Standard_Real a24,
                        const Standard_Real a31, const Standard_Real a32, const Standard_Real a33, const Standard_Real a34)
{
  gp_Mat aM(a11, a12, a13, a21, a22, a23, a31, a32, a33);
  const Standard_Real aDet = aM.Determinant();
  if (!(std::fabs(aDet) > gp::Resolution()))
    throw Standard_ConstructionError("gp_Trsf::SetValues() - null determinant");
  const Standard_Real aScale = std::cbrt(aDet);
  aM.Divide(aScale);
  scale = aScale;
  shape = gp_CompoundTrsf;
  matrix = aM;
  loc.SetCoord(a14, a24, a34);
}

Standard_Boolean gp_Trsf::GetRotation(gp_XYZ& theAxis, Standard_Real& theAngle) const
{
  const gp_Quaternion aQ = GetRotation();
  gp_Vec aVec;
  aQ.GetVectorAndAngle(aVec, theAngle);
  theAxis = aVec.XYZ();
  return std::fabs(theAngle) > gp::Resolution();
}

gp_Quaternion gp_Trsf::GetRotation() const
{
  if (shape == gp_Identity || shape == gp_Translation || shape == gp_Scale || shape == gp_PntMirror)
    return gp_Quaternion();
  return gp_Quaternion(matrix);
}

Standard_Real gp_Trsf::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 3 || theCol < 1 || theCol > 4)
    throw Standard_OutOfRange("gp_Trsf::Value() - index is out of range");
  if (theCol == 4)
    return loc.Coord(theRow);
  return scale * matrix(theRow, theCol);
}

void gp_Trsf::Invert()
{
  gp_InvertSimilarity(shape, scale, matrix, loc, "gp_Trsf::Invert() - transformation has null scale");
}

void gp_Trsf::Multiply(const gp_Trsf& theT)
{
  if (theT.shape == gp_Identity)
    return;
  if (shape == gp_Identity)
  {
    *this = theT;
    return;
  }
  gp_ComposeSimilarity(shape, scale, matrix, loc, theT.shape, theT.scale, theT.matrix, theT.loc);
}

void gp_Trsf::PreMultiply(const gp_Trsf& theT)
{
  gp_Trsf aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}

void gp_Trsf::Power(const Standard_Integer theN)
{
  if (theN == 1 || shape == gp_Identity)
    return;
  if (theN == 0)
  {
    *this = gp_Trsf();
    return;
  }
  gp_RaiseToPower(*this, theN, gp_Trsf());
}

void gp_Trsf::DumpJson(Standard_OStream& theStream) const
{
  theStream << "{\"gp_Trsf\": {";
  matrix.DumpJson(theStream);
  theStream << ", ";
  loc.DumpJson(theStream);
  theStream << ", \"shape\": " << static_cast<int>(shape) << ", \"scale\": " << scale << "}}";
}
