#include <GC_MakeCircle.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>
#include <gp_Lin.hxx>

namespace
{
  gce_ErrorType makeCircle(const gp_Ax2& thePos, const Standard_Real theRadius,
                           quorvane::handle<Geom_Circle>& theResult)
  {
    if (!gce_Finite::IsFinite(thePos))
      return gce_NullAxis;
    if (!(theRadius >= 0.0) || !std::isfinite(theRadius))
      return gce_NegativeRadius;
    theResult = new Geom_Circle(thePos, theRadius);
    return gce_Done;
  }
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theC)
{
  myStatus = makeCircle(theC.Position(), theC.Radius(), myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  myStatus = makeCircle(theA2, theRadius, myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theCirc, const Standard_Real theDist)
{
  myStatus = makeCircle(theCirc.Position(), theCirc.Radius() + theDist, myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Circ& theCirc, const gp_Pnt& thePoint)
{
  if (!gce_Finite::IsFinite(thePoint))
    myStatus = gce_ConfusedPoints;
  else
    myStatus = makeCircle(theCirc.Position(), gp_Lin(theCirc.Axis()).Distance(thePoint), myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  const gp_XYZ aB = theP2.XYZ() - theP1.XYZ();
  const gp_XYZ aC = theP3.XYZ() - theP1.XYZ();
  const Standard_Real aLB = aB.Modulus(), aLC = aC.Modulus();
  if (!gce_Finite::AllFinite(aB, aC) || aLB <= gp::Resolution() || aLC <= gp::Resolution()
      || (aC - aB).Modulus() <= gp::Resolution())
  {
    myStatus = gce_ConfusedPoints;
    return;
  }
  const gp_XYZ aN = aB ^ aC;
  const Standard_Real aSqN = aN.SquareModulus();
  if (aN.Modulus() <= Precision::Angular() * aLB * aLC)
  {
    myStatus = gce_ColinearPoints;
    return;
  }
  // Circumcentre relative to theP1; the normal (P2 - P1) ^ (P3 - P1) makes
  // the circle run from theP1 through theP2 to theP3.
  const gp_XYZ aRel = ((aN ^ aB) * aC.SquareModulus() + (aC ^ aN) * aB.SquareModulus()) / (2.0 * aSqN);
  const gp_Pnt aCenter(theP1.XYZ() + aRel);
  myStatus = makeCircle(gp_Ax2(aCenter, gp_Dir(aN), gp_Dir(-aRel)), aRel.Modulus(), myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Dir& theNorm, const Standard_Real theRadius)
{
  if (!gce_Finite::AllFinite(theCenter, theNorm))
    myStatus = gce_NullAxis;
  else
    myStatus = makeCircle(gp_Ax2(theCenter, theNorm), theRadius, myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Pnt& theCenter, const gp_Pnt& thePtAxis, const Standard_Real theRadius)
{
  const gp_XYZ aN = thePtAxis.XYZ() - theCenter.XYZ();
  if (!gce_Finite::IsFinite(aN) || aN.Modulus() <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myStatus = makeCircle(gp_Ax2(theCenter, gp_Dir(aN)), theRadius, myResult);
}

GC_MakeCircle::GC_MakeCircle(const gp_Ax1& theAxis, const Standard_Real theRadius)
{
  if (!gce_Finite::IsFinite(theAxis))
    myStatus = gce_NullAxis;
  else
    myStatus = makeCircle(gp_Ax2(theAxis.Location(), theAxis.Direction()), theRadius, myResult);
}

const quorvane::handle<Geom_Circle>& GC_MakeCircle::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeCircle::Value() - not done");
  return myResult;
}
