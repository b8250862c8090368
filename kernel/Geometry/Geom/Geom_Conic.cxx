#include <Geom_Conic.hxx>

#include <Standard_NotImplemented.hxx>

void Geom_Conic::Reverse()
{
  throw Standard_NotImplemented("Geom_Conic::Reverse");
}

GeomAbs_Shape Geom_Conic::Continuity() const
{
  throw Standard_NotImplemented("Geom_Conic::Continuity");
}

Standard_Boolean Geom_Conic::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Conic::IsCN");
}
