// The makers of the XT entities given by a few numbers: lines, conics,
// elementary surfaces, points and instance placements.

#include "XtToGeom_MakeCircle.h"
#include "XtToGeom_MakeCone.h"
#include "XtToGeom_MakeCylinder.h"
#include "XtToGeom_MakeEllipse.h"
#include "XtToGeom_MakeLine.h"
#include "XtToGeom_MakePlane.h"
#include "XtToGeom_MakePoint.h"
#include "XtToGeom_MakeSphere.h"
#include "XtToGeom_MakeTorus.h"
#include "XtToGeom_MakeTransformation.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_Circle.h"
#include "XtGeom_Cone.h"
#include "XtGeom_Cylinder.h"
#include "XtGeom_Ellipse.h"
#include "XtGeom_Line.h"
#include "XtGeom_Plane.h"
#include "XtGeom_Point.h"
#include "XtGeom_Sphere.h"
#include "XtGeom_Torus.h"
#include "XtGeom_Transform.h"

#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Geom.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_HArray2OfReal.hxx>

#include <cmath>

using namespace XtToGeom_Tools;

namespace
{
  gp_Pnt scaled(const gp_XYZ& theXYZ)
  {
    return gp_Pnt(theXYZ * LengthFactor());
  }

  //! Refuses values that would give geometry without meaning: the kernel
  //! constructors take NaN and the unset value as they come.
  void checkValues(std::initializer_list<double> theValues)
  {
    for (const double aValue : theValues)
    {
      if (!std::isfinite(aValue) || IsNull(aValue))
        throw Standard_ConstructionError("XT geometry with an unset or non-finite value");
    }
  }

  void checkPoint(const gp_XYZ& thePoint)
  {
    if (!IsFinitePoint(thePoint))
      throw Standard_ConstructionError("XT geometry with an unset or non-finite point");
  }
}

quorvane::handle<Geom_Curve> XtToGeom_MakeLine::Build(const quorvane::handle<XtGeom_Line>& theLine)
{
  if (theLine.IsNull() || !IsUsableDirection(theLine->direction))
    return nullptr;
  checkPoint(theLine->pvec);
  return new Geom_Line(scaled(theLine->pvec), gp_Dir(theLine->direction));
}

quorvane::handle<Geom_Curve> XtToGeom_MakeCircle::Build(const quorvane::handle<XtGeom_Circle>& theCircle)
{
  if (theCircle.IsNull() || !IsUsableDirection(theCircle->normal))
    return nullptr;
  checkPoint(theCircle->centre);
  checkValues({ theCircle->radius });
  return new Geom_Circle(Placement2(scaled(theCircle->centre), theCircle->normal, theCircle->x_axis),
                         LengthFactor() * theCircle->radius);
}

quorvane::handle<Geom_Curve> XtToGeom_MakeEllipse::Build(const quorvane::handle<XtGeom_Ellipse>& theEllipse)
{
  if (theEllipse.IsNull() || !IsUsableDirection(theEllipse->normal))
    return nullptr;
  checkPoint(theEllipse->centre);
  checkValues({ theEllipse->major_radius, theEllipse->minor_radius });
  return new Geom_Ellipse(Placement2(scaled(theEllipse->centre), theEllipse->normal, theEllipse->x_axis),
                          LengthFactor() * theEllipse->major_radius, LengthFactor() * theEllipse->minor_radius);
}

quorvane::handle<Geom_Surface> XtToGeom_MakePlane::Build(const quorvane::handle<XtGeom_Plane>& thePlane)
{
  if (thePlane.IsNull() || !IsUsableDirection(thePlane->normal))
    return nullptr;
  checkPoint(thePlane->pvec);
  return new Geom_Plane(Placement3(scaled(thePlane->pvec), thePlane->normal, thePlane->x_axis));
}

quorvane::handle<Geom_Surface> XtToGeom_MakeCylinder::Build(const quorvane::handle<XtGeom_Cylinder>& theCylinder)
{
  if (theCylinder.IsNull() || !IsUsableDirection(theCylinder->axis))
    return nullptr;
  checkPoint(theCylinder->pvec);
  checkValues({ theCylinder->radius });
  return new Geom_CylindricalSurface(Placement3(scaled(theCylinder->pvec), theCylinder->axis, theCylinder->x_axis),
                                     LengthFactor() * theCylinder->radius);
}

