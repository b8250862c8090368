#include <GccAna_Lin2dBisec.hxx>

#include <Standard_NotImplemented.hxx>

GccAna_Lin2dBisec::GccAna_Lin2dBisec(const gp_Lin2d& theLin1, const gp_Lin2d& theLin2)
{
  throw Standard_NotImplemented("GccAna_Lin2dBisec::GccAna_Lin2dBisec");
}

Standard_Integer GccAna_Lin2dBisec::NbSolutions() const
{
  throw Standard_NotImplemented("GccAna_Lin2dBisec::NbSolutions");
}

gp_Lin2d GccAna_Lin2dBisec::ThisSolution(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GccAna_Lin2dBisec::ThisSolution");
}

void GccAna_Lin2dBisec::Intersection1(const Standard_Integer theIndex, Standard_Real& theParSol,
                                      Standard_Real& theParArg, gp_Pnt2d& thePntSol) const
{
  throw Standard_NotImplemented("GccAna_Lin2dBisec::Intersection1");
}

void GccAna_Lin2dBisec::Intersection2(const Standard_Integer theIndex, Standard_Real& theParSol,
                                      Standard_Real& theParArg, gp_Pnt2d& thePntSol) const
{
  throw Standard_NotImplemented("GccAna_Lin2dBisec::Intersection2");
}
