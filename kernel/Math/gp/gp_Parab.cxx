#include <gp_Parab.hxx>

#include <gp_Lin.hxx>

gp_Parab::gp_Parab(const gp_Ax1& theD, const gp_Pnt& theF)
{
  const gp_Lin aDirectrix(theD);
  focalLength = aDirectrix.Distance(theF) / 2.0;
  // The X direction points from the directrix to the focus.
  const gp_Ax1 anAxis = aDirectrix.Normal(theF).Position();
  const gp_Ax1 anYAxis = aDirectrix.Position();
  pos = gp_Ax2(gp_Pnt(theF.XYZ() - anAxis.Direction().XYZ() * focalLength),
               anAxis.Direction().Crossed(anYAxis.Direction()), anAxis.Direction());
}
