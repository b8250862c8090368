#include <Geom_Curve.hxx>

#include <Standard_NoSuchObject.hxx>

Standard_Real Geom_Curve::TransformedParameter(const Standard_Real theU, const gp_Trsf&) const
{
  return theU;
}

Standard_Real Geom_Curve::ParametricTransformation(const gp_Trsf&) const
{
  return 1.0;
}

quorvane::handle<Geom_Curve> Geom_Curve::Reversed() const
{
  quorvane::handle<Geom_Curve> aCopy = quorvane::handle<Geom_Curve>::DownCast(Copy());
  aCopy->Reverse();
  return aCopy;
}

Standard_Real Geom_Curve::Period() const
{
  if (!IsPeriodic())
    throw Standard_NoSuchObject("Geom_Curve::Period");
  return LastParameter() - FirstParameter();
}
