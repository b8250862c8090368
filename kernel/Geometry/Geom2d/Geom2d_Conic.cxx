#include <Geom2d_Conic.hxx>

#include <Standard_NotImplemented.hxx>

void Geom2d_Conic::Reverse()
{
  throw Standard_NotImplemented("Geom2d_Conic::Reverse");
}

GeomAbs_Shape Geom2d_Conic::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_Conic::Continuity");
}

Standard_Boolean Geom2d_Conic::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Conic::IsCN");
}