quorvane::handle<Geom_Surface> XtToGeom_MakeCone::Build(const quorvane::handle<XtGeom_Cone>& theCone)
{
  if (theCone.IsNull() || !IsUsableDirection(theCone->axis))
    return nullptr;
  checkPoint(theCone->pvec);
  checkValues({ theCone->radius, theCone->sin_half_angle, theCone->cos_half_angle });
  const double aRadius = LengthFactor() * theCone->radius;
  const double aSin = theCone->sin_half_angle;
  const double aCos = theCone->cos_half_angle;
  const gp_Pnt anOrigin = scaled(theCone->pvec);
  if (std::abs(aSin - 1.0) < 1.0e-12)
  {
    // A right half angle: the cone is flat, a ray turned about the axis.
    const gp_Pnt anApex(anOrigin.XYZ() + theCone->axis * (-(aCos * aRadius) / aSin));
    const gp_Pnt aRim(anOrigin.XYZ() + theCone->x_axis * aRadius);
    const quorvane::handle<Geom_Line> aLine = new Geom_Line(aRim, gp_Dir(aRim.XYZ() - anApex.XYZ()));
    const quorvane::handle<Geom_TrimmedCurve> aRay = new Geom_TrimmedCurve(
      aLine, aLine->FirstParameter(), ElCLib::Parameter(aLine->Lin(), anApex), true, true);
    return new Geom_SurfaceOfRevolution(aRay, gp_Ax1(anOrigin, gp_Dir(theCone->axis)));
  }
  return new Geom_ConicalSurface(Placement3(anOrigin, theCone->axis, theCone->x_axis), std::atan(aSin / aCos),
                                 aRadius);
}

quorvane::handle<Geom_Surface> XtToGeom_MakeSphere::Build(const quorvane::handle<XtGeom_Sphere>& theSphere)
{
  if (theSphere.IsNull())
    return nullptr;
  checkPoint(theSphere->centre);
  checkValues({ theSphere->radius });
  const gp_XYZ anAxis = IsUsableDirection(theSphere->axis) ? theSphere->axis : gp_XYZ(0.0, 0.0, 1.0);
  return new Geom_SphericalSurface(Placement3(scaled(theSphere->centre), anAxis, theSphere->x_axis),
                                   LengthFactor() * theSphere->radius);
}

quorvane::handle<Geom_Surface> XtToGeom_MakeTorus::Build(const quorvane::handle<XtGeom_Torus>& theTorus)
{
  if (theTorus.IsNull() || !IsUsableDirection(theTorus->axis))
    return nullptr;
  checkPoint(theTorus->centre);
  checkValues({ theTorus->major_radius, theTorus->minor_radius });
  const double aMajor = LengthFactor() * theTorus->major_radius;
  const double aMinor = LengthFactor() * theTorus->minor_radius;
  gp_Ax3 aPlacement = Placement3(scaled(theTorus->centre), theTorus->axis, theTorus->x_axis);
  if (aMajor < 0.0)
  {
    // Only the main direction turns: the placement becomes left-handed.
    aPlacement.ZReverse();
  }
  const quorvane::handle<Geom_ToroidalSurface> aTorus = new Geom_ToroidalSurface(aPlacement, std::abs(aMajor), aMinor);
  const double aRatio = std::abs(std::abs(aMajor) / aMinor);
  if (aRatio < 1.0)
  {
    // The minor radius exceeds the major one: XT means the apple (outer)
    // part, or the lemon (inner) part for a negative major radius.
    const double aB = std::acos(aRatio);
    if (aB != 0.0)
    {
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      aTorus->Bounds(aU1, aU2, aV1, aV2);
      if (aMajor < 0.0)
      {
        aV1 = M_PI - aB;
        aV2 = M_PI + aB;
      }
      else
      {
        aV1 = M_PI + aB;
        aV2 = 3.0 * M_PI - aB;
      }
      return new Geom_RectangularTrimmedSurface(aTorus, aU1, aU2, aV1, aV2, true, true);
    }
  }
  return aTorus;
}

void XtToGeom_MakePoint::Build(const quorvane::handle<XtGeom_Point>& thePoint, gp_Pnt& theResult)
{
  theResult = scaled(thePoint->pvec);
}

void XtToGeom_MakeTransformation::Build(const quorvane::handle<XtGeom_Transform>& theTransform, gp_Trsf& theResult)
{
  if (theTransform.IsNull())
    return;
  const quorvane::handle<TColStd_HArray1OfReal>& aRotation = theTransform->rotation_matrix;
  if (aRotation.IsNull())
    throw Standard_ConstructionError("XT transform without rotation matrix");
  const double aScale = theTransform->scale;
  const gp_XYZ aTranslation = theTransform->translation_vector * (LengthFactor() * aScale);
  const quorvane::handle<TColStd_HArray2OfReal> aMatrix = new TColStd_HArray2OfReal(1, 3, 1, 4);
  for (int aColumn = 1; aColumn <= 3; ++aColumn)
  {
    for (int aRow = 1; aRow <= 3; ++aRow)
    {
      // The nine values come three at a time, one column each.
      aMatrix->SetValue(aRow, aColumn, aRotation->Value(aRotation->Lower() + 3 * (aColumn - 1) + aRow - 1));
    }
    aMatrix->SetValue(aColumn, 4, aTranslation.Coord(aColumn));
  }
  if (!ShapeAnalysis_Geom::PositionTrsf(aMatrix, theResult, 1.0, 1.0e-7))
  {
    theResult = gp_Trsf();
    theResult.SetTranslation(gp_Vec(aTranslation));
  }
  theResult.SetScaleFactor(aScale);
}
