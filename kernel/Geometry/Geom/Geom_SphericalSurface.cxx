#include <Geom_SphericalSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_SphericalSurface::Geom_SphericalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("Geom_SphericalSurface::Geom_SphericalSurface");
}

Geom_SphericalSurface::Geom_SphericalSurface(const gp_Sphere& theS)
{
  throw Standard_NotImplemented("Geom_SphericalSurface::Geom_SphericalSurface");
}

void Geom_SphericalSurface::SetSphere(const gp_Sphere& theS)
{
  throw Standard_NotImplemented("Geom_SphericalSurface::SetSphere");
}

void Geom_SphericalSurface::SetRadius(const Standard_Real theR)
{
  throw Standard_NotImplemented("Geom_SphericalSurface::SetRadius");
}

void Geom_SphericalSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_SphericalSurface::UReverse");
}

void Geom_SphericalSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_SphericalSurface::VReverse");
}

Standard_Real Geom_SphericalSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::UReversedParameter");
}

Standard_Real Geom_SphericalSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::VReversedParameter");
}

void Geom_SphericalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                   Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::Bounds");
}

Standard_Boolean Geom_SphericalSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::IsUClosed");
}

Standard_Boolean Geom_SphericalSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::IsVClosed");
}

Standard_Boolean Geom_SphericalSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::IsUPeriodic");
}

Standard_Boolean Geom_SphericalSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::IsVPeriodic");
}

quorvane::handle<Geom_Curve> Geom_SphericalSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_SphericalSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::VIso");
}

void Geom_SphericalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::D0");
}

void Geom_SphericalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                               gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::D1");
}

void Geom_SphericalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                               gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::D2");
}

void Geom_SphericalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                               gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                               gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::D3");
}

gp_Vec Geom_SphericalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                 const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::DN");
}

void Geom_SphericalSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_SphericalSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_SphericalSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_SphericalSurface::Copy");
}
