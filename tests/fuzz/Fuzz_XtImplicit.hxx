// Body of the fuzz target of XT intersection curves, shared with the
// ordinary suite (tests/xt): two analytic surfaces, a chart, limits and a
// chordal error decoded from any bytes, turned into a curve. The curve, when
// there is one, must be finite at its ends and within its range.
#ifndef Fuzz_XtImplicit_HeaderFile
#define Fuzz_XtImplicit_HeaderFile

#include "Fuzz_BSpline.hxx"

#include <XtData_HArray1OfObject.h>
#include <XtData_Model.h>
#include <XtGeom_Chart.h>
#include <XtGeom_Cone.h>
#include <XtGeom_Cylinder.h>
#include <XtGeom_Intersection.h>
#include <XtGeom_Limit.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Sphere.h>
#include <XtGeom_Torus.h>
#include <XtToGeom_MakeIntersection.h>

#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz_XtImplicit
{
  using Fuzz_BSpline::Reader;

  //! Lengths of the decoded geometry, in the file's metres: some centimetres.
  constexpr double THE_SCALE = 0.01;
  //! Chart points at most.
  constexpr int THE_MAX_POINTS = 256;

  inline gp_XYZ vector(Reader& theReader)
  {
    const double aX = theReader.Real(0.0), aY = theReader.Real(0.0), aZ = theReader.Real(0.0);
    return gp_XYZ(aX, aY, aZ);
  }

  inline quorvane::handle<XtGeom_Surface> surface(Reader& theReader)
  {
    const int aKind = theReader.Byte() % 5;
    const gp_XYZ anOrigin = vector(theReader) * THE_SCALE, anAxis = vector(theReader), anX = vector(theReader);
    const double aRadius = theReader.Real(1.0) * THE_SCALE;
    switch (aKind)
    {
      case 0:
      {
        quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
        aPlane->pvec = anOrigin;
        aPlane->normal = anAxis;
        aPlane->x_axis = anX;
        return aPlane;
      }
      case 1:
      {
        quorvane::handle<XtGeom_Cylinder> aCylinder = new XtGeom_Cylinder();
        aCylinder->pvec = anOrigin;
        aCylinder->axis = anAxis;
        aCylinder->x_axis = anX;
        aCylinder->radius = aRadius;
        return aCylinder;
      }
      case 2:
      {
        quorvane::handle<XtGeom_Sphere> aSphere = new XtGeom_Sphere();
        aSphere->centre = anOrigin;
        aSphere->axis = anAxis;
        aSphere->x_axis = anX;
        aSphere->radius = aRadius;
        return aSphere;
      }
      case 3:
      {
        quorvane::handle<XtGeom_Cone> aCone = new XtGeom_Cone();
        aCone->pvec = anOrigin;
        aCone->axis = anAxis;
        aCone->x_axis = anX;
        aCone->radius = aRadius;
        const double anAngle = theReader.Real(0.5);
        aCone->sin_half_angle = std::sin(anAngle);
        aCone->cos_half_angle = std::cos(anAngle);
        return aCone;
      }
      default:
      {
        quorvane::handle<XtGeom_Torus> aTorus = new XtGeom_Torus();
        aTorus->centre = anOrigin;
        aTorus->axis = anAxis;
        aTorus->x_axis = anX;
        aTorus->major_radius = aRadius;
        aTorus->minor_radius = theReader.Real(0.5) * THE_SCALE;
        return aTorus;
      }
    }
  }

  //! Chart points: walked in small steps from a start, some repeated.
  inline quorvane::handle<TColgp_HArray1OfXYZ> points(Reader& theReader, const int theNb)
  {
    if (theNb == 0)
      return nullptr;
    quorvane::handle<TColgp_HArray1OfXYZ> aPoints = new TColgp_HArray1OfXYZ(1, theNb);
    gp_XYZ aP = vector(theReader) * THE_SCALE;
    for (int i = 1; i <= theNb; ++i)
    {
      if (theReader.Byte() % 8 != 0) // a repeated point otherwise
        aP += vector(theReader) * (0.1 * THE_SCALE);
      aPoints->SetValue(i, aP);
    }
    return aPoints;
  }

  inline void check(const quorvane::handle<Geom_Curve>& theCurve)
  {
    if (theCurve.IsNull())
      return;
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    if (!(aFirst <= aLast))
    {
      std::fprintf(stderr, "fuzz check failed: intersection curve of an empty range\n");
      std::abort();
    }
    for (const double aT : { aFirst, aLast })
    {
      const gp_Pnt aP = theCurve->Value(aT);
      if (std::isfinite(aT) && !(std::isfinite(aP.X()) && std::isfinite(aP.Y()) && std::isfinite(aP.Z())))
      {
        std::fprintf(stderr, "fuzz check failed: intersection curve not finite at an end\n");
        std::abort();
      }
    }
  }

  inline int Intersection(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    // The length factor of XT geometry exists while a model does.
    const quorvane::handle<XtData_Model> aModel = new XtData_Model();
    quorvane::handle<XtGeom_Intersection> anInt = new XtGeom_Intersection();
    anInt->surface = new XtData_HArray1OfObject(1, aReader.Byte() % 16 == 0 ? 1 : 2);
    for (int i = anInt->surface->Lower(); i <= anInt->surface->Upper(); ++i)
      anInt->surface->SetValue(i, surface(aReader));
    quorvane::handle<XtGeom_Chart> aChart = new XtGeom_Chart();
    const int aNb = aReader.Byte() % (THE_MAX_POINTS + 1);
    aChart->hvec = points(aReader, aNb);
    // The count as the file may say it, beyond the points held too.
    const std::uint8_t aCount = aReader.Byte();
    aChart->chart_count = aCount < 200 ? aNb : int(aCount) * 1000003;
    aChart->chordal_error = std::abs(aReader.Real(0.0)) * 1e-6;
    aChart->base_parameter = aReader.Real(0.0);
    aChart->base_scale = aReader.Real(1.0);
    anInt->chart = aChart;
    for (quorvane::handle<XtData_Object>* aLimit : { &anInt->start, &anInt->end })
      if (aReader.Byte() % 2 == 0)
      {
        quorvane::handle<XtGeom_Limit> aNew = new XtGeom_Limit();
        aNew->hvec = points(aReader, aReader.Byte() % 3);
        *aLimit = aNew;
      }
    try
    {
      check(XtToGeom_MakeIntersection::Build(anInt, new Transfer_TransientProcess(), new Transfer_MapContainer()));
    }
    catch (const Standard_Failure&)
    {
      // What the curve dispatcher catches.
    }
    return 0;
  }
}

#endif
