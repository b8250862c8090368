#include <gp_Vec2d.hxx>

#include <gp_Ax2d.hxx>

Standard_Boolean gp_Vec2d::IsEqual(const gp_Vec2d& theOther, const Standard_Real theLinearTolerance,
                                   const Standard_Real theAngularTolerance) const
{
  const Standard_Real aNorm = Magnitude();
  const Standard_Real anOtherNorm = theOther.Magnitude();
  if (aNorm <= theLinearTolerance || anOtherNorm <= theLinearTolerance)
    return std::fabs(aNorm - anOtherNorm) <= theLinearTolerance;
  return std::fabs(aNorm - anOtherNorm) <= theLinearTolerance && std::fabs(Angle(theOther)) <= theAngularTolerance;
}

Standard_Real gp_Vec2d::Angle(const gp_Vec2d& theOther) const
{
  if (coord.Modulus() <= gp::Resolution() || theOther.coord.Modulus() <= gp::Resolution())
    throw gp_VectorWithNullMagnitude("gp_Vec2d::Angle() - vector has zero norm");
  const Standard_Real anAng = std::atan2(coord.Crossed(theOther.coord), coord.Dot(theOther.coord));
  return anAng == -M_PI ? M_PI : anAng;
}

void gp_Vec2d::Mirror(const gp_Vec2d& theV)
{
  const Standard_Real aD = theV.coord.Modulus();
  if (aD <= gp::Resolution())
    throw Standard_ConstructionError("gp_Vec2d::Mirror() - mirror vector has zero norm");
  const gp_XY aDir = theV.coord.Divided(aD);
  coord = aDir.Multiplied(2.0 * aDir.Dot(coord)) - coord;
}

void gp_Vec2d::Mirror(const gp_Ax2d& theA)
{
  const gp_XY& aDir = theA.Direction().XY();
  coord = aDir.Multiplied(2.0 * aDir.Dot(coord)) - coord;
}
