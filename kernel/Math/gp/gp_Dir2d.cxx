#include <gp_Dir2d.hxx>

#include <gp_Ax2d.hxx>

void gp_Dir2d::Mirror(const gp_Ax2d& theA)
{
  Mirror(theA.Direction());
}

void gp_Dir2d::Transform(const gp_Trsf2d& theT)
{
  gp_XY aCoord = coord;
  if (gp_ApplyToDirection(theT.Form(), theT.ScaleFactor(), theT.HVectorialPart(), aCoord))
    setNormalized(aCoord, "gp_Dir2d::Transform() - result vector has zero norm");
  else
    coord = aCoord;
}
