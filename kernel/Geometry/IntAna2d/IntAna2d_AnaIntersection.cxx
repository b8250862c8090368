#include <IntAna2d_AnaIntersection.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  Standard_Boolean isFinite(const gp_XY& theXY) { return std::isfinite(theXY.X()) && std::isfinite(theXY.Y()); }

  Standard_Boolean isFinite(const gp_Lin2d& theL)
  {
    return isFinite(theL.Location().XY()) && isFinite(theL.Direction().XY());
  }

  Standard_Boolean isFinite(const gp_Circ2d& theC)
  {
    return isFinite(theC.Location().XY()) && isFinite(theC.XAxis().Direction().XY())
        && isFinite(theC.YAxis().Direction().XY()) && std::isfinite(theC.Radius());
  }

  Standard_Real cross(const gp_XY& theA, const gp_XY& theB) { return theA.X() * theB.Y() - theA.Y() * theB.X(); }
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& theL1, const gp_Lin2d& theL2)
{
  Perform(theL1, theL2);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Circ2d& theC1, const gp_Circ2d& theC2)
{
  Perform(theC1, theC2);
}

IntAna2d_AnaIntersection::IntAna2d_AnaIntersection(const gp_Lin2d& theL, const gp_Circ2d& theC)
{
  Perform(theL, theC);
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& theL1, const gp_Lin2d& theL2)
{
  myDone = Standard_False;
  myIdentical = myParallel = Standard_False;
  myNbPoints = 0;
  if (!isFinite(theL1) || !isFinite(theL2))
    return;
  myDone = Standard_True;
  const gp_XY& aD1 = theL1.Direction().XY();
  const gp_XY& aD2 = theL2.Direction().XY();
  const gp_XY aW = theL2.Location().XY() - theL1.Location().XY();
  const Standard_Real aCross = cross(aD1, aD2);
  if (std::fabs(aCross) <= Precision::Angular())
  {
    // Parallel: the distance between the lines tells identical from apart.
    if (std::fabs(cross(aD1, aW)) <= Precision::Confusion())
      myIdentical = Standard_True;
    else
      myParallel = Standard_True;
    return;
  }
  const Standard_Real aT1 = cross(aW, aD2) / aCross;
  const Standard_Real aT2 = cross(aW, aD1) / aCross;
  myPoints[0] = IntAna2d_IntPoint(ElCLib::Value(aT1, theL1), aT1, aT2);
  myNbPoints = 1;
}

void IntAna2d_AnaIntersection::Perform(const gp_Circ2d& theC1, const gp_Circ2d& theC2)
{
  myDone = Standard_False;
  myIdentical = myParallel = Standard_False;
  myNbPoints = 0;
  if (!isFinite(theC1) || !isFinite(theC2))
    return;
  myDone = Standard_True;
  const Standard_Real aTol = Precision::Confusion();
  const Standard_Real aR1 = theC1.Radius(), aR2 = theC2.Radius();
  const gp_XY aW = theC2.Location().XY() - theC1.Location().XY();
  const Standard_Real aDist = aW.Modulus();
  if (aDist <= aTol)
  {
    if (std::fabs(aR1 - aR2) <= aTol)
      myIdentical = Standard_True;
    else
      myParallel = Standard_True;
    return;
  }
  if (aDist > aR1 + aR2 + aTol || aDist < std::fabs(aR1 - aR2) - aTol)
    return;
  const gp_XY aU = aW / aDist;
  const gp_XY aN(-aU.Y(), aU.X());
  // Distance from the first centre to the chord, then half the chord.
  Standard_Real anAlong = (aR1 * aR1 - aR2 * aR2 + aDist * aDist) / (2.0 * aDist);
  anAlong = std::max(-aR1, std::min(aR1, anAlong));
  const Standard_Real aHalf2 = aR1 * aR1 - anAlong * anAlong;
  const Standard_Boolean isTangent =
    std::fabs(aDist - (aR1 + aR2)) <= aTol || std::fabs(aDist - std::fabs(aR1 - aR2)) <= aTol;
  const Standard_Real aHalf = isTangent ? 0.0 : std::sqrt(std::max(0.0, aHalf2));
  const gp_XY aFoot = theC1.Location().XY() + aU * anAlong;
  const Standard_Integer aNb = aHalf > 0.0 ? 2 : 1;
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const gp_Pnt2d aP(aFoot + aN * (i == 0 ? aHalf : -aHalf));
    myPoints[i] = IntAna2d_IntPoint(aP, ElCLib::Parameter(theC1, aP), ElCLib::Parameter(theC2, aP));
  }
  myNbPoints = aNb;
  if (aNb == 2 && myPoints[1].ParamOnFirst() < myPoints[0].ParamOnFirst())
    std::swap(myPoints[0], myPoints[1]);
}

void IntAna2d_AnaIntersection::Perform(const gp_Lin2d& theL, const gp_Circ2d& theC)
{
  myDone = Standard_False;
  myIdentical = myParallel = Standard_False;
  myNbPoints = 0;
  if (!isFinite(theL) || !isFinite(theC))
    return;
  myDone = Standard_True;
  const Standard_Real aTol = Precision::Confusion();
  const gp_XY& aD = theL.Direction().XY();
  const gp_XY aW = theC.Location().XY() - theL.Location().XY();
  const Standard_Real aFootT = aW.Dot(aD);
  const Standard_Real aDist = std::fabs(cross(aD, aW));
  const Standard_Real aR = theC.Radius();
  if (aDist > aR + aTol)
    return;
  const Standard_Real aHalf = std::fabs(aDist - aR) <= aTol ? 0.0 : std::sqrt(aR * aR - aDist * aDist);
  const Standard_Integer aNb = aHalf > 0.0 ? 2 : 1;
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const Standard_Real aT = aFootT + (i == 0 ? -aHalf : aHalf);
    const gp_Pnt2d aP = ElCLib::Value(aT, theL);
    myPoints[i] = IntAna2d_IntPoint(aP, aT, ElCLib::Parameter(theC, aP));
  }
  myNbPoints = aNb;
}

Standard_Boolean IntAna2d_AnaIntersection::IsEmpty() const
{
  if (!myDone)
    throw StdFail_NotDone("IntAna2d_AnaIntersection::IsEmpty() - not done");
  return myNbPoints == 0;
}

Standard_Boolean IntAna2d_AnaIntersection::IdenticalElements() const
{
  if (!myDone)
    throw StdFail_NotDone("IntAna2d_AnaIntersection::IdenticalElements() - not done");
  return myIdentical;
}

Standard_Boolean IntAna2d_AnaIntersection::ParallelElements() const
{
  if (!myDone)
    throw StdFail_NotDone("IntAna2d_AnaIntersection::ParallelElements() - not done");
  return myParallel;
}

Standard_Integer IntAna2d_AnaIntersection::NbPoints() const
{
  if (!myDone)
    throw StdFail_NotDone("IntAna2d_AnaIntersection::NbPoints() - not done");
  return myNbPoints;
}

const IntAna2d_IntPoint& IntAna2d_AnaIntersection::Point(const Standard_Integer theIndex) const
{
  if (!myDone)
    throw StdFail_NotDone("IntAna2d_AnaIntersection::Point() - not done");
  if (theIndex < 1 || theIndex > myNbPoints)
    throw Standard_OutOfRange("IntAna2d_AnaIntersection::Point() - index out of range");
  return myPoints[theIndex - 1];
}
