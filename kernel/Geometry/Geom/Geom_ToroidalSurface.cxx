#include <Geom_ToroidalSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_ToroidalSurface::Geom_ToroidalSurface(const gp_Ax3& theA3, const Standard_Real theMajorRadius,
                                           const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::Geom_ToroidalSurface");
}

Geom_ToroidalSurface::Geom_ToroidalSurface(const gp_Torus& theT)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::Geom_ToroidalSurface");
}

void Geom_ToroidalSurface::SetTorus(const gp_Torus& theT)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::SetTorus");
}

void Geom_ToroidalSurface::SetMajorRadius(const Standard_Real theMajorRadius)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::SetMajorRadius");
}

void Geom_ToroidalSurface::SetMinorRadius(const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::SetMinorRadius");
}

void Geom_ToroidalSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::UReverse");
}

void Geom_ToroidalSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::VReverse");
}

Standard_Real Geom_ToroidalSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::UReversedParameter");
}

Standard_Real Geom_ToroidalSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::VReversedParameter");
}

void Geom_ToroidalSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                  Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::Bounds");
}

Standard_Boolean Geom_ToroidalSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::IsUClosed");
}

Standard_Boolean Geom_ToroidalSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::IsVClosed");
}

Standard_Boolean Geom_ToroidalSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::IsUPeriodic");
}

Standard_Boolean Geom_ToroidalSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::IsVPeriodic");
}

quorvane::handle<Geom_Curve> Geom_ToroidalSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_ToroidalSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::VIso");
}

void Geom_ToroidalSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::D0");
}

void Geom_ToroidalSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                              gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::D1");
}

void Geom_ToroidalSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                              gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::D2");
}

void Geom_ToroidalSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                              gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                              gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::D3");
}

gp_Vec Geom_ToroidalSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::DN");
}

void Geom_ToroidalSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_ToroidalSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_ToroidalSurface::Copy");
}
