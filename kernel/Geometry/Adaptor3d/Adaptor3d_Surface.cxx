#include <Adaptor3d_Surface.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real Adaptor3d_Surface::FirstUParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::FirstUParameter");
}

Standard_Real Adaptor3d_Surface::LastUParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::LastUParameter");
}

Standard_Real Adaptor3d_Surface::FirstVParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::FirstVParameter");
}

Standard_Real Adaptor3d_Surface::LastVParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::LastVParameter");
}

GeomAbs_Shape Adaptor3d_Surface::UContinuity() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UContinuity");
}

GeomAbs_Shape Adaptor3d_Surface::VContinuity() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VContinuity");
}

Standard_Integer Adaptor3d_Surface::NbUIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbUIntervals");
}

Standard_Integer Adaptor3d_Surface::NbVIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbVIntervals");
}

void Adaptor3d_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UIntervals");
}

void Adaptor3d_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VIntervals");
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::UTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                                              const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UTrim");
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::VTrim(const Standard_Real theFirst, const Standard_Real theLast,
                                                              const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VTrim");
}

Standard_Boolean Adaptor3d_Surface::IsUClosed() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsUClosed");
}

Standard_Boolean Adaptor3d_Surface::IsVClosed() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsVClosed");
}

Standard_Boolean Adaptor3d_Surface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsUPeriodic");
}

Standard_Real Adaptor3d_Surface::UPeriod() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UPeriod");
}

Standard_Boolean Adaptor3d_Surface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsVPeriodic");
}

Standard_Real Adaptor3d_Surface::VPeriod() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VPeriod");
}

gp_Pnt Adaptor3d_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Value");
}

void Adaptor3d_Surface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::D0");
}

void Adaptor3d_Surface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::D1");
}

void Adaptor3d_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::D2");
}

void Adaptor3d_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                           gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                           gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::D3");
}

gp_Vec Adaptor3d_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                             const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::DN");
}

Standard_Real Adaptor3d_Surface::UResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UResolution");
}

Standard_Real Adaptor3d_Surface::VResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VResolution");
}

GeomAbs_SurfaceType Adaptor3d_Surface::GetType() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::GetType");
}

gp_Pln Adaptor3d_Surface::Plane() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Plane");
}

gp_Cylinder Adaptor3d_Surface::Cylinder() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Cylinder");
}

gp_Cone Adaptor3d_Surface::Cone() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Cone");
}

gp_Sphere Adaptor3d_Surface::Sphere() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Sphere");
}

gp_Torus Adaptor3d_Surface::Torus() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Torus");
}

Standard_Integer Adaptor3d_Surface::UDegree() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::UDegree");
}

Standard_Integer Adaptor3d_Surface::NbUPoles() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbUPoles");
}

Standard_Integer Adaptor3d_Surface::VDegree() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::VDegree");
}

Standard_Integer Adaptor3d_Surface::NbVPoles() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbVPoles");
}

Standard_Integer Adaptor3d_Surface::NbUKnots() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbUKnots");
}

Standard_Integer Adaptor3d_Surface::NbVKnots() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::NbVKnots");
}

Standard_Boolean Adaptor3d_Surface::IsURational() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsURational");
}

Standard_Boolean Adaptor3d_Surface::IsVRational() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::IsVRational");
}

quorvane::handle<Geom_BezierSurface> Adaptor3d_Surface::Bezier() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Bezier");
}

quorvane::handle<Geom_BSplineSurface> Adaptor3d_Surface::BSpline() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::BSpline");
}

gp_Ax1 Adaptor3d_Surface::AxeOfRevolution() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::AxeOfRevolution");
}

gp_Dir Adaptor3d_Surface::Direction() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::Direction");
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_Surface::BasisCurve() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::BasisCurve");
}

quorvane::handle<Adaptor3d_HSurface> Adaptor3d_Surface::BasisSurface() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::BasisSurface");
}

Standard_Real Adaptor3d_Surface::OffsetValue() const
{
  throw Standard_NotImplemented("Adaptor3d_Surface::OffsetValue");
}

Adaptor3d_Surface::~Adaptor3d_Surface() {}
