#include "AcisData_MakeSurface.h"

#include "AcisData_FieldCursor.h"
#include "AcisData_MakeCurve.h"

#include <AcisGeom_Records.h>

#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <iostream>

namespace
{
  //! Directions this close to parallel give no placement of their own.
  bool areParallel(const gp_XYZ& theFirst, const gp_XYZ& theSecond)
  {
    const double anAngle = gp_Dir(theFirst).Angle(gp_Dir(theSecond));
    return anAngle <= 1e-7 || anAngle >= M_PI - 1e-7;
  }
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::Build(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (theSurface.IsNull())
    return nullptr;
  quorvane::handle<Standard_Transient> aMapped;
  if (findMapped(theSurface, aMapped))
    return quorvane::handle<Geom_Surface>::DownCast(aMapped);
  quorvane::handle<Geom_Surface> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    aResult = build(theSurface);
  }
  catch (const Standard_Failure&)
  {
    std::cout << "Exception is raised in the translation Surface" << std::endl;
    addFail(theSurface, "Exception is raised in the translation Surface");
    return nullptr;
  }
  if (aResult.IsNull() && theSurface->RecordLine() >= 2)
    addFail(theSurface, "Surface cannot be translated");
  bindMapped(theSurface, aResult);
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::build(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  if (!theSurface->IsValid())
    return nullptr;
  const TCollection_AsciiString aKeyword = theSurface->KeyWord();
  AcisData_FieldCursor aFields(theSurface->Contents());
  if (AcisData_FieldCursor::StartsWith(aKeyword, "plane"))
    return plane(aFields);
  if (AcisData_FieldCursor::StartsWith(aKeyword, "cone"))
    return cone(aFields);
  if (AcisData_FieldCursor::StartsWith(aKeyword, "sphere"))
    return sphere(aFields);
  if (AcisData_FieldCursor::StartsWith(aKeyword, "torus"))
    return torus(aFields);
  return nullptr;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::plane(AcisData_FieldCursor& theFields)
{
  myUScale = myVScale = myFactor;
  gp_XYZ aRoot, aNormal, aUDir;
  if (!theFields.Xyz(aRoot) || !theFields.Xyz(aNormal) || !AcisData_FieldCursor::IsDirection(aNormal))
    return nullptr;
  const bool hasUDir = myVersion >= 103 && theFields.Xyz(aUDir) && AcisData_FieldCursor::IsDirection(aUDir) && !areParallel(aUDir, aNormal);
  bool isReversedV = false;
  theFields.Choice("forward_v", "reverse_v", isReversedV);
  gp_Ax3 aPlacement = hasUDir ? gp_Ax3(gp_Pnt(aRoot * myFactor), gp_Dir(aNormal), gp_Dir(aUDir))
                              : gp_Ax3(gp_Ax2(gp_Pnt(aRoot * myFactor), gp_Dir(aNormal)));
  // A reversed v keeps u and v where they are and turns the normal round:
  // the placement becomes left-handed.
  if (isReversedV)
    aPlacement.ZReverse();
  return new Geom_Plane(aPlacement);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::cone(AcisData_FieldCursor& theFields)
{
  myVScale = myFactor;
  gp_XYZ aCentre, aNormal, aMajor;
  double aRatio = 0.0, aBaseStart = 0.0, aBaseEnd = 0.0, aSine = 0.0, aCosine = 0.0;
  bool isSet = false;
  if (!AcisData_MakeCurve::ReadEllipse(theFields, aCentre, aNormal, aMajor, aRatio))
    return nullptr;
  if (myVersion >= 106 && !(theFields.RangeEnd(aBaseStart, isSet) && theFields.RangeEnd(aBaseEnd, isSet)))
    return nullptr;
  if (!theFields.Real(aSine) || !theFields.Real(aCosine))
    return nullptr;
  double aUScale = 1.0;
  if (myVersion >= 400 && theFields.Real(aUScale))
    myUScale = aUScale * myFactor;
  if (std::abs(aSine) < 1e-7 && std::abs(aCosine) < 1e-7)
    return nullptr;
  const quorvane::handle<Geom_Conic> aBase = AcisData_MakeCurve::MakeConic(aCentre, aNormal, aMajor, aRatio, myFactor);
  if (aBase.IsNull())
    return nullptr;
  gp_Ax2 aPlacement = aBase->Position();
  const gp_Dir aMain = aPlacement.Direction();
  quorvane::handle<Geom_Surface> aResult;
  const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aBase);
  if (std::abs(aCosine) < 1e-7)
    aResult = new Geom_Plane(gp_Ax3(aPlacement));
  else if (aCircle.IsNull() && std::abs(aSine) < 1e-7)
    aResult = new Geom_SurfaceOfLinearExtrusion(aBase, aMain);
  else if (aCircle.IsNull())
    return nullptr; // an elliptic cone needs a ruled surface through two sections
  else if (std::abs(aSine) < 1e-7)
    aResult = new Geom_CylindricalSurface(gp_Ax3(aPlacement), aCircle->Radius());
  else
  {
    const double aRadius = aCircle->Radius();
    gp_Ax3 anAxes(aPlacement);
    if (aSine * aCosine < 0.0)
    {
      // The cone narrows along the normal: its reference circle is the
      // base mirrored across the apex, turned half round.
      anAxes.SetLocation(anAxes.Location().Translated(gp_Vec(aMain) * (2.0 * aRadius * std::abs(aCosine / aSine))));
      anAxes.XReverse();
      anAxes.YReverse();
    }
    aResult = new Geom_ConicalSurface(anAxes, std::asin(std::min(1.0, std::abs(aSine))), aRadius);
  }
  if (aCosine < -1e-7)
    aResult = aResult->VReversed();
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::sphere(AcisData_FieldCursor& theFields)
{
  gp_XYZ aCentre, anOrigin(1.0, 0.0, 0.0), aPole(0.0, 0.0, 1.0);
  double aRadius = 0.0;
  if (!theFields.Xyz(aCentre) || !theFields.Real(aRadius))
    return nullptr;
  if (myVersion >= 103 && !(theFields.Xyz(anOrigin) && theFields.Xyz(aPole)))
    return nullptr;
  aRadius *= myFactor;
  if (std::abs(aRadius) < 1e-7 || !AcisData_FieldCursor::IsDirection(aPole))
    return nullptr;
  const gp_Pnt aPoint(aCentre * myFactor);
  const gp_Ax3 aPlacement = !AcisData_FieldCursor::IsDirection(anOrigin) || areParallel(aPole, anOrigin)
                              ? gp_Ax3(aPoint, gp_Dir(aPole))
                              : gp_Ax3(aPoint, gp_Dir(aPole), gp_Dir(anOrigin));
  quorvane::handle<Geom_Surface> aResult = new Geom_SphericalSurface(aPlacement, std::abs(aRadius));
  if (aRadius < 0.0)
    aResult = aResult->VReversed();
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::torus(AcisData_FieldCursor& theFields)
{
  gp_XYZ aCentre, aNormal, anOrigin(1.0, 0.0, 0.0);
  double aMajor = 0.0, aMinor = 0.0;
  if (!theFields.Xyz(aCentre) || !theFields.Xyz(aNormal) || !theFields.Real(aMajor) || !theFields.Real(aMinor))
    return nullptr;
  if (myVersion >= 103 && !theFields.Xyz(anOrigin))
    return nullptr;
  if (!AcisData_FieldCursor::IsDirection(aNormal) || !AcisData_FieldCursor::IsDirection(anOrigin) || areParallel(aNormal, anOrigin))
    return nullptr;
  aMajor *= myFactor;
  aMinor *= myFactor;
  if (std::abs(aMinor) < 1e-7)
    return nullptr;
  const double aBig = std::abs(aMajor), aSmall = std::abs(aMinor);
  quorvane::handle<Geom_Surface> aResult =
    new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(aCentre * myFactor), gp_Dir(aNormal), gp_Dir(anOrigin)), aBig, aSmall);
  if ((aMajor < 0.0) != (aMinor < 0.0))
    aResult = aResult->VReversed();
  if (aBig / aSmall < 1.0)
  {
    // The tube crosses the axis: only the lemon (inner part) or the apple
    // (outer part) of it is the ACIS surface.
    const double anAlpha = std::acos(aBig / aSmall);
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aResult->Bounds(aU1, aU2, aV1, aV2);
    if (aMajor < 0.0)
      aResult = new Geom_RectangularTrimmedSurface(aResult, aU1, aU2, M_PI - anAlpha, M_PI + anAlpha, true, true);
    else
      aResult = new Geom_RectangularTrimmedSurface(aResult, aU1, aU2, M_PI + anAlpha, 3.0 * M_PI - anAlpha, true, true);
  }
  return aResult;
}
