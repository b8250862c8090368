#include <gp_Vec.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

namespace
{
  void checkNotNull(const gp_XYZ& theA, const gp_XYZ& theB, const Standard_CString theMessage)
  {
    if (theA.Modulus() <= gp::Resolution() || theB.Modulus() <= gp::Resolution())
      throw gp_VectorWithNullMagnitude(theMessage);
  }
}

Standard_Boolean gp_Vec::IsEqual(const gp_Vec& theOther, const Standard_Real theLinearTolerance,
                                 const Standard_Real theAngularTolerance) const
{
  const Standard_Real aNorm = Magnitude();
  const Standard_Real anOtherNorm = theOther.Magnitude();
  if (aNorm <= theLinearTolerance || anOtherNorm <= theLinearTolerance)
    return std::fabs(aNorm - anOtherNorm) <= theLinearTolerance;
  return std::fabs(aNorm - anOtherNorm) <= theLinearTolerance && Angle(theOther) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsNormal(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  return std::fabs(M_PI / 2.0 - Angle(theOther)) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsOpposite(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  return M_PI - Angle(theOther) <= theAngularTolerance;
}

Standard_Boolean gp_Vec::IsParallel(const gp_Vec& theOther, const Standard_Real theAngularTolerance) const
{
  const Standard_Real anAng = Angle(theOther);
  return anAng <= theAngularTolerance || M_PI - anAng <= theAngularTolerance;
}

Standard_Real gp_Vec::Angle(const gp_Vec& theOther) const
{
  checkNotNull(coord, theOther.coord, "gp_Vec::Angle() - vector has zero norm");
  return std::atan2(coord.CrossMagnitude(theOther.coord), coord.Dot(theOther.coord));
}

Standard_Real gp_Vec::AngleWithRef(const gp_Vec& theOther, const gp_Vec& theVRef) const
{
  checkNotNull(coord, theOther.coord, "gp_Vec::AngleWithRef() - vector has zero norm");
  if (theVRef.coord.Modulus() <= gp::Resolution())
    throw gp_VectorWithNullMagnitude("gp_Vec::AngleWithRef() - vector has zero norm");
  const gp_XYZ aCross = coord.Crossed(theOther.coord);
  const Standard_Real anAng = std::atan2(aCross.Modulus(), coord.Dot(theOther.coord));
  return aCross.Dot(theVRef.coord) >= 0.0 ? anAng : -anAng;
}

void gp_Vec::Mirror(const gp_Vec& theV)
{
  const Standard_Real aD = theV.coord.Modulus();
  if (aD <= gp::Resolution())
    throw Standard_ConstructionError("gp_Vec::Mirror() - mirror vector has zero norm");
  const gp_XYZ aDir = theV.coord.Divided(aD);
  // v' = 2 d (d . v) - v
  coord = aDir.Multiplied(2.0 * aDir.Dot(coord)) - coord;
}

void gp_Vec::Mirror(const gp_Ax1& theA1)
{
  const gp_XYZ& aDir = theA1.Direction().XYZ();
  coord = aDir.Multiplied(2.0 * aDir.Dot(coord)) - coord;
}

void gp_Vec::Mirror(const gp_Ax2& theA2)
{
  const gp_XYZ& aN = theA2.Direction().XYZ();
  coord = coord - aN.Multiplied(2.0 * aN.Dot(coord));
}

void gp_Vec::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  aT.TransformsVector(coord);
}
