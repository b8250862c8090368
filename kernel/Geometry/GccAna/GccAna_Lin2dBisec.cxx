#include <GccAna_Lin2dBisec.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gce_Finite.pxx>

GccAna_Lin2dBisec::GccAna_Lin2dBisec(const gp_Lin2d& theLin1, const gp_Lin2d& theLin2)
: myLin1(theLin1),
  myLin2(theLin2)
{
  if (!gce_Finite::AllFinite(theLin1, theLin2))
    return;
  myDone = Standard_True;
  const gp_XY& aD1 = theLin1.Direction().XY();
  const gp_XY& aD2 = theLin2.Direction().XY();
  const gp_XY aDelta = theLin2.Location().XY() - theLin1.Location().XY();
  const Standard_Real aCross = aD1 ^ aD2;
  if (std::fabs(aCross) <= Precision::Angular())
  {
    // Parallel lines: the mid line, unless they coincide.
    const gp_XY aNormal(-aD1.Y(), aD1.X());
    const Standard_Real aDist = aDelta * aNormal;
    if (std::fabs(aDist) <= Precision::Confusion())
      return;
    myNbSol = 1;
    mySol[0] = gp_Lin2d(gp_Pnt2d(theLin1.Location().XY() + aNormal * (aDist * 0.5)), theLin1.Direction());
    return;
  }
  const gp_Pnt2d aCross12(theLin1.Location().XY() + aD1 * ((aDelta ^ aD2) / aCross));
  myNbSol = 2;
  mySol[0] = gp_Lin2d(aCross12, gp_Dir2d(aD1 + aD2));
  mySol[1] = gp_Lin2d(aCross12, gp_Dir2d(aD1 - aD2));
}

Standard_Integer GccAna_Lin2dBisec::NbSolutions() const
{
  if (!myDone)
    throw StdFail_NotDone("GccAna_Lin2dBisec::NbSolutions() - not done");
  return myNbSol;
}

gp_Lin2d GccAna_Lin2dBisec::ThisSolution(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbSolutions())
    throw Standard_OutOfRange("GccAna_Lin2dBisec::ThisSolution() - index out of range");
  return mySol[theIndex - 1];
}

namespace
{
  //! Where theBisector meets theLine; crossing lines meet at the bisector's
  //! location, parallel ones nowhere (zeros and the bisector's location).
  void meet(const gp_Lin2d& theBisector, const gp_Lin2d& theLine, const Standard_Boolean theParallel,
            Standard_Real& theParSol, Standard_Real& theParArg, gp_Pnt2d& thePntSol)
  {
    thePntSol = theBisector.Location();
    theParSol = 0.0;
    theParArg = theParallel ? 0.0 : ElCLib::Parameter(theLine, thePntSol);
  }
}

void GccAna_Lin2dBisec::Intersection1(const Standard_Integer theIndex, Standard_Real& theParSol,
                                      Standard_Real& theParArg, gp_Pnt2d& thePntSol) const
{
  meet(ThisSolution(theIndex), myLin1, myNbSol == 1, theParSol, theParArg, thePntSol);
}

void GccAna_Lin2dBisec::Intersection2(const Standard_Integer theIndex, Standard_Real& theParSol,
                                      Standard_Real& theParArg, gp_Pnt2d& thePntSol) const
{
  meet(ThisSolution(theIndex), myLin2, myNbSol == 1, theParSol, theParArg, thePntSol);
}
