#include <ProjLib.hxx>

#include <Standard_NotImplemented.hxx>

gp_Pnt2d ProjLib::Project(const gp_Pln& thePl, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("ProjLib::Project");
}

gp_Lin2d ProjLib::Project(const gp_Pln& thePl, const gp_Lin& theL)
{
  throw Standard_NotImplemented("ProjLib::Project");
}

gp_Circ2d ProjLib::Project(const gp_Pln& thePl, const gp_Circ& theC)
{
  throw Standard_NotImplemented("ProjLib::Project");
}

gp_Elips2d ProjLib::Project(const gp_Pln& thePl, const gp_Elips& theE)
{
  throw Standard_NotImplemented("ProjLib::Project");
}
