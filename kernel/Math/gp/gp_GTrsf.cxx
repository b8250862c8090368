#include <gp_GTrsf.hxx>

#include <gp_Power.pxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

namespace
{
  const gp_Mat THE_IDENTITY(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
  // Largest deviation of (M/s)^T (M/s) from the identity for M to count as a
  // scaled rotation.
  const Standard_Real THE_ORTHOGONALITY_TOLERANCE = 1.0e-12;
}

void gp_GTrsf::SetAffinity(const gp_Ax1& theA1, const Standard_Real theRatio)
{
  // x' = P + d d^T (x - P) + r (I - d d^T)(x - P)
  gp_Mat aDot;
  aDot.SetDot(theA1.Direction().XYZ());
  matrix = THE_IDENTITY.Subtracted(aDot).Multiplied(theRatio).Added(aDot);
  const gp_XYZ& aP = theA1.Location().XYZ();
  loc = aP - aP.Multiplied(matrix);
  shape = gp_Other;
  scale = 0.0;
}

void gp_GTrsf::SetAffinity(const gp_Ax2& theA2, const Standard_Real theRatio)
{
  // x' = x + (r - 1) n n^T (x - P)
  gp_Mat aDot;
  aDot.SetDot(theA2.Direction().XYZ());
  matrix = THE_IDENTITY.Added(aDot.Multiplied(theRatio - 1.0));
  const gp_XYZ& aP = theA2.Location().XYZ();
  loc = aP - aP.Multiplied(matrix);
  shape = gp_Other;
  scale = 0.0;
}

void gp_GTrsf::SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const Standard_Real theValue)
{
  if (theRow < 1 || theRow > 3 || theCol < 1 || theCol > 4)
    throw Standard_OutOfRange("gp_GTrsf::SetValue() - index is out of range");
  if (theCol == 4)
    loc.SetCoord(theRow, theValue);
  else
    matrix(theRow, theCol) = theValue;
  shape = gp_Other;
  scale = 0.0;
}

void gp_GTrsf::SetTranslationPart(const gp_XYZ& theCoord)
{
  loc = theCoord;
  const Standard_Boolean isNull = loc.SquareModulus() == 0.0;
  switch (shape)
  {
    case gp_Other:
    case gp_CompoundTrsf:
      break;
    case gp_Identity:
    case gp_Translation:
      shape = isNull ? gp_Identity : gp_Translation;
      break;
    case gp_Scale:
    case gp_PntMirror:
      break;
    default:
      if (!isNull)
        shape = gp_CompoundTrsf;
      break;
  }
}

void gp_GTrsf::SetForm()
{
  const Standard_Real aDet = matrix.Determinant();
  if (!(std::fabs(aDet) > gp::Resolution()))
    throw Standard_ConstructionError("gp_GTrsf::SetForm() - null determinant");
  const Standard_Real aScale = std::cbrt(aDet);
  const gp_Mat aM = matrix.Divided(aScale);
  const gp_Mat aProduct = aM.Transposed().Multiplied(aM).Subtracted(THE_IDENTITY);
  for (Standard_Integer aRow = 1; aRow <= 3; ++aRow)
    for (Standard_Integer aCol = 1; aCol <= 3; ++aCol)
      if (!(std::fabs(aProduct(aRow, aCol)) <= THE_ORTHOGONALITY_TOLERANCE))
      {
        shape = gp_Other;
        return;
      }
  if (shape == gp_Other)
    shape = gp_CompoundTrsf;
  scale = aScale;
}

Standard_Real gp_GTrsf::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 3 || theCol < 1 || theCol > 4)
    throw Standard_OutOfRange("gp_GTrsf::Value() - index is out of range");
  if (theCol == 4)
    return loc.Coord(theRow);
  return matrix(theRow, theCol);
}

void gp_GTrsf::Invert()
{
  if (shape == gp_Identity)
    return;
  matrix.Invert();
  loc = loc.Reversed().Multiplied(matrix);
  if (shape != gp_Other && scale != 0.0)
    scale = 1.0 / scale;
}

void gp_GTrsf::Multiply(const gp_GTrsf& theT)
{
  if (theT.shape == gp_Identity)
    return;
  if (shape == gp_Identity)
  {
    *this = theT;
    return;
  }
  loc.Add(theT.loc.Multiplied(matrix));
  matrix.Multiply(theT.matrix);
  if (shape == gp_Other || theT.shape == gp_Other)
  {
    shape = gp_Other;
    scale = 0.0;
  }
  else
  {
    shape = gp_CompoundTrsf;
    scale *= theT.scale;
  }
}

void gp_GTrsf::PreMultiply(const gp_GTrsf& theT)
{
  gp_GTrsf aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}

void gp_GTrsf::Power(const Standard_Integer theN)
{
  if (theN == 1 || shape == gp_Identity)
    return;
  gp_RaiseToPower(*this, theN, gp_GTrsf());
}

gp_Trsf gp_GTrsf::Trsf() const
{
  if (shape == gp_Other)
    throw Standard_ConstructionError("gp_GTrsf::Trsf() - non-orthogonal GTrsf");
  gp_Trsf aT;
  if (shape == gp_Identity)
    return aT;
  const Standard_Real aDet = matrix.Determinant();
  if (!(std::fabs(aDet) > gp::Resolution()))
    throw Standard_ConstructionError("gp_GTrsf::Trsf() - non-orthogonal GTrsf");
  // The linear part here is always scale times a rotation; recover both from
  // the determinant rather than trusting the stored factor.
  const Standard_Real aScale = std::cbrt(aDet);
  aT.scale = aScale;
  aT.matrix = matrix.Divided(aScale);
  aT.loc = loc;
  aT.shape = shape;
  return aT;
}
