#include <Geom_CylindricalSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_CylindricalSurface::Geom_CylindricalSurface(const gp_Ax3& theA3, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::Geom_CylindricalSurface");
}

Geom_CylindricalSurface::Geom_CylindricalSurface(const gp_Cylinder& theC)
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::Geom_CylindricalSurface");
}

void Geom_CylindricalSurface::SetCylinder(const gp_Cylinder& theC)
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::SetCylinder");
}

void Geom_CylindricalSurface::SetRadius(const Standard_Real theR)
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::SetRadius");
}

void Geom_CylindricalSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::UReverse");
}

void Geom_CylindricalSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::VReverse");
}

Standard_Real Geom_CylindricalSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::UReversedParameter");
}

Standard_Real Geom_CylindricalSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::VReversedParameter");
}

void Geom_CylindricalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                     Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::Bounds");
}

Standard_Boolean Geom_CylindricalSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::IsUClosed");
}

Standard_Boolean Geom_CylindricalSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::IsVClosed");
}

Standard_Boolean Geom_CylindricalSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::IsUPeriodic");
}

Standard_Boolean Geom_CylindricalSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::IsVPeriodic");
}

quorvane::handle<Geom_Curve> Geom_CylindricalSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_CylindricalSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::VIso");
}

void Geom_CylindricalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::D0");
}

void Geom_CylindricalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::D1");
}

void Geom_CylindricalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::D2");
}

void Geom_CylindricalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                 gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                 gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::D3");
}

gp_Vec Geom_CylindricalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::DN");
}

void Geom_CylindricalSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_CylindricalSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::Copy");
}

void Geom_CylindricalSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_CylindricalSurface::TransformParameters");
}
