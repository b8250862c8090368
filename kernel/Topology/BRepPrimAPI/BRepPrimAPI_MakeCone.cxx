#include <BRepPrimAPI_MakeCone.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Precision.hxx>
#include <gp.hxx>

#include <cmath>

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH)
: BRepPrimAPI_MakeCone(gp::XOY(), theR1, theR2, theH, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH, const Standard_Real theAngle)
: BRepPrimAPI_MakeCone(gp::XOY(), theR1, theR2, theH, theAngle)
{
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH)
: BRepPrimAPI_MakeCone(theAxes, theR1, theR2, theH, 2.0 * M_PI)
{
}

BRepPrimAPI_MakeCone::BRepPrimAPI_MakeCone(const gp_Ax2& theAxes, const Standard_Real theR1, const Standard_Real theR2,
                                           const Standard_Real theH, const Standard_Real theAngle)
{
  const Standard_Real aTol = Precision::Confusion();
  if (!(theR1 >= 0.0) || !(theR2 >= 0.0) || !std::isfinite(theR1) || !std::isfinite(theR2) || !std::isfinite(theH)
      || !(theH > aTol) || std::fabs(theR1 - theR2) <= aTol || !isAngle(theAngle))
    return;
  // The generatrix from the circle of radius R1 up to the one of R2.
  const Standard_Real aSemiAngle = std::atan2(theR2 - theR1, theH);
  const Standard_Real aLength = std::hypot(theH, theR2 - theR1);
  build(new Geom_ConicalSurface(gp_Ax3(theAxes), aSemiAngle, theR1), theAxes, theAngle, 0.0, aLength);
}
