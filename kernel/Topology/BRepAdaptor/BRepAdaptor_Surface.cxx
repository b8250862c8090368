#include <BRepAdaptor_Surface.hxx>

#include <Standard_NotImplemented.hxx>

BRepAdaptor_Surface::BRepAdaptor_Surface(const TopoDS_Face& theF, const Standard_Boolean theRestriction)
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::BRepAdaptor_Surface");
}

void BRepAdaptor_Surface::Initialize(const TopoDS_Face& theF, const Standard_Boolean theRestriction)
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Initialize");
}

Standard_Real BRepAdaptor_Surface::Tolerance() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Tolerance");
}

Standard_Real BRepAdaptor_Surface::FirstUParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::FirstUParameter");
}

Standard_Real BRepAdaptor_Surface::LastUParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::LastUParameter");
}

Standard_Real BRepAdaptor_Surface::FirstVParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::FirstVParameter");
}

Standard_Real BRepAdaptor_Surface::LastVParameter() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::LastVParameter");
}

GeomAbs_Shape BRepAdaptor_Surface::UContinuity() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UContinuity");
}

GeomAbs_Shape BRepAdaptor_Surface::VContinuity() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VContinuity");
}

Standard_Integer BRepAdaptor_Surface::NbUIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbUIntervals");
}

Standard_Integer BRepAdaptor_Surface::NbVIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbVIntervals");
}

void BRepAdaptor_Surface::UIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UIntervals");
}

void BRepAdaptor_Surface::VIntervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VIntervals");
}

quorvane::handle<Adaptor3d_HSurface>
BRepAdaptor_Surface::UTrim(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UTrim");
}

quorvane::handle<Adaptor3d_HSurface>
BRepAdaptor_Surface::VTrim(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VTrim");
}

Standard_Boolean BRepAdaptor_Surface::IsUClosed() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsUClosed");
}

Standard_Boolean BRepAdaptor_Surface::IsVClosed() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsVClosed");
}

Standard_Boolean BRepAdaptor_Surface::IsUPeriodic() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsUPeriodic");
}

Standard_Real BRepAdaptor_Surface::UPeriod() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UPeriod");
}

Standard_Boolean BRepAdaptor_Surface::IsVPeriodic() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsVPeriodic");
}

Standard_Real BRepAdaptor_Surface::VPeriod() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VPeriod");
}

gp_Pnt BRepAdaptor_Surface::Value(const Standard_Real theU, const Standard_Real theV) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Value");
}

void BRepAdaptor_Surface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::D0");
}

void BRepAdaptor_Surface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::D1");
}

void BRepAdaptor_Surface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::D2");
}

void BRepAdaptor_Surface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::D3");
}

gp_Vec BRepAdaptor_Surface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::DN");
}

Standard_Real BRepAdaptor_Surface::UResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UResolution");
}

Standard_Real BRepAdaptor_Surface::VResolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VResolution");
}

GeomAbs_SurfaceType BRepAdaptor_Surface::GetType() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::GetType");
}

gp_Pln BRepAdaptor_Surface::Plane() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Plane");
}

gp_Cylinder BRepAdaptor_Surface::Cylinder() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Cylinder");
}

gp_Cone BRepAdaptor_Surface::Cone() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Cone");
}

gp_Sphere BRepAdaptor_Surface::Sphere() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Sphere");
}

gp_Torus BRepAdaptor_Surface::Torus() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Torus");
}

Standard_Integer BRepAdaptor_Surface::UDegree() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::UDegree");
}

Standard_Integer BRepAdaptor_Surface::NbUPoles() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbUPoles");
}

Standard_Integer BRepAdaptor_Surface::VDegree() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::VDegree");
}

Standard_Integer BRepAdaptor_Surface::NbVPoles() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbVPoles");
}

Standard_Integer BRepAdaptor_Surface::NbUKnots() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbUKnots");
}

Standard_Integer BRepAdaptor_Surface::NbVKnots() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::NbVKnots");
}

Standard_Boolean BRepAdaptor_Surface::IsURational() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsURational");
}

Standard_Boolean BRepAdaptor_Surface::IsVRational() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::IsVRational");
}

quorvane::handle<Geom_BezierSurface> BRepAdaptor_Surface::Bezier() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Bezier");
}

quorvane::handle<Geom_BSplineSurface> BRepAdaptor_Surface::BSpline() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::BSpline");
}

gp_Ax1 BRepAdaptor_Surface::AxeOfRevolution() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::AxeOfRevolution");
}

gp_Dir BRepAdaptor_Surface::Direction() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::Direction");
}

quorvane::handle<Adaptor3d_HCurve> BRepAdaptor_Surface::BasisCurve() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::BasisCurve");
}

quorvane::handle<Adaptor3d_HSurface> BRepAdaptor_Surface::BasisSurface() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::BasisSurface");
}

Standard_Real BRepAdaptor_Surface::OffsetValue() const
{
  throw Standard_NotImplemented("BRepAdaptor_Surface::OffsetValue");
}
