#include <GC_MakeEllipse.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gce_Finite.pxx>

#include <cmath>

namespace
{
  gce_ErrorType makeEllipse(const gp_Ax2& thePos, const Standard_Real theMajor, const Standard_Real theMinor,
                            quorvane::handle<Geom_Ellipse>& theResult)
  {
    if (!gce_Finite::IsFinite(thePos))
      return gce_NullAxis;
    if (!(theMinor >= 0.0) || !std::isfinite(theMajor))
      return gce_NegativeRadius;
    if (theMajor < theMinor)
      return gce_InvertRadius;
    theResult = new Geom_Ellipse(thePos, theMajor, theMinor);
    return gce_Done;
  }
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Elips& theE)
{
  myStatus = makeEllipse(theE.Position(), theE.MajorRadius(), theE.MinorRadius(), myResult);
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
{
  myStatus = makeEllipse(theA2, theMajorRadius, theMinorRadius, myResult);
}

GC_MakeEllipse::GC_MakeEllipse(const gp_Pnt& theS1, const gp_Pnt& theS2, const gp_Pnt& theCenter)
{
  const gp_XYZ aMajor = theS1.XYZ() - theCenter.XYZ();
  const gp_XYZ aRel2 = theS2.XYZ() - theCenter.XYZ();
  const Standard_Real a = aMajor.Modulus();
  if (!gce_Finite::AllFinite(aMajor, aRel2) || a <= gp::Resolution() || aRel2.Modulus() <= gp::Resolution())
  {
    myStatus = gce_ConfusedPoints;
    return;
  }
  const gp_XYZ aN = aMajor ^ aRel2;
  if (aN.Modulus() <= Precision::Angular() * a * aRel2.Modulus())
  {
    myStatus = gce_ColinearPoints;
    return;
  }
  // theS2 at (x, y) in the ellipse's frame lies on it when
  // (x / a)^2 + (y / b)^2 = 1; |x| >= a leaves no such b.
  const gp_Ax2 aPos(theCenter, gp_Dir(aN), gp_Dir(aMajor));
  const Standard_Real x = aRel2 * aPos.XDirection().XYZ();
  const Standard_Real y = std::fabs(aRel2 * aPos.YDirection().XYZ());
  const Standard_Real aRest = 1.0 - (x / a) * (x / a);
  if (!(aRest > 0.0))
  {
    myStatus = gce_InvertRadius;
    return;
  }
  myStatus = makeEllipse(aPos, a, y / std::sqrt(aRest), myResult);
}

const quorvane::handle<Geom_Ellipse>& GC_MakeEllipse::Value() const
{
  if (!IsDone())
    throw StdFail_NotDone("GC_MakeEllipse::Value() - not done");
  return myResult;
}
