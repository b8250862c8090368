#include <Geom_Plane.hxx>

#include <Standard_NotImplemented.hxx>

Geom_Plane::Geom_Plane(const gp_Pnt& theP, const gp_Dir& theV)
{
  throw Standard_NotImplemented("Geom_Plane::Geom_Plane");
}

Geom_Plane::Geom_Plane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                       const Standard_Real theD)
{
  throw Standard_NotImplemented("Geom_Plane::Geom_Plane");
}

void Geom_Plane::Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const
{
  throw Standard_NotImplemented("Geom_Plane::Coefficients");
}

void Geom_Plane::UReverse()
{
  throw Standard_NotImplemented("Geom_Plane::UReverse");
}

void Geom_Plane::VReverse()
{
  throw Standard_NotImplemented("Geom_Plane::VReverse");
}

Standard_Real Geom_Plane::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Plane::UReversedParameter");
}

Standard_Real Geom_Plane::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_Plane::VReversedParameter");
}

void Geom_Plane::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_Plane::Bounds");
}

Standard_Boolean Geom_Plane::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_Plane::IsUClosed");
}

Standard_Boolean Geom_Plane::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_Plane::IsVClosed");
}

Standard_Boolean Geom_Plane::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_Plane::IsUPeriodic");
}

Standard_Boolean Geom_Plane::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_Plane::IsVPeriodic");
}

quorvane::handle<Geom_Curve> Geom_Plane::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Plane::UIso");
}

quorvane::handle<Geom_Curve> Geom_Plane::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_Plane::VIso");
}

void Geom_Plane::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Plane::D0");
}

void Geom_Plane::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                    gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_Plane::D1");
}

void Geom_Plane::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_Plane::D2");
}

void Geom_Plane::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
                    gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV,
                    gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_Plane::D3");
}

gp_Vec Geom_Plane::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                      const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_Plane::DN");
}

void Geom_Plane::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Plane::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Plane::Copy() const
{
  throw Standard_NotImplemented("Geom_Plane::Copy");
}

void Geom_Plane::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_Plane::TransformParameters");
}
