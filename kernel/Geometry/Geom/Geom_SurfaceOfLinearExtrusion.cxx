#include <Geom_SurfaceOfLinearExtrusion.hxx>

#include <Standard_NotImplemented.hxx>

Geom_SurfaceOfLinearExtrusion::Geom_SurfaceOfLinearExtrusion(const quorvane::handle<Geom_Curve>& theC,
                                                             const gp_Dir& theV)
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::Geom_SurfaceOfLinearExtrusion");
}

void Geom_SurfaceOfLinearExtrusion::SetDirection(const gp_Dir& theV)
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::SetDirection");
}

void Geom_SurfaceOfLinearExtrusion::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::SetBasisCurve");
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UPeriod() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::UPeriod");
}

void Geom_SurfaceOfLinearExtrusion::UReverse()
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::UReverse");
}

void Geom_SurfaceOfLinearExtrusion::VReverse()
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::VReverse");
}

Standard_Real Geom_SurfaceOfLinearExtrusion::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::UReversedParameter");
}

Standard_Real Geom_SurfaceOfLinearExtrusion::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::VReversedParameter");
}

void Geom_SurfaceOfLinearExtrusion::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                           Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::Bounds");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsUClosed");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsVClosed");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsUPeriodic");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsVPeriodic");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsCNu");
}

Standard_Boolean Geom_SurfaceOfLinearExtrusion::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfLinearExtrusion::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::UIso");
}

quorvane::handle<Geom_Curve> Geom_SurfaceOfLinearExtrusion::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::VIso");
}

void Geom_SurfaceOfLinearExtrusion::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::D0");
}

void Geom_SurfaceOfLinearExtrusion::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                       gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::D1");
}

void Geom_SurfaceOfLinearExtrusion::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                       gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::D2");
}

void Geom_SurfaceOfLinearExtrusion::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                                       gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                                       gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::D3");
}

gp_Vec Geom_SurfaceOfLinearExtrusion::DN(const Standard_Real theU, const Standard_Real theV,
                                         const Standard_Integer theNu, const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::DN");
}

void Geom_SurfaceOfLinearExtrusion::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::Transform");
}

quorvane::handle<Geom_Geometry> Geom_SurfaceOfLinearExtrusion::Copy() const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::Copy");
}

void Geom_SurfaceOfLinearExtrusion::TransformParameters(Standard_Real& theU, Standard_Real& theV,
                                                        const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_SurfaceOfLinearExtrusion::TransformParameters");
}
