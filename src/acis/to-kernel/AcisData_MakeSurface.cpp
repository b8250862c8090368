#include "AcisData_MakeSurface.h"

#include "AcisData_MakeCurve.h"

#include <AcisGeom_Analytic.h>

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
  if (const auto aPlane = quorvane::handle<AcisGeom_Plane>::DownCast(theSurface))
    return plane(*aPlane);
  if (const auto aCone = quorvane::handle<AcisGeom_Cone>::DownCast(theSurface))
    return cone(*aCone);
  if (const auto aSphere = quorvane::handle<AcisGeom_Sphere>::DownCast(theSurface))
    return sphere(*aSphere);
  if (const auto aTorus = quorvane::handle<AcisGeom_Torus>::DownCast(theSurface))
    return torus(*aTorus);
  return nullptr;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::plane(const AcisGeom_Plane& theSurface)
{
  myUScale = myVScale = myFactor;
  const gp_XYZ& aNormal = theSurface.Normal;
  const gp_XYZ& aUDir = theSurface.UDerivative;
  if (!IsFinite(theSurface.Root) || !IsDirection(aNormal))
    return nullptr;
  const bool hasUDir = IsDirection(aUDir) && !areParallel(aUDir, aNormal);
  const gp_Pnt aRoot(theSurface.Root * myFactor);
  gp_Ax3 aPlacement = hasUDir ? gp_Ax3(aRoot, gp_Dir(aNormal), gp_Dir(aUDir)) : gp_Ax3(gp_Ax2(aRoot, gp_Dir(aNormal)));
  // A reversed v keeps u and v where they are and turns the normal round:
  // the placement becomes left-handed.
  if (theSurface.VSense == AcisGeom_ReverseV)
    aPlacement.ZReverse();
  return new Geom_Plane(aPlacement);
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::cone(const AcisGeom_Cone& theSurface)
{
  myVScale = myFactor;
  const double aSine = theSurface.Sine, aCosine = theSurface.Cosine;
  if (theSurface.Base.IsNull() || !std::isfinite(aSine) || !std::isfinite(aCosine))
    return nullptr;
  const AcisGeom_Ellipse& anEllipse = *theSurface.Base;
  if (std::isfinite(theSurface.UScale))
    myUScale = theSurface.UScale * myFactor;
  if (std::abs(aSine) < 1e-7 && std::abs(aCosine) < 1e-7)
    return nullptr;
  const quorvane::handle<Geom_Conic> aBase =
    AcisData_MakeCurve::MakeConic(anEllipse.Centre, anEllipse.Normal, anEllipse.MajorAxis, anEllipse.Ratio, myFactor);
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

quorvane::handle<Geom_Surface> AcisData_MakeSurface::sphere(const AcisGeom_Sphere& theSurface)
{
  const gp_XYZ& anOrigin = theSurface.UVOrigin;
  const gp_XYZ& aPole = theSurface.Pole;
  const double aRadius = theSurface.Radius * myFactor;
  if (!IsFinite(theSurface.Centre) || !std::isfinite(aRadius) || std::abs(aRadius) < 1e-7 || !IsDirection(aPole))
    return nullptr;
  const gp_Pnt aPoint(theSurface.Centre * myFactor);
  const gp_Ax3 aPlacement = !IsDirection(anOrigin) || areParallel(aPole, anOrigin)
                              ? gp_Ax3(aPoint, gp_Dir(aPole))
                              : gp_Ax3(aPoint, gp_Dir(aPole), gp_Dir(anOrigin));
  quorvane::handle<Geom_Surface> aResult = new Geom_SphericalSurface(aPlacement, std::abs(aRadius));
  if (aRadius < 0.0)
    aResult = aResult->VReversed();
  return aResult;
}

quorvane::handle<Geom_Surface> AcisData_MakeSurface::torus(const AcisGeom_Torus& theSurface)
{
  const gp_XYZ& aNormal = theSurface.Normal;
  const gp_XYZ& anOrigin = theSurface.UVOrigin;
  if (!IsFinite(theSurface.Centre) || !IsDirection(aNormal) || !IsDirection(anOrigin) || areParallel(aNormal, anOrigin))
    return nullptr;
  const double aMajor = theSurface.MajorRadius * myFactor;
  const double aMinor = theSurface.MinorRadius * myFactor;
  if (!std::isfinite(aMajor) || !std::isfinite(aMinor) || std::abs(aMinor) < 1e-7)
    return nullptr;
  const double aBig = std::abs(aMajor), aSmall = std::abs(aMinor);
  quorvane::handle<Geom_Surface> aResult =
    new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(theSurface.Centre * myFactor), gp_Dir(aNormal), gp_Dir(anOrigin)), aBig, aSmall);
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
