#include <gce_MakeLin2d.hxx>

#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

gce_MakeLin2d::gce_MakeLin2d(const gp_Ax2d& theA)
{
  if (!gce_Finite::IsFinite(theA))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin2d(theA);
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& theP, const gp_Dir2d& theV)
{
  if (!gce_Finite::AllFinite(theP, theV))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin2d(theP, theV);
}

gce_MakeLin2d::gce_MakeLin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC)
{
  if (!gce_Finite::AllFinite(theA, theB, theC) || gp_XY(theA, theB).Modulus() <= gp::Resolution())
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin2d(theA, theB, theC);
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  const gp_XY aV = theP2.XY() - theP1.XY();
  if (!gce_Finite::IsFinite(aV) || aV.Modulus() <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myLin = gp_Lin2d(theP1, gp_Dir2d(aV));
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& theLin, const Standard_Real theDist)
{
  if (!gce_Finite::AllFinite(theLin, theDist))
  {
    myStatus = gce_NullAxis;
    return;
  }
  // The left of a direction (x, y) is (-y, x).
  const gp_XY& aD = theLin.Direction().XY();
  const gp_XY aLoc = theLin.Location().XY() + gp_XY(-aD.Y(), aD.X()) * theDist;
  myLin = gp_Lin2d(gp_Pnt2d(aLoc), theLin.Direction());
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& theLin, const gp_Pnt2d& thePoint)
{
  if (!gce_Finite::AllFinite(theLin, thePoint))
    myStatus = gce_NullAxis;
  else
    myLin = gp_Lin2d(thePoint, theLin.Direction());
}

const gp_Lin2d& gce_MakeLin2d::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("gce_MakeLin2d::Value() - not done");
  return myLin;
}
