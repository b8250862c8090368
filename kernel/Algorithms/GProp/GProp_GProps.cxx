#include <GProp_GProps.hxx>

#include <Standard_NotImplemented.hxx>

GProp_GProps::GProp_GProps() { throw Standard_NotImplemented("GProp_GProps::GProp_GProps"); }

GProp_GProps::GProp_GProps(const gp_Pnt& theSystemLocation)
{
  throw Standard_NotImplemented("GProp_GProps::GProp_GProps");
}

void GProp_GProps::Add(const GProp_GProps& theItem, const Standard_Real theDensity)
{
  throw Standard_NotImplemented("GProp_GProps::Add");
}

gp_Pnt GProp_GProps::CentreOfMass() const { throw Standard_NotImplemented("GProp_GProps::CentreOfMass"); }

gp_Mat GProp_GProps::MatrixOfInertia() const { throw Standard_NotImplemented("GProp_GProps::MatrixOfInertia"); }

void GProp_GProps::StaticMoments(Standard_Real& theIx, Standard_Real& theIy, Standard_Real& theIz) const
{
  throw Standard_NotImplemented("GProp_GProps::StaticMoments");
}
