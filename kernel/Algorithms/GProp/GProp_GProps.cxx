#include <GProp_GProps.hxx>

#include <Standard_DomainError.hxx>

namespace
{
  //! The inertia tensor about theTo of a body whose tensor about theFrom is
  //! theJ, with mass theMass and first moments theS about theFrom: the
  //! parallel-axis rule written with first moments, so it holds whatever
  //! the mass (also 0 or negative).
  gp_Mat shiftInertia(const gp_Mat& theJ, const Standard_Real theMass, const gp_XYZ& theS, const gp_XYZ& theFrom,
                      const gp_XYZ& theTo)
  {
    const gp_XYZ aD = theFrom - theTo;
    const Standard_Real aTrace = 2.0 * aD.Dot(theS) + theMass * aD.SquareModulus();
    gp_Mat aResult = theJ;
    for (Standard_Integer i = 1; i <= 3; ++i)
      for (Standard_Integer j = 1; j <= 3; ++j)
      {
        const Standard_Real anOuter =
          aD.Coord(i) * theS.Coord(j) + theS.Coord(i) * aD.Coord(j) + theMass * aD.Coord(i) * aD.Coord(j);
        aResult.SetValue(i, j, theJ.Value(i, j) + (i == j ? aTrace : 0.0) - anOuter);
      }
    return aResult;
  }
}

GProp_GProps::GProp_GProps() : myLoc(0.0, 0.0, 0.0), myMoments(0.0, 0.0, 0.0) {}

GProp_GProps::GProp_GProps(const gp_Pnt& theSystemLocation) : myLoc(theSystemLocation), myMoments(0.0, 0.0, 0.0) {}

void GProp_GProps::Add(const GProp_GProps& theItem, const Standard_Real theDensity)
{
  if (!(theDensity > 0.0))
    throw Standard_DomainError("GProp_GProps::Add() - density must be positive");
  const Standard_Real aMass = theItem.myMass * theDensity;
  const gp_XYZ aMoments = theItem.myMoments * theDensity;
  gp_Mat anItemJ = theItem.myInertia;
  anItemJ.Multiply(theDensity);
  const gp_XYZ aFirstAboutItem = aMoments - theItem.myLoc.XYZ() * aMass;
  const gp_Mat aShifted = shiftInertia(anItemJ, aMass, aFirstAboutItem, theItem.myLoc.XYZ(), myLoc.XYZ());
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      myInertia.SetValue(i, j, myInertia.Value(i, j) + aShifted.Value(i, j));
  myMass += aMass;
  myMoments += aMoments;
}

gp_Pnt GProp_GProps::CentreOfMass() const
{
  if (myMass == 0.0)
    return myLoc;
  return gp_Pnt(myMoments / myMass);
}

gp_Mat GProp_GProps::MatrixOfInertia() const
{
  if (myMass == 0.0)
    return myInertia;
  const gp_XYZ aCentre = myMoments / myMass;
  return shiftInertia(myInertia, myMass, myMoments - myLoc.XYZ() * myMass, myLoc.XYZ(), aCentre);
}

void GProp_GProps::StaticMoments(Standard_Real& theIx, Standard_Real& theIy, Standard_Real& theIz) const
{
  const gp_XYZ aFirst = myMoments - myLoc.XYZ() * myMass;
  theIx = aFirst.X();
  theIy = aFirst.Y();
  theIz = aFirst.Z();
}
