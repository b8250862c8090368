#include "XtToGeom_Tools.h"

#include <UnitsMethods.hxx>

#include <cfloat>
#include <cmath>

namespace XtToGeom_Tools
{
  bool IsSet(const gp_XYZ& theVector)
  {
    // A NaN component differs from the unset value too.
    return !(theVector.X() == THE_NULL_VALUE && theVector.Y() == THE_NULL_VALUE && theVector.Z() == THE_NULL_VALUE);
  }

  bool IsUsableDirection(const gp_XYZ& theVector)
  {
    return IsSet(theVector) && theVector.Modulus() >= DBL_MIN;
  }

  bool IsFinitePoint(const gp_XYZ& theVector)
  {
    for (int i = 1; i <= 3; ++i)
    {
      if (!std::isfinite(theVector.Coord(i)) || IsNull(theVector.Coord(i)))
        return false;
    }
    return true;
  }

  double LengthFactor()
  {
    return UnitsMethods::LengthFactor();
  }

  gp_Ax2 Placement2(const gp_Pnt& theOrigin, const gp_XYZ& theMain, const gp_XYZ& theXAxis)
  {
    const gp_Dir aZ(theMain);
    if (!IsUsableDirection(theXAxis))
      return gp_Ax2(theOrigin, aZ);
    // Z x (X x Z): the part of X perpendicular to Z; raises when X is along Z.
    const gp_Dir anX = aZ.CrossCrossed(gp_Dir(theXAxis), aZ);
    return gp_Ax2(theOrigin, aZ, anX);
  }

  gp_Ax3 Placement3(const gp_Pnt& theOrigin, const gp_XYZ& theMain, const gp_XYZ& theXAxis)
  {
    return gp_Ax3(Placement2(theOrigin, theMain, theXAxis));
  }
}
