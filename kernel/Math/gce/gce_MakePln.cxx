#include <gce_MakePln.hxx>

#include <Standard_NotImplemented.hxx>

gce_MakePln::gce_MakePln(const gp_Ax2& theA2)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP, const gp_Dir& theV)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                         const Standard_Real theD)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Pln& thePln, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Pln& thePln, const Standard_Real theDist)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

gce_MakePln::gce_MakePln(const gp_Ax1& theAxis)
{
  throw Standard_NotImplemented("gce_MakePln::gce_MakePln");
}

const gp_Pln& gce_MakePln::Value() const
{
  throw Standard_NotImplemented("gce_MakePln::Value");
}
