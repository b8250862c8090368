#include <gp_Pnt2d.hxx>

#include <gp_Ax2d.hxx>

void gp_Pnt2d::Mirror(const gp_Ax2d& theA)
{
  gp_Trsf2d aT;
  aT.SetMirror(theA);
  aT.Transforms(coord);
}

void gp_Pnt2d::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle)
{
  gp_Trsf2d aT;
  aT.SetRotation(theP, theAngle);
  aT.Transforms(coord);
}
