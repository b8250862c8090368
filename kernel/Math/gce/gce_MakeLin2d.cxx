#include <gce_MakeLin2d.hxx>

#include <Standard_NotImplemented.hxx>

gce_MakeLin2d::gce_MakeLin2d(const gp_Ax2d& theA)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& theP, const gp_Dir2d& theV)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

gce_MakeLin2d::gce_MakeLin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& theLin, const Standard_Real theDist)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

gce_MakeLin2d::gce_MakeLin2d(const gp_Lin2d& theLin, const gp_Pnt2d& thePoint)
{
  throw Standard_NotImplemented("gce_MakeLin2d::gce_MakeLin2d");
}

const gp_Lin2d& gce_MakeLin2d::Value() const
{
  throw Standard_NotImplemented("gce_MakeLin2d::Value");
}
