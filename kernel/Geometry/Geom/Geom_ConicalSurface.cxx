#include <Geom_ConicalSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_ConicalSurface::Geom_ConicalSurface(const gp_Ax3& theA3, const Standard_Real theAng, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Geom_ConicalSurface");
}

Geom_ConicalSurface::Geom_ConicalSurface(const gp_Cone& theC)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Geom_ConicalSurface");
}

void Geom_ConicalSurface::SetCone(const gp_Cone& theC)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::SetCone");
}

void Geom_ConicalSurface::SetRadius(const Standard_Real theR)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::SetRadius");
}

void Geom_ConicalSurface::SetSemiAngle(const Standard_Real theAng)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::SetSemiAngle");
}

gp_Pnt Geom_ConicalSurface::Apex() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Apex");
}

void Geom_ConicalSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_ConicalSurface::UReverse");
}

void Geom_ConicalSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_ConicalSurface::VReverse");
}

Standard_Real Geom_ConicalSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::UReversedParameter");
}

Standard_Real Geom_ConicalSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::VReversedParameter");
}

void Geom_ConicalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                 Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Bounds");
}

Standard_Boolean Geom_ConicalSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::IsUClosed");
}

Standard_Boolean Geom_ConicalSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::IsVClosed");
}

Standard_Boolean Geom_ConicalSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::IsUPeriodic");
}

Standard_Boolean Geom_ConicalSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::IsVPeriodic");
}

quorvane::handle<Geom_Curve> Geom_ConicalSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_ConicalSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::VIso");
}

void Geom_ConicalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::D0");
}

void Geom_ConicalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::D1");
}

void Geom_ConicalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::D2");
}

void Geom_ConicalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::D3");
}

gp_Vec Geom_ConicalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::DN");
}

void Geom_ConicalSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_ConicalSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::Copy");
}

void Geom_ConicalSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_ConicalSurface::TransformParameters");
}
