#include <gp_Pnt.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

void gp_Pnt::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  aT.Transforms(coord);
}

void gp_Pnt::Mirror(const gp_Ax2& theA2)
{
  gp_Trsf aT;
  aT.SetMirror(theA2);
  aT.Transforms(coord);
}

void gp_Pnt::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  aT.Transforms(coord);
}
