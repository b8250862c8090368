#include <Geom2d_Curve.hxx>

#include <Standard_NoSuchObject.hxx>

Standard_Real Geom2d_Curve::TransformedParameter(const Standard_Real theU, const gp_Trsf2d&) const
{
  return theU;
}

Standard_Real Geom2d_Curve::ParametricTransformation(const gp_Trsf2d&) const
{
  return 1.0;
}

quorvane::handle<Geom2d_Curve> Geom2d_Curve::Reversed() const
{
  quorvane::handle<Geom2d_Curve> aCopy = quorvane::handle<Geom2d_Curve>::DownCast(Copy());
  aCopy->Reverse();
  return aCopy;
}

Standard_Real Geom2d_Curve::Period() const
{
  if (!IsPeriodic())
    throw Standard_NoSuchObject("Geom2d_Curve::Period");
  return LastParameter() - FirstParameter();
}
