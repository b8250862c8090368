#include <gce_MakeLin.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

gce_MakeLin::gce_MakeLin(const gp_Ax1& theA1)
{
  if (!gce_Finite::IsFinite(theA1))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin(theA1);
}

gce_MakeLin::gce_MakeLin(const gp_Pnt& theP, const gp_Dir& theV)
{
  if (!gce_Finite::AllFinite(theP, theV))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin(theP, theV);
}

gce_MakeLin::gce_MakeLin(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  const gp_XYZ aV = theP2.XYZ() - theP1.XYZ();
  if (!gce_Finite::IsFinite(aV) || aV.Modulus() <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myLin = gp_Lin(theP1, gp_Dir(aV));
}

gce_MakeLin::gce_MakeLin(const gp_Lin& theLin, const gp_Pnt& thePoint)
{
  if (!gce_Finite::AllFinite(theLin, thePoint))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin(thePoint, theLin.Direction());
}

const gp_Lin& gce_MakeLin::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("gce_MakeLin::Value() - not done");
  return myLin;
}
