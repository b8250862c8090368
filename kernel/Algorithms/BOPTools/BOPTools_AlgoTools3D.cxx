#include <BOPTools_AlgoTools3D.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean BOPTools_AlgoTools3D::GetNormalToSurface(const quorvane::handle<Geom_Surface>& theSurface,
                                                          const Standard_Real theU, const Standard_Real theV,
                                                          gp_Dir& theDir)
{
  throw Standard_NotImplemented("BOPTools_AlgoTools3D::GetNormalToSurface");
}
