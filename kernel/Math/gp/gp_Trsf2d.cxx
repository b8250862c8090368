#include <gp_Trsf2d.hxx>

#include <gp_Power.pxx>

#include <gp_Ax2d.hxx>
#include <gp_Trsf.hxx>

namespace
{
  const gp_Mat2d THE_IDENTITY2D(1.0, 0.0, 0.0, 1.0);

  // Columns: the X direction of theA and that direction turned by +PI/2.
  gp_Mat2d axesMatrix(const gp_Ax2d& theA)
  {
    const gp_XY& aX = theA.Direction().XY();
    return gp_Mat2d(aX, gp_XY(-aX.Y(), aX.X()));
  }
}

gp_Trsf2d::gp_Trsf2d(const gp_Trsf& theT)
: scale(theT.ScaleFactor()),
  shape(theT.Form()),
  matrix(theT.HVectorialPart()(1, 1), theT.HVectorialPart()(1, 2),
         theT.HVectorialPart()(2, 1), theT.HVectorialPart()(2, 2)),
  loc(theT.TranslationPart().X(), theT.TranslationPart().Y())
{
}

void gp_Trsf2d::SetMirror(const gp_Pnt2d& theP)
{
  shape = gp_PntMirror;
  scale = -1.0;
  matrix = THE_IDENTITY2D;
  loc = theP.XY().Multiplied(2.0);
}

void gp_Trsf2d::SetMirror(const gp_Ax2d& theA)
{
  // x' = (2 d d^T - I)(x - P) + P, stored as scale -1 times (I - 2 d d^T).
  shape = gp_Ax1Mirror;
  scale = -1.0;
  const Standard_Real aDx = theA.Direction().X(), aDy = theA.Direction().Y();
  matrix = gp_Mat2d(1.0 - 2.0 * aDx * aDx, -2.0 * aDx * aDy, -2.0 * aDx * aDy, 1.0 - 2.0 * aDy * aDy);
  const gp_XY& aP = theA.Location().XY();
  loc = aP + aP.Multiplied(matrix);
}

void gp_Trsf2d::SetRotation(const gp_Pnt2d& theP, const Standard_Real theAngle)
{
  shape = gp_Rotation;
  scale = 1.0;
  matrix.SetRotation(theAngle);
  const gp_XY& aP = theP.XY();
  loc = aP - aP.Multiplied(matrix);
}

void gp_Trsf2d::SetScale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  if (std::fabs(theS) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Trsf2d::SetScale() - scale factor is null");
  shape = gp_Scale;
  scale = theS;
  matrix = THE_IDENTITY2D;
  loc = theP.XY().Multiplied(1.0 - theS);
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theFromSystem1, const gp_Ax2d& theToSystem2)
{
  const gp_Mat2d aR2T = axesMatrix(theToSystem2).Transposed();
  shape = gp_CompoundTrsf;
  scale = 1.0;
  matrix = aR2T.Multiplied(axesMatrix(theFromSystem1));
  loc = (theFromSystem1.Location().XY() - theToSystem2.Location().XY()).Multiplied(aR2T);
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theToSystem)
{
  shape = gp_CompoundTrsf;
  scale = 1.0;
  matrix = axesMatrix(theToSystem).Transposed();
  loc = theToSystem.Location().XY().Reversed().Multiplied(matrix);
}

void gp_Trsf2d::SetTranslation(const gp_Vec2d& theV)
{
  shape = gp_Translation;
  scale = 1.0;
  matrix = THE_IDENTITY2D;
  loc = theV.XY();
}

void gp_Trsf2d::SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  SetTranslation(gp_Vec2d(theP1, theP2));
}

void gp_Trsf2d::SetTranslationPart(const gp_Vec2d& theV)
{
  loc = theV.XY();
  shape = gp_FormWithTranslation(shape, scale, loc.SquareModulus() != 0.0);
}

void gp_Trsf2d::SetScaleFactor(const Standard_Real theS)
{
  if (std::fabs(theS) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Trsf2d::SetScaleFactor() - scale factor is null");
  if (theS == scale)
    return;
  scale = theS;
  shape = gp_FormWithScale(shape, scale, loc.SquareModulus() != 0.0);
}

void gp_Trsf2d::SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13,
                          const Standard_Real a21, const Standard_Real a22, const Standard_Real a23)
{
  gp_Mat2d aM(a11, a12, a21, a22);
  const Standard_Real aDet = aM.Determinant();
  if (!(std::fabs(aDet) > gp::Resolution()))
    throw Standard_ConstructionError("gp_Trsf2d::SetValues() - null determinant");
  scale = std::sqrt(std::fabs(aDet));
  aM.Divide(scale);
  shape = gp_CompoundTrsf;
  matrix = aM;
  loc.SetCoord(a13, a23);
}

Standard_Real gp_Trsf2d::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 2 || theCol < 1 || theCol > 3)
    throw Standard_OutOfRange("gp_Trsf2d::Value() - index is out of range");
  if (theCol == 3)
    return loc.Coord(theRow);
  return scale * matrix(theRow, theCol);
}

void gp_Trsf2d::Invert()
{
  gp_InvertSimilarity(shape, scale, matrix, loc, "gp_Trsf2d::Invert() - transformation has null scale");
}

void gp_Trsf2d::Multiply(const gp_Trsf2d& theT)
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

void gp_Trsf2d::PreMultiply(const gp_Trsf2d& theT)
{
  gp_Trsf2d aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}

void gp_Trsf2d::Power(const Standard_Integer theN)
{
  if (theN == 1 || shape == gp_Identity)
    return;
  gp_RaiseToPower(*this, theN, gp_Trsf2d());
}
