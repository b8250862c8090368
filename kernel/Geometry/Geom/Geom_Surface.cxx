#include <Geom_Surface.hxx>

#include <Standard_NoSuchObject.hxx>

quorvane::handle<Geom_Surface> Geom_Surface::UReversed() const
{
  quorvane::handle<Geom_Surface> aCopy = quorvane::handle<Geom_Surface>::DownCast(Copy());
  aCopy->UReverse();
  return aCopy;
}

quorvane::handle<Geom_Surface> Geom_Surface::VReversed() const
{
  quorvane::handle<Geom_Surface> aCopy = quorvane::handle<Geom_Surface>::DownCast(Copy());
  aCopy->VReverse();
  return aCopy;
}

Standard_Real Geom_Surface::UPeriod() const
{
  if (!IsUPeriodic())
    throw Standard_NoSuchObject("Geom_Surface::UPeriod");
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  Bounds(aU1, aU2, aV1, aV2);
  return aU2 - aU1;
}

Standard_Real Geom_Surface::VPeriod() const
{
  if (!IsVPeriodic())
    throw Standard_NoSuchObject("Geom_Surface::VPeriod");
  Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  Bounds(aU1, aU2, aV1, aV2);
  return aV2 - aV1;
}

void Geom_Surface::TransformParameters(Standard_Real&, Standard_Real&, const gp_Trsf&) const {}
