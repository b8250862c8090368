#include <gp_Lin.hxx>

Standard_Real gp_Lin::Distance(const gp_Lin& theOther) const
{
  const gp_XYZ aNormal = pos.Direction().XYZ().Crossed(theOther.pos.Direction().XYZ());
  const Standard_Real aNorm = aNormal.Modulus();
  // Parallel lines: the distance from any point of one to the other.
  if (aNorm <= gp::Resolution() || pos.Direction().IsParallel(theOther.pos.Direction(), 1.0e-12))
    return theOther.Distance(pos.Location());
  const gp_XYZ aDelta = theOther.pos.Location().XYZ() - pos.Location().XYZ();
  return std::fabs(aDelta.Dot(aNormal)) / aNorm;
}
