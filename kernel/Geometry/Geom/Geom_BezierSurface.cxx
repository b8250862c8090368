#include <Geom_BezierSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles)
{
  throw Standard_NotImplemented("Geom_BezierSurface::Geom_BezierSurface");
}

Geom_BezierSurface::Geom_BezierSurface(const TColgp_Array2OfPnt& theSurfacePoles,
                                       const TColStd_Array2OfReal& thePoleWeights)
{
  throw Standard_NotImplemented("Geom_BezierSurface::Geom_BezierSurface");
}

void Geom_BezierSurface::ExchangeUV()
{
  throw Standard_NotImplemented("Geom_BezierSurface::ExchangeUV");
}

void Geom_BezierSurface::Increase(const Standard_Integer theUDeg, const Standard_Integer theVDeg)
{
  throw Standard_NotImplemented("Geom_BezierSurface::Increase");
}

void Geom_BezierSurface::Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                                 const Standard_Real theV2)
{
  throw Standard_NotImplemented("Geom_BezierSurface::Segment");
}

void Geom_BezierSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BezierSurface::SetPole");
}

void Geom_BezierSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex, const gp_Pnt& theP,
                                 const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierSurface::SetPole");
}

void Geom_BezierSurface::SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                   const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierSurface::SetWeight");
}

Standard_Integer Geom_BezierSurface::UDegree() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::UDegree");
}

Standard_Integer Geom_BezierSurface::VDegree() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::VDegree");
}

Standard_Integer Geom_BezierSurface::NbUPoles() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::NbUPoles");
}

Standard_Integer Geom_BezierSurface::NbVPoles() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::NbVPoles");
}

const gp_Pnt& Geom_BezierSurface::Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Pole");
}

void Geom_BezierSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Poles");
}

const TColgp_Array2OfPnt& Geom_BezierSurface::Poles() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Poles");
}

Standard_Real Geom_BezierSurface::Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Weight");
}

void Geom_BezierSurface::Weights(TColStd_Array2OfReal& theW) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Weights");
}

const TColStd_Array2OfReal* Geom_BezierSurface::Weights() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Weights");
}

Standard_Boolean Geom_BezierSurface::IsURational() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsURational");
}

Standard_Boolean Geom_BezierSurface::IsVRational() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsVRational");
}

void Geom_BezierSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                    Standard_Real& theVTolerance) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Resolution");
}

Standard_Integer Geom_BezierSurface::MaxDegree()
{
  throw Standard_NotImplemented("Geom_BezierSurface::MaxDegree");
}

void Geom_BezierSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_BezierSurface::UReverse");
}

void Geom_BezierSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_BezierSurface::VReverse");
}

Standard_Real Geom_BezierSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::UReversedParameter");
}

Standard_Real Geom_BezierSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::VReversedParameter");
}

void Geom_BezierSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Bounds");
}

Standard_Boolean Geom_BezierSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsUClosed");
}

Standard_Boolean Geom_BezierSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsVClosed");
}

Standard_Boolean Geom_BezierSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsUPeriodic");
}

Standard_Boolean Geom_BezierSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsVPeriodic");
}

GeomAbs_Shape Geom_BezierSurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Continuity");
}

Standard_Boolean Geom_BezierSurface::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsCNu");
}

Standard_Boolean Geom_BezierSurface::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_BezierSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_BezierSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::VIso");
}

void Geom_BezierSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::D0");
}

void Geom_BezierSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::D1");
}

void Geom_BezierSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::D2");
}

void Geom_BezierSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                            gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                            gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::D3");
}

gp_Vec Geom_BezierSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                              const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_BezierSurface::DN");
}

void Geom_BezierSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_BezierSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_BezierSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_BezierSurface::Copy");
}
