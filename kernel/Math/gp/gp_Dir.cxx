#include <gp_Dir.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

void gp_Dir::Mirror(const gp_Dir& theV)
{
  const gp_XYZ& aDir = theV.coord;
  setNormalized(aDir.Multiplied(2.0 * aDir.Dot(coord)) - coord, "gp_Dir::Mirror() - result vector has zero norm");
}

void gp_Dir::Mirror(const gp_Ax1& theA1)
{
  Mirror(theA1.Direction());
}

void gp_Dir::Mirror(const gp_Ax2& theA2)
{
  const gp_XYZ& aN = theA2.Direction().XYZ();
  setNormalized(coord - aN.Multiplied(2.0 * aN.Dot(coord)), "gp_Dir::Mirror() - result vector has zero norm");
}

void gp_Dir::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void gp_Dir::Transform(const gp_Trsf& theT)
{
  gp_XYZ aCoord = coord;
  // Renormalise after a matrix: the rotation part read from a file may be slightly off.
  if (gp_ApplyToDirection(theT.Form(), theT.ScaleFactor(), theT.HVectorialPart(), aCoord))
    setNormalized(aCoord, "gp_Dir::Transform() - result vector has zero norm");
  else
    coord = aCoord;
}
