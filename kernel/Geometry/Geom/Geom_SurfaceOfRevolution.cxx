#include <Geom_SurfaceOfRevolution.hxx>

#include <Standard_NotImplemented.hxx>

Geom_SurfaceOfRevolution::Geom_SurfaceOfRevolution(const quorvane::handle<Geom_Curve>& theC, const gp_Ax1& theA1)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::Geom_SurfaceOfRevolution");
}

void Geom_SurfaceOfRevolution::SetAxis(const gp_Ax1& theA1)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::SetAxis");
}

void Geom_SurfaceOfRevolution::SetDirection(const gp_Dir& theV)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::SetDirection");
}

void Geom_SurfaceOfRevolution::SetLocation(const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::SetLocation");
}

void Geom_SurfaceOfRevolution::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::SetBasisCurve");
}

gp_Ax2 Geom_SurfaceOfRevolution::ReferencePlane() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::ReferencePlane");
}

Standard_Real Geom_SurfaceOfRevolution::VPeriod() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::VPeriod");
}

void Geom_SurfaceOfRevolution::UReverse()
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::UReverse");
}

void Geom_SurfaceOfRevolution::VReverse()
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::VReverse");
}

Standard_Real Geom_SurfaceOfRevolution::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::UReversedParameter");
}

Standard_Real Geom_SurfaceOfRevolution::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::VReversedParameter");
}

void Geom_SurfaceOfRevolution::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                      Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::Bounds");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsUClosed");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsVClosed");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsUPeriodic");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsVPeriodic");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsCNu");
}

Standard_Boolean Geom_SurfaceOfRevolution::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfRevolution::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::UIso");
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfRevolution::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::VIso");
}

void Geom_SurfaceOfRevolution::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::D0");
}

void Geom_SurfaceOfRevolution::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::D1");
}

void Geom_SurfaceOfRevolution::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::D2");
}

void Geom_SurfaceOfRevolution::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                  gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                  gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::D3");
}

gp_Vec Geom_SurfaceOfRevolution::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                    const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::DN");
}

void Geom_SurfaceOfRevolution::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::Transform");
}

quorvane::handle<Geom_Geometry> Geom_SurfaceOfRevolution::Copy() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::Copy");
}

void Geom_SurfaceOfRevolution::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfRevolution::TransformParameters");
}
