#include <Adaptor3d_CurveOnSurface.hxx>

#include <Standard_NotImplemented.hxx>

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface()
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface");
}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface");
}

Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor2d_HCurve2d>& theC,
                                                   const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Adaptor3d_CurveOnSurface");
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Load");
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC)
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Load");
}

void Adaptor3d_CurveOnSurface::Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC,
                                    const quorvane::handle<Adaptor3d_HSurface>& theS)
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Load");
}

Standard_Real Adaptor3d_CurveOnSurface::FirstParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::FirstParameter");
}

Standard_Real Adaptor3d_CurveOnSurface::LastParameter() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::LastParameter");
}

GeomAbs_Shape Adaptor3d_CurveOnSurface::Continuity() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Continuity");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::NbIntervals");
}

void Adaptor3d_CurveOnSurface::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Intervals");
}

quorvane::handle<Adaptor3d_HCurve> Adaptor3d_CurveOnSurface::Trim(const Standard_Real theFirst,
                                                                  const Standard_Real theLast,
                                                                  const Standard_Real theTol) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Trim");
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsClosed() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::IsClosed");
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsPeriodic() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::IsPeriodic");
}

Standard_Real Adaptor3d_CurveOnSurface::Period() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Period");
}

gp_Pnt Adaptor3d_CurveOnSurface::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Value");
}

void Adaptor3d_CurveOnSurface::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::D0");
}

void Adaptor3d_CurveOnSurface::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::D1");
}

void Adaptor3d_CurveOnSurface::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::D2");
}

void Adaptor3d_CurveOnSurface::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2,
                                  gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::D3");
}

gp_Vec Adaptor3d_CurveOnSurface::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::DN");
}

Standard_Real Adaptor3d_CurveOnSurface::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Resolution");
}

GeomAbs_CurveType Adaptor3d_CurveOnSurface::GetType() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::GetType");
}

gp_Lin Adaptor3d_CurveOnSurface::Line() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Line");
}

gp_Circ Adaptor3d_CurveOnSurface::Circle() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Circle");
}

gp_Elips Adaptor3d_CurveOnSurface::Ellipse() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Ellipse");
}

gp_Hypr Adaptor3d_CurveOnSurface::Hyperbola() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Hyperbola");
}

gp_Parab Adaptor3d_CurveOnSurface::Parabola() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Parabola");
}

Standard_Integer Adaptor3d_CurveOnSurface::Degree() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Degree");
}

Standard_Boolean Adaptor3d_CurveOnSurface::IsRational() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::IsRational");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbPoles() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::NbPoles");
}

Standard_Integer Adaptor3d_CurveOnSurface::NbKnots() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::NbKnots");
}

quorvane::handle<Geom_BezierCurve> Adaptor3d_CurveOnSurface::Bezier() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::Bezier");
}

quorvane::handle<Geom_BSplineCurve> Adaptor3d_CurveOnSurface::BSpline() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::BSpline");
}

quorvane::handle<Geom_OffsetCurve> Adaptor3d_CurveOnSurface::OffsetCurve() const
{
  throw Standard_NotImplemented("Adaptor3d_CurveOnSurface::OffsetCurve");
}
