#ifndef GccAna_Lin2dBisec_HeaderFile
#define GccAna_Lin2dBisec_HeaderFile

#include <Standard_TypeDef.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>

//! The bisectors of two lines of the plane: two for crossing lines (the one
//! of the angle between their directions first), one for parallel distinct
//! lines (the mid line), none for coincident lines.
class GccAna_Lin2dBisec
{
public:
  GccAna_Lin2dBisec(const gp_Lin2d& theLin1, const gp_Lin2d& theLin2);

  Standard_Boolean IsDone() const { return myDone; }
  //! StdFail_NotDone when not done.
  Standard_Integer NbSolutions() const;
  //! Bisector theIndex (1..NbSolutions()); Standard_OutOfRange otherwise,
  //! StdFail_NotDone when not done.
  gp_Lin2d ThisSolution(const Standard_Integer theIndex) const;
  //! Where bisector theIndex meets the first line: the point, its parameter
  //! on the bisector and on the line. Parallel lines give no meeting point:
  //! the parameters are 0 and the point the bisector's location.
  void Intersection1(const Standard_Integer theIndex, Standard_Real& theParSol, Standard_Real& theParArg,
                     gp_Pnt2d& thePntSol) const;
  //! The same with the second line.
  void Intersection2(const Standard_Integer theIndex, Standard_Real& theParSol, Standard_Real& theParArg,
                     gp_Pnt2d& thePntSol) const;

private:
  Standard_Boolean myDone = Standard_False;
  Standard_Integer myNbSol = 0;
  gp_Lin2d mySol[2];
  gp_Lin2d myLin1;
  gp_Lin2d myLin2;
};

#endif
