#include <GeomProjLib.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom_Curve> GeomProjLib::ProjectOnPlane(const quorvane::handle<Geom_Curve>& theCurve,
                                                         const quorvane::handle<Geom_Plane>& thePlane,
                                                         const gp_Dir& theDir,
                                                         const Standard_Boolean theKeepParametrization)
{
  throw Standard_NotImplemented("GeomProjLib::ProjectOnPlane");
}
