#include <gp_Quaternion.hxx>

void gp_Quaternion::SetRotation(const gp_Vec& theVecFrom, const gp_Vec& theVecTo)
{
  // Half-way construction: (from ^ to, |from||to| + from . to) is the doubled-angle
  // quaternion; normalising it gives the rotation by the angle between them.
  const gp_Vec aCross = theVecFrom.Crossed(theVecTo);
  Set(aCross.X(), aCross.Y(), aCross.Z(), theVecFrom.Dot(theVecTo));
  Normalize();
  w += 1.0;
  if (w <= RealEpsilon())
  {
    // Opposite vectors: a half-turn about any axis perpendicular to theVecFrom.
    if (theVecFrom.Z() * theVecFrom.Z() > theVecFrom.X() * theVecFrom.X())
      Set(0.0, theVecFrom.Z(), -theVecFrom.Y(), w);
    else
      Set(theVecFrom.Y(), -theVecFrom.X(), 0.0, w);
  }
  Normalize();
}

void gp_Quaternion::SetRotation(const gp_Vec& theVecFrom, const gp_Vec& theVecTo, const gp_Vec& theHelpCrossVec)
{
  const gp_Vec aCross = theVecFrom.Crossed(theVecTo);
  Set(aCross.X(), aCross.Y(), aCross.Z(), theVecFrom.Dot(theVecTo));
  Normalize();
  w += 1.0;
  if (w <= RealEpsilon())
  {
    const gp_Vec anAxis = theVecFrom.Crossed(theHelpCrossVec);
    Set(anAxis.X(), anAxis.Y(), anAxis.Z(), w);
  }
  Normalize();
}

void gp_Quaternion::SetVectorAndAngle(const gp_Vec& theAxis, const Standard_Real theAngle)
{
  const gp_Vec anAxis = theAxis.Normalized();
  const Standard_Real aHalf = 0.5 * theAngle;
  const Standard_Real aSin = std::sin(aHalf);
  Set(anAxis.X() * aSin, anAxis.Y() * aSin, anAxis.Z() * aSin, std::cos(aHalf));
}

void gp_Quaternion::GetVectorAndAngle(gp_Vec& theAxis, Standard_Real& theAngle) const
{
  const Standard_Real aVl = std::sqrt(x * x + y * y + z * z);
  if (aVl > gp::Resolution())
  {
    const Standard_Real aDivisor = 1.0 / aVl;
    theAxis.SetCoord(x * aDivisor, y * aDivisor, z * aDivisor);
    // atan2 stays accurate for small angles, unlike acos(w).
    theAngle = 2.0 * std::atan2(aVl, w);
  }
  else
  {
    theAxis.SetCoord(1.0, 0.0, 0.0);
    theAngle = 0.0;
  }
}

void gp_Quaternion::SetMatrix(const gp_Mat& theMat)
{
  // Pick the largest of w, x, y, z to divide by, so the square root never
  // works on a small, cancellation-prone number.
  const Standard_Real aTrace = theMat(1, 1) + theMat(2, 2) + theMat(3, 3);
  if (aTrace > 0.0)
  {
    const Standard_Real aS = 0.5 / std::sqrt(aTrace + 1.0);
    w = 0.25 / aS;
    x = (theMat(3, 2) - theMat(2, 3)) * aS;
    y = (theMat(1, 3) - theMat(3, 1)) * aS;
    z = (theMat(2, 1) - theMat(1, 2)) * aS;
  }
  else if (theMat(1, 1) > theMat(2, 2) && theMat(1, 1) > theMat(3, 3))
  {
    const Standard_Real aS = 2.0 * std::sqrt(1.0 + theMat(1, 1) - theMat(2, 2) - theMat(3, 3));
    w = (theMat(3, 2) - theMat(2, 3)) / aS;
    x = 0.25 * aS;
    y = (theMat(1, 2) + theMat(2, 1)) / aS;
    z = (theMat(1, 3) + theMat(3, 1)) / aS;
  }
  else if (theMat(2, 2) > theMat(3, 3))
  {
    const Standard_Real aS = 2.0 * std::sqrt(1.0 + theMat(2, 2) - theMat(1, 1) - theMat(3, 3));
    w = (theMat(1, 3) - theMat(3, 1)) / aS;
    x = (theMat(1, 2) + theMat(2, 1)) / aS;
    y = 0.25 * aS;
    z = (theMat(2, 3) + theMat(3, 2)) / aS;
  }
  else
  {
    const Standard_Real aS = 2.0 * std::sqrt(1.0 + theMat(3, 3) - theMat(1, 1) - theMat(2, 2));
    w = (theMat(2, 1) - theMat(1, 2)) / aS;
    x = (theMat(1, 3) + theMat(3, 1)) / aS;
    y = (theMat(2, 3) + theMat(3, 2)) / aS;
    z = 0.25 * aS;
  }
  Normalize();
}

gp_Mat gp_Quaternion::GetMatrix() const
{
  const Standard_Real aNorm2 = SquareNorm();
  const Standard_Real aS = aNorm2 > 0.0 ? 2.0 / aNorm2 : 0.0;
  const Standard_Real x2 = x * aS, y2 = y * aS, z2 = z * aS;
  const Standard_Real xx = x * x2, xy = x * y2, xz = x * z2;
  const Standard_Real yy = y * y2, yz = y * z2, zz = z * z2;
  const Standard_Real wx = w * x2, wy = w * y2, wz = w * z2;
  return gp_Mat(1.0 - (yy + zz), xy - wz, xz + wy,
                xy + wz, 1.0 - (xx + zz), yz - wx,
                xz - wy, yz + wx, 1.0 - (xx + yy));
}

Standard_Real gp_Quaternion::GetRotationAngle() const
{
  const Standard_Real aVl = std::sqrt(x * x + y * y + z * z);
  return 2.0 * std::atan2(aVl, w);
}

gp_Vec gp_Quaternion::Multiply(const gp_Vec& theVec) const
{
  const gp_Quaternion aQ(theVec.X() * w + theVec.Z() * y - theVec.Y() * z,
                         theVec.Y() * w + theVec.X() * z - theVec.Z() * x,
                         theVec.Z() * w + theVec.Y() * x - theVec.X() * y,
                         theVec.X() * x + theVec.Y() * y + theVec.Z() * z);
  // (q * v) * conj(q), divided by |q|^2 so that a non-unit quaternion still rotates.
  const Standard_Real aNorm2 = SquareNorm();
  return gp_Vec(w * aQ.x + x * aQ.w + y * aQ.z - z * aQ.y,
                w * aQ.y + y * aQ.w + z * aQ.x - x * aQ.z,
                w * aQ.z + z * aQ.w + x * aQ.y - y * aQ.x) / aNorm2;
}
