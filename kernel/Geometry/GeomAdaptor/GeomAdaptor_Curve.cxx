#include <GeomAdaptor_Curve.hxx>

#include <Standard_NotImplemented.hxx>

GeomAdaptor_Curve::GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::GeomAdaptor_Curve");
}

GeomAdaptor_Curve::GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                                     const Standard_Real theULast)
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::GeomAdaptor_Curve");
}

void GeomAdaptor_Curve::Load(const quorvane::handle<Geom_Curve>& theC)
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Load");
}

void GeomAdaptor_Curve::Load(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                             const Standard_Real theULast)
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Load");
}

Standard_Real GeomAdaptor_Curve::FirstParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::FirstParameter");
}

Standard_Real GeomAdaptor_Curve::LastParameter() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::LastParameter");
}

GeomAbs_Shape GeomAdaptor_Curve::Continuity() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Continuity");
}

Standard_Integer GeomAdaptor_Curve::NbIntervals(const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::NbIntervals");
}

void GeomAdaptor_Curve::Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Intervals");
}

quorvane::handle<Adaptor3d_HCurve> GeomAdaptor_Curve::Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                           const Standard_Real theTol) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Trim");
}

Standard_Boolean GeomAdaptor_Curve::IsClosed() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::IsClosed");
}

Standard_Boolean GeomAdaptor_Curve::IsPeriodic() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::IsPeriodic");
}

Standard_Real GeomAdaptor_Curve::Period() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Period");
}

gp_Pnt GeomAdaptor_Curve::Value(const Standard_Real theU) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Value");
}

void GeomAdaptor_Curve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::D0");
}

void GeomAdaptor_Curve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::D1");
}

void GeomAdaptor_Curve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::D2");
}

void GeomAdaptor_Curve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::D3");
}

gp_Vec GeomAdaptor_Curve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::DN");
}

Standard_Real GeomAdaptor_Curve::Resolution(const Standard_Real theR3d) const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Resolution");
}

GeomAbs_CurveType GeomAdaptor_Curve::GetType() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::GetType");
}

gp_Lin GeomAdaptor_Curve::Line() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Line");
}

gp_Circ GeomAdaptor_Curve::Circle() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Circle");
}

gp_Elips GeomAdaptor_Curve::Ellipse() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Ellipse");
}

gp_Hypr GeomAdaptor_Curve::Hyperbola() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Hyperbola");
}

gp_Parab GeomAdaptor_Curve::Parabola() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Parabola");
}

Standard_Integer GeomAdaptor_Curve::Degree() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Degree");
}

Standard_Boolean GeomAdaptor_Curve::IsRational() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::IsRational");
}

Standard_Integer GeomAdaptor_Curve::NbPoles() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::NbPoles");
}

Standard_Integer GeomAdaptor_Curve::NbKnots() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::NbKnots");
}

quorvane::handle<Geom_BezierCurve> GeomAdaptor_Curve::Bezier() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::Bezier");
}

quorvane::handle<Geom_BSplineCurve> GeomAdaptor_Curve::BSpline() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::BSpline");
}

quorvane::handle<Geom_OffsetCurve> GeomAdaptor_Curve::OffsetCurve() const
{
  throw Standard_NotImplemented("GeomAdaptor_Curve::OffsetCurve");
}
