#include <Geom_OffsetSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_OffsetSurface::Geom_OffsetSurface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theOffset,
                                       const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Geom_OffsetSurface");
}

void Geom_OffsetSurface::SetBasisSurface(const quorvane::handle<Geom_Surface>& theS,
                                         const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom_OffsetSurface::SetBasisSurface");
}

quorvane::handle<Geom_Surface> Geom_OffsetSurface::Surface() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Surface");
}

Standard_Real Geom_OffsetSurface::UPeriod() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::UPeriod");
}

Standard_Real Geom_OffsetSurface::VPeriod() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::VPeriod");
}

void Geom_OffsetSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_OffsetSurface::UReverse");
}

void Geom_OffsetSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_OffsetSurface::VReverse");
}

Standard_Real Geom_OffsetSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::UReversedParameter");
}

Standard_Real Geom_OffsetSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::VReversedParameter");
}

void Geom_OffsetSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Bounds");
}

Standard_Boolean Geom_OffsetSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsUClosed");
}

Standard_Boolean Geom_OffsetSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsVClosed");
}

Standard_Boolean Geom_OffsetSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsUPeriodic");
}

Standard_Boolean Geom_OffsetSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsVPeriodic");
}

GeomAbs_Shape Geom_OffsetSurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Continuity");
}

Standard_Boolean Geom_OffsetSurface::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsCNu");
}

Standard_Boolean Geom_OffsetSurface::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_OffsetSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_OffsetSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::VIso");
}

void Geom_OffsetSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::D0");
}

void Geom_OffsetSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::D1");
}

void Geom_OffsetSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::D2");
}

void Geom_OffsetSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::D3");
}

gp_Vec Geom_OffsetSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                              const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::DN");
}

void Geom_OffsetSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_OffsetSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::Copy");
}

void Geom_OffsetSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_OffsetSurface::TransformParameters");
}
