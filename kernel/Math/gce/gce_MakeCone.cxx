#include <gce_MakeCone.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

#include <cmath>

namespace
{
  //! The status of a semi-angle given by the caller: the bounds of gp_Cone.
  gce_ErrorType checkAngle(const Standard_Real theAng)
  {
    const Standard_Real anAbs = std::fabs(theAng);
    if (!(anAbs > gp::Resolution() && anAbs < M_PI * 0.5 - gp::Resolution()))
      return gce_BadAngle;
    return gce_Done;
  }

  //! The cone of axis theAxis whose radius is theR1 at the location and
  //! theR2 at height theH along the axis, X towards theXDir when given.
  //! The semi-angle is computed, so one within Precision::Angular() of 0 or
  //! PI/2 means the data give a cylinder or a plane: no cone.
  gce_ErrorType coneFromRadii(const gp_Pnt& theLoc, const gp_Dir& theZ, const gp_XYZ* theXDir,
                              const Standard_Real theR1, const Standard_Real theR2, const Standard_Real theH,
                              gp_Cone& theCone)
  {
    if (std::fabs(theH) <= gp::Resolution())
      return gce_BadAngle;
    const Standard_Real anAng = std::atan((theR2 - theR1) / theH);
    if (std::fabs(anAng) <= Precision::Angular())
      return gce_NullAngle;
    if (std::fabs(anAng) >= M_PI * 0.5 - Precision::Angular())
      return gce_BadAngle;
    const gp_Ax3 aPos = theXDir != nullptr ? gp_Ax3(theLoc, theZ, gp_Dir(*theXDir)) : gp_Ax3(theLoc, theZ);
    theCone = gp_Cone(aPos, anAng, theR1);
    return gce_Done;
  }

  //! The cone of axis theAxis through theP1 (reference circle) and theP2.
  gce_ErrorType coneFromAxis(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2, gp_Cone& theCone)
  {
    if (!gce_Finite::AllFinite(theAxis, theP1, theP2))
      return gce_NullAxis;
    if (theP1.Distance(theP2) <= gp::Resolution())
      return gce_ConfusedPoints;
    const gp_XYZ& aZ = theAxis.Direction().XYZ();
    const gp_XYZ aLoc = theAxis.Location().XYZ() + aZ * ((theP1.XYZ() - theAxis.Location().XYZ()) * aZ);
    const gp_XYZ aRadial1 = theP1.XYZ() - aLoc;
    const gp_XYZ aRel2 = theP2.XYZ() - aLoc;
    const Standard_Real aH2 = aRel2 * aZ;
    const Standard_Real aR1 = aRadial1.Modulus();
    const Standard_Real aR2 = (aRel2 - aZ * aH2).Modulus();
    return coneFromRadii(gp_Pnt(aLoc), theAxis.Direction(), aR1 > gp::Resolution() ? &aRadial1 : nullptr, aR1, aR2,
                         aH2, theCone);
  }
}

gce_MakeCone::gce_MakeCone(const gp_Ax2& theA2, const Standard_Real theAng, const Standard_Real theRadius)
{
  if (!gce_Finite::IsFinite(theA2))
    myStatus = gce_NullAxis;
  else if (!(theRadius >= 0.0) || !std::isfinite(theRadius))
    myStatus = gce_NegativeRadius;
  else
    myStatus = checkAngle(theAng);
  if (IsDone())
    myCone = gp_Cone(gp_Ax3(theA2), theAng, theRadius);
}

gce_MakeCone::gce_MakeCone(const gp_Cone& theCone, const gp_Pnt& thePoint)
{
  if (!gce_Finite::AllFinite(theCone, thePoint))
  {
    myStatus = gce_NullAxis;
    return;
  }
  // The reference radius that puts thePoint on the cone: the radius at its
  // height minus the growth up to there.
  const gp_Ax3& aPos = theCone.Position();
  const gp_XYZ aRel = thePoint.XYZ() - aPos.Location().XYZ();
  const Standard_Real aH = aRel * aPos.Direction().XYZ();
  const Standard_Real aR = (aRel - aPos.Direction().XYZ() * aH).Modulus() - aH * std::tan(theCone.SemiAngle());
  if (!(aR >= 0.0))
  {
    myStatus = gce_NegativeRadius;
    return;
  }
  myCone = theCone;
  myCone.SetRadius(aR);
}

gce_MakeCone::gce_MakeCone(const gp_Cone& theCone, const Standard_Real theDist)
{
  if (!gce_Finite::AllFinite(theCone, theDist))
  {
    myStatus = gce_NullAxis;
    return;
  }
  const Standard_Real aR = theCone.RefRadius() + theDist;
  if (!(aR >= 0.0))
  {
    myStatus = gce_NegativeRadius;
    return;
  }
  myCone = theCone;
  myCone.SetRadius(aR);
}

gce_MakeCone::gce_MakeCone(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  myStatus = coneFromAxis(theAxis, theP1, theP2, myCone);
}

gce_MakeCone::gce_MakeCone(const gp_Lin& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  myStatus = coneFromAxis(theAxis.Position(), theP1, theP2, myCone);
}

gce_MakeCone::gce_MakeCone(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                           const Standard_Real theR2)
{
  if (!gce_Finite::AllFinite(theP1, theP2))
    myStatus = gce_NullAxis;
  else if (!(theR1 >= 0.0 && theR2 >= 0.0) || !gce_Finite::AllFinite(theR1, theR2))
    myStatus = gce_NegativeRadius;
  else if (theP1.Distance(theP2) <= gp::Resolution())
    myStatus = gce_ConfusedPoints;
  else
    myStatus = coneFromRadii(theP1, gp_Dir(theP2.XYZ() - theP1.XYZ()), nullptr, theR1, theR2,
                             theP1.Distance(theP2), myCone);
}

const gp_Cone& gce_MakeCone::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("gce_MakeCone::Value() - not done");
  return myCone;
}
