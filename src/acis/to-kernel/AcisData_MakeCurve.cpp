#include "AcisData_MakeCurve.h"

#include <AcisGeom_Analytic.h>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>

quorvane::handle<Geom_Conic> AcisData_MakeCurve::MakeConic(const gp_XYZ& theCentre, const gp_XYZ& theNormal,
                                                           const gp_XYZ& theMajor, double theRatio, double theFactor)
{
  const gp_Pnt aCentre(theCentre * theFactor);
  const gp_XYZ aMajor = theMajor * theFactor;
  const double aRadius = aMajor.Modulus();
  if (!IsFinite(aCentre.XYZ()) || !IsFinite(aMajor) || !std::isfinite(theRatio) || aRadius < 1e-7 || !(theRatio > 0.0)
      || !IsDirection(theNormal))
    return nullptr;
  const double aMinor = theRatio * aRadius;
  const gp_Dir aNormal(theNormal);
  const gp_Dir anAxis(aMajor / aRadius);
  if (std::abs(aRadius - aMinor) < 1e-7)
    return new Geom_Circle(gp_Ax2(aCentre, aNormal, anAxis), aRadius);
  if (aMinor > aRadius)
  {
    // The ACIS minor axis is the longer one: it becomes the kernel's major
    // axis, a quarter turn later in parameter.
    const gp_Dir aX = anAxis.Crossed(aNormal);
    return new Geom_Ellipse(gp_Ax2(aCentre, aNormal, aX), aMinor, aRadius);
  }
  return new Geom_Ellipse(gp_Ax2(aCentre, aNormal, anAxis), aRadius, aMinor);
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::Build(const quorvane::handle<AcisGeom_Curve>& theCurve)
{
  if (theCurve.IsNull())
    return nullptr;
  quorvane::handle<Standard_Transient> aMapped;
  if (findMapped(theCurve, aMapped))
    return quorvane::handle<Geom_Curve>::DownCast(aMapped);
  quorvane::handle<Geom_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    aResult = build(theCurve);
  }
  catch (const Standard_Failure&)
  {
    addFail(theCurve, "Exception is raised in the translation Curve 3d");
    return nullptr;
  }
  bindMapped(theCurve, aResult);
  return aResult;
}

quorvane::handle<Geom_Curve> AcisData_MakeCurve::build(const quorvane::handle<AcisGeom_Curve>& theCurve)
{
  if (!theCurve->IsValid())
    return nullptr;
  quorvane::handle<Geom_Curve> aCurve;
  double aRangeScale = 1.0;
  if (const auto aStraight = quorvane::handle<AcisGeom_Straight>::DownCast(theCurve))
  {
    if (!IsFinite(aStraight->Root) || !IsDirection(aStraight->Direction))
    {
      addFail(theCurve, "Cannot transfer straight-curve");
      return nullptr;
    }
    aCurve = new Geom_Line(gp_Pnt(aStraight->Root * myFactor), gp_Dir(aStraight->Direction));
    // The range is a length along the line: it scales with the model.
    aRangeScale = myFactor;
  }
  else if (const auto anEllipse = quorvane::handle<AcisGeom_Ellipse>::DownCast(theCurve))
  {
    aCurve = MakeConic(anEllipse->Centre, anEllipse->Normal, anEllipse->MajorAxis, anEllipse->Ratio, myFactor);
    if (aCurve.IsNull())
    {
      addFail(theCurve, "Cannot transfer ellipse-curve");
      return nullptr;
    }
  }
  else
  {
    addFail(theCurve, ("Cannot transfer " + theCurve->KeyWord()).ToCString());
    return nullptr;
  }

  const double aStart = theCurve->RangeStart(), anEnd = theCurve->RangeEnd();
  if (std::abs(aStart) < 1e100 && std::abs(anEnd) < 1e100)
  {
    const double aFirst = aStart * aRangeScale, aLast = anEnd * aRangeScale;
    if (aCurve->IsPeriodic())
      return new Geom_TrimmedCurve(aCurve, aFirst, aLast, true, true);
    return new Geom_TrimmedCurve(aCurve, std::max(aFirst, aCurve->FirstParameter()),
                                 std::min(aLast, aCurve->LastParameter()), true, true);
  }
  return aCurve;
}
