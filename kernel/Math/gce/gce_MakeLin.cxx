#include <gce_MakeLin.hxx>

#include <Standard_NotImplemented.hxx>

gce_MakeLin::gce_MakeLin(const gp_Ax1& theA1)
{
  throw Standard_NotImplemented("gce_MakeLin::gce_MakeLin");
}

gce_MakeLin::gce_MakeLin(const gp_Pnt& theP, const gp_Dir& theV)
{
  throw Standard_NotImplemented("gce_MakeLin::gce_MakeLin");
}

gce_MakeLin::gce_MakeLin(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("gce_MakeLin::gce_MakeLin");
}

gce_MakeLin::gce_MakeLin(const gp_Lin& theLin, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("gce_MakeLin::gce_MakeLin");
}

const gp_Lin& gce_MakeLin::Value() const
{
  throw Standard_NotImplemented("gce_MakeLin::Value");
}
