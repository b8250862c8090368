#include <gp_Dir2d.hxx>

#include <gp_Ax2d.hxx>

void gp_Dir2d::Mirror(const gp_Ax2d& theA)
{
  Mirror(theA.Direction());
}

void gp_Dir2d::Transform(const gp_Trsf2d& theT)
{
  switch (theT.Form())
  {
    case gp_Identity:
    case gp_Translation:
      return;
    case gp_Scale:
    case gp_PntMirror:
      if (theT.ScaleFactor() < 0.0)
        coord.Reverse();
      return;
    default:
    {
      gp_XY aCoord = coord.Multiplied(theT.HVectorialPart());
      if (theT.ScaleFactor() < 0.0)
        aCoord.Reverse();
      setNormalized(aCoord, "gp_Dir2d::Transform() - result vector has zero norm");
      return;
    }
  }
}
