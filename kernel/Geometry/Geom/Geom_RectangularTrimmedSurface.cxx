#include <Geom_RectangularTrimmedSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS,
                                                               const Standard_Real theU1, const Standard_Real theU2,
                                                               const Standard_Real theV1, const Standard_Real theV2,
                                                               const Standard_Boolean theUSense,
                                                               const Standard_Boolean theVSense)
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface");
}

Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface(const quorvane::handle<Geom_Surface>& theS,
                                                               const Standard_Real theParam1,
                                                               const Standard_Real theParam2,
                                                               const Standard_Boolean theUTrim,
                                                               const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Geom_RectangularTrimmedSurface");
}

void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real theU1, const Standard_Real theU2,
                                             const Standard_Real theV1, const Standard_Real theV2,
                                             const Standard_Boolean theUSense, const Standard_Boolean theVSense)
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::SetTrim");
}

void Geom_RectangularTrimmedSurface::SetTrim(const Standard_Real theParam1, const Standard_Real theParam2,
                                             const Standard_Boolean theUTrim, const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::SetTrim");
}

Standard_Real Geom_RectangularTrimmedSurface::UPeriod() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::UPeriod");
}

Standard_Real Geom_RectangularTrimmedSurface::VPeriod() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::VPeriod");
}

void Geom_RectangularTrimmedSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::UReverse");
}

void Geom_RectangularTrimmedSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::VReverse");
}

Standard_Real Geom_RectangularTrimmedSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::UReversedParameter");
}

Standard_Real Geom_RectangularTrimmedSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::VReversedParameter");
}

void Geom_RectangularTrimmedSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                            Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Bounds");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsUClosed");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsVClosed");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsUPeriodic");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsVPeriodic");
}

GeomAbs_Shape Geom_RectangularTrimmedSurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Continuity");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsCNu");
}

Standard_Boolean Geom_RectangularTrimmedSurface::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_RectangularTrimmedSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_RectangularTrimmedSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::VIso");
}

void Geom_RectangularTrimmedSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::D0");
}

void Geom_RectangularTrimmedSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::D1");
}

void Geom_RectangularTrimmedSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V,
                                        gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::D2");
}

void Geom_RectangularTrimmedSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
                                        gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV,
                                        gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::D3");
}

gp_Vec Geom_RectangularTrimmedSurface::DN(const Standard_Real theU, const Standard_Real theV,
                                          const Standard_Integer theNu, const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::DN");
}

void Geom_RectangularTrimmedSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_RectangularTrimmedSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::Copy");
}

void Geom_RectangularTrimmedSurface::TransformParameters(Standard_Real& theU, Standard_Real& theV,
                                                         const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_RectangularTrimmedSurface::TransformParameters");
}
