#include <gce_MakeDir.hxx>

#include <Standard_NotImplemented.hxx>

gce_MakeDir::gce_MakeDir(const gp_Vec& theV)
{
  throw Standard_NotImplemented("gce_MakeDir::gce_MakeDir");
}

gce_MakeDir::gce_MakeDir(const gp_XYZ& theCoord)
{
  throw Standard_NotImplemented("gce_MakeDir::gce_MakeDir");
}

gce_MakeDir::gce_MakeDir(const Standard_Real theXv, const Standard_Real theYv, const Standard_Real theZv)
{
  throw Standard_NotImplemented("gce_MakeDir::gce_MakeDir");
}

gce_MakeDir::gce_MakeDir(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("gce_MakeDir::gce_MakeDir");
}

const gp_Dir& gce_MakeDir::Value() const
{
  throw Standard_NotImplemented("gce_MakeDir::Value");
}
