#include "AcisData_MakeCurve.h"

#include "AcisData_FieldCursor.h"

#include <AcisGeom_Records.h>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>

bool AcisData_MakeCurve::ReadEllipse(AcisData_FieldCursor& theFields, gp_XYZ& theCentre, gp_XYZ& theNormal,
                                     gp_XYZ& theMajor, double& theRatio)
{
  return theFields.Xyz(theCentre) && theFields.Xyz(theNormal) && theFields.Xyz(theMajor) && theFields.Real(theRatio);
}

quorvane::handle<Geom_Conic> AcisData_MakeCurve::MakeConic(const gp_XYZ& theCentre, const gp_XYZ& theNormal,
                                                           const gp_XYZ& theMajor, double theRatio, double theFactor)
{
  const gp_Pnt aCentre(theCentre * theFactor);
  const gp_XYZ aMajor = theMajor * theFactor;
  const double aRadius = aMajor.Modulus();
  if (aRadius < 1e-7 || !(theRatio > 0.0) || !AcisData_FieldCursor::IsDirection(theNormal))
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
  const TCollection_AsciiString aKeyword = theCurve->KeyWord();
  AcisData_FieldCursor aFields(theCurve->Contents());
  quorvane::handle<Geom_Curve> aCurve;
  double aRangeScale = 1.0;
  if (AcisData_FieldCursor::StartsWith(aKeyword, "straight"))
  {
    gp_XYZ aRoot, aDirection;
    if (!aFields.Xyz(aRoot) || !aFields.Xyz(aDirection) || !AcisData_FieldCursor::IsDirection(aDirection))
    {
      addFail(theCurve, "Cannot transfer straight-curve");
      return nullptr;
    }
    aCurve = new Geom_Line(gp_Pnt(aRoot * myFactor), gp_Dir(aDirection));
    // The range is a length along the line: it scales with the model.
    aRangeScale = myFactor;
  }
  else if (AcisData_FieldCursor::StartsWith(aKeyword, "ellipse"))
  {
    gp_XYZ aCentre, aNormal, aMajor;
    double aRatio = 0.0;
    if (!ReadEllipse(aFields, aCentre, aNormal, aMajor, aRatio))
    {
      addFail(theCurve, "Cannot transfer ellipse-curve");
      return nullptr;
    }
    aCurve = MakeConic(aCentre, aNormal, aMajor, aRatio, myFactor);
    if (aCurve.IsNull())
      return nullptr;
  }
  else
  {
    addFail(theCurve, ("Cannot transfer " + aKeyword).ToCString());
    return nullptr;
  }

  double aStart = 0.0, anEnd = 0.0;
  bool hasStart = false, hasEnd = false;
  if (myVersion >= 106 && aFields.RangeEnd(aStart, hasStart) && aFields.RangeEnd(anEnd, hasEnd) && hasStart && hasEnd)
  {
    aStart *= aRangeScale;
    anEnd *= aRangeScale;
    if (aCurve->IsPeriodic())
      return new Geom_TrimmedCurve(aCurve, aStart, anEnd, true, true);
    return new Geom_TrimmedCurve(aCurve, std::max(aStart, aCurve->FirstParameter()),
                                 std::min(anEnd, aCurve->LastParameter()), true, true);
  }
  return aCurve;
}
