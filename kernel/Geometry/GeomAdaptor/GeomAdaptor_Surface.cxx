#include <GeomAdaptor_Surface.hxx>

#include <Standard_NotImplemented.hxx>

GeomAdaptor_Surface::GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::GeomAdaptor_Surface");
}

GeomAdaptor_Surface::GeomAdaptor_Surface(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                                         const Standard_Real theULast, const Standard_Real theVFirst,
                                         const Standard_Real theVLast, const Standard_Real theTolU,
                                         const Standard_Real theTolV)
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::GeomAdaptor_Surface");
}

void GeomAdaptor_Surface::Load(const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Load");
}

void GeomAdaptor_Surface::Load(const quorvane::handle<Geom_Surface>& theS, const Standard_Real theUFirst,
                               const Standard_Real theULast, const Standard_Real theVFirst,
                               const Standard_Real theVLast, const Standard_Real theTolU, const Standard_Real theTolV)
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Load");
}

Standard_Real GeomAdaptor_Surface::FirstUParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::FirstUParameter");
}

Standard_Real GeomAdaptor_Surface::LastUParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::LastUParameter");
}

Standard_Real GeomAdaptor_Surface::FirstVParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::FirstVParameter");
}

Standard_Real GeomAdaptor_Surface::LastVParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::LastVParameter");
}

GeomAbs_Shape GeomAdaptor_Surface::UContinuity() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UContinuity");
}

GeomAbs_Shape GeomAdaptor_Surface::VContinuity() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VContinuity");
}

Standard_Integer GeomAdaptor_Surface::NbUIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbUIntervals");
}

Standard_Integer GeomAdaptor_Surface::NbVIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbVIntervals");
}

void GeomAdaptor_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UIntervals");
}

void GeomAdaptor_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VIntervals");
}

quorvane::handle<Adaptor3d_HSurface>
GeomAdaptor_Surface::UTrim(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UTrim");
}

quorvane::handle<Adaptor3d_HSurface>
GeomAdaptor_Surface::VTrim(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VTrim");
}

Standard_Boolean GeomAdaptor_Surface::IsUClosed() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsUClosed");
}

Standard_Boolean GeomAdaptor_Surface::IsVClosed() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsVClosed");
}

Standard_Boolean GeomAdaptor_Surface::IsUPeriodic() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsUPeriodic");
}

Standard_Real GeomAdaptor_Surface::UPeriod() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UPeriod");
}

Standard_Boolean GeomAdaptor_Surface::IsVPeriodic() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsVPeriodic");
}

Standard_Real GeomAdaptor_Surface::VPeriod() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VPeriod");
}

gp_Pnt GeomAdaptor_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Value");
}

void GeomAdaptor_Surface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::D0");
}

void GeomAdaptor_Surface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::D1");
}

void GeomAdaptor_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::D2");
}

void GeomAdaptor_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::D3");
}

gp_Vec GeomAdaptor_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::DN");
}

Standard_Real GeomAdaptor_Surface::UResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UResolution");
}

Standard_Real GeomAdaptor_Surface::VResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VResolution");
}

GeomAbs_SurfaceType GeomAdaptor_Surface::GetType() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::GetType");
}

gp_Pln GeomAdaptor_Surface::Plane() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Plane");
}

gp_Cylinder GeomAdaptor_Surface::Cylinder() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Cylinder");
}

gp_Cone GeomAdaptor_Surface::Cone() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Cone");
}

gp_Sphere GeomAdaptor_Surface::Sphere() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Sphere");
}

gp_Torus GeomAdaptor_Surface::Torus() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Torus");
}

Standard_Integer GeomAdaptor_Surface::UDegree() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::UDegree");
}

Standard_Integer GeomAdaptor_Surface::NbUPoles() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbUPoles");
}

Standard_Integer GeomAdaptor_Surface::VDegree() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::VDegree");
}

Standard_Integer GeomAdaptor_Surface::NbVPoles() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbVPoles");
}

Standard_Integer GeomAdaptor_Surface::NbUKnots() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbUKnots");
}

Standard_Integer GeomAdaptor_Surface::NbVKnots() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::NbVKnots");
}

Standard_Boolean GeomAdaptor_Surface::IsURational() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsURational");
}

Standard_Boolean GeomAdaptor_Surface::IsVRational() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::IsVRational");
}

quorvane::handle<Geom_BezierSurface> GeomAdaptor_Surface::Bezier() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Bezier");
}

quorvane::handle<Geom_BSplineSurface> GeomAdaptor_Surface::BSpline() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::BSpline");
}

gp_Ax1 GeomAdaptor_Surface::AxeOfRevolution() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::AxeOfRevolution");
}

gp_Dir GeomAdaptor_Surface::Direction() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::Direction");
}

quorvane::handle<Adaptor3d_HCurve> GeomAdaptor_Surface::BasisCurve() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::BasisCurve");
}

quorvane::handle<Adaptor3d_HSurface> GeomAdaptor_Surface::BasisSurface() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::BasisSurface");
}

Standard_Real GeomAdaptor_Surface::OffsetValue() const
{
  throw Standard_NotImplemented("GeomAdaptor_Surface::OffsetValue");
}
