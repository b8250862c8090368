#include <gce_MakeCone.hxx>

#include <Standard_NotImplemented.hxx>

gce_MakeCone::gce_MakeCone(const gp_Ax2& theA2, const Standard_Real theAng, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

gce_MakeCone::gce_MakeCone(const gp_Cone& theCone, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

gce_MakeCone::gce_MakeCone(const gp_Cone& theCone, const Standard_Real theDist)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

gce_MakeCone::gce_MakeCone(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

gce_MakeCone::gce_MakeCone(const gp_Lin& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

gce_MakeCone::gce_MakeCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                           const Standard_Real theR2)
{
  throw Standard_NotImplemented("gce_MakeCone::gce_MakeCone");
}

const gp_Cone& gce_MakeCone::Value() const
{
  throw Standard_NotImplemented("gce_MakeCone::Value");
}
