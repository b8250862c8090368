#include <gce_MakePln.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

gce_MakePln::gce_MakePln(const gp_Ax2& theA2)
{
  if (!gce_Finite::IsFinite(theA2))
    myStatus = gce_NullAxis;
  else
    myPln = gp_Pln(gp_Ax3(theA2));
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP, const gp_Dir& theV)
{
  if (!gce_Finite::AllFinite(theP, theV))
    myStatus = gce_NullAxis;
  else
    myPln = gp_Pln(theP, theV);
}

gce_MakePln::gce_MakePln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                         const Standard_Real theD)
{
  if (!gce_Finite::AllFinite(theA, theB, theC, theD) || gp_XYZ(theA, theB, theC).Modulus() <= gp::Resolution())
    myStatus = gce_BadEquation;
  else
    myPln = gp_Pln(theA, theB, theC, theD);
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gp_XYZ aV1 = theP2.XYZ() - theP1.XYZ();
  const gp_XYZ aV2 = theP3.XYZ() - theP1.XYZ();
  const Standard_Real aL1 = aV1.Modulus(), aL2 = aV2.Modulus();
  if (!gce_Finite::AllFinite(aV1, aV2) || aL1 <= gp::Resolution() || aL2 <= gp::Resolution()
      || (aV2 - aV1).Modulus() <= gp::Resolution())
  {
    myStatus = gce_ConfusedPoints;
    return;
  }
  // The sine of the angle at theP1: rounding leaves aligned points a normal
  // of about 1e-16 times the lengths, which would give an arbitrary plane.
  const gp_XYZ aN = aV1 ^ aV2;
  if (aN.Modulus() <= Precision::Angular() * aL1 * aL2)
  {
    myStatus = gce_ColinearPoints;
    return;
  }
  myPln = gp_Pln(gp_Ax3(theP1, gp_Dir(aN), gp_Dir(aV1)));
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  const gp_XYZ aV = theP2.XYZ() - theP1.XYZ();
  if (!gce_Finite::IsFinite(aV) || aV.Modulus() <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myPln = gp_Pln(theP1, gp_Dir(aV));
}

gce_MakePln::gce_MakePln(const gp_Pln& thePln, const gp_Pnt& thePoint)
{
  if (!gce_Finite::AllFinite(thePln, thePoint))
  {
    myStatus = gce_NullAxis;
    return;
  }
  myPln = thePln;
  myPln.SetLocation(thePoint);
}

gce_MakePln::gce_MakePln(const gp_Pln& thePln, const Standard_Real theDist)
{
  if (!gce_Finite::AllFinite(thePln, theDist))
  {
    myStatus = gce_NullAxis;
    return;
  }
  myPln = thePln;
  myPln.SetLocation(gp_Pnt(thePln.Location().XYZ() + thePln.Axis().Direction().XYZ() * theDist));
}

gce_MakePln::gce_MakePln(const gp_Ax1& theAxis)
{
  if (!gce_Finite::IsFinite(theAxis))
    myStatus = gce_NullAxis;
  else
    myPln = gp_Pln(theAxis.Location(), theAxis.Direction());
}

const gp_Pln& gce_MakePln::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("gce_MakePln::Value() - not done");
  return myPln;
}
