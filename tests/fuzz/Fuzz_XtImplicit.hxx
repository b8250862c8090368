// Body of the fuzz target of XT intersection curves and rolling-ball blends,
// shared with the ordinary suite (tests/xt): two analytic surfaces, a chart,
// limits and a chordal error decoded from any bytes, turned into a curve;
// the same bytes read again as a blend (supports, spine, radii, limits),
// turned into a surface. A curve, when there is one, must be finite at its
// ends and within its range; a surface finite at the corners of its bounds.
#ifndef Fuzz_XtImplicit_HeaderFile
#define Fuzz_XtImplicit_HeaderFile

#include "Fuzz_BSpline.hxx"

#include <XtData_HArray1OfObject.h>
#include <XtData_Model.h>
#include <XtGeom_BlendedEdge.h>
#include <XtGeom_Chart.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cone.h>
#include <XtGeom_Cylinder.h>
#include <XtGeom_Intersection.h>
#include <XtGeom_Limit.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Sphere.h>
#include <XtGeom_Torus.h>
#include <XtToGeom_MakeBlendedEdge.h>
#include <XtToGeom_MakeIntersection.h>

#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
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

  inline void check(const quorvane::handle<Geom_Surface>& theSurface)
  {
    if (theSurface.IsNull())
      return;
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    theSurface->Bounds(aU1, aU2, aV1, aV2);
    for (const double u : { aU1, aU2 })
      for (const double v : { aV1, aV2 })
      {
        if (!std::isfinite(u) || !std::isfinite(v) || Precision::IsInfinite(u) || Precision::IsInfinite(v))
          continue;
        const gp_Pnt aP = theSurface->Value(u, v);
        if (!(std::isfinite(aP.X()) && std::isfinite(aP.Y()) && std::isfinite(aP.Z())))
        {
          std::fprintf(stderr, "fuzz check failed: blend surface not finite at a corner\n");
          std::abort();
        }
      }
  }

  //! A spine: a line, a circle or an intersection curve of two surfaces
  //! with a chart (or none).
  inline quorvane::handle<XtGeom_Curve> spine(Reader& theReader)
  {
    const int aKind = theReader.Byte() % 3;
    const gp_XYZ anOrigin = vector(theReader) * THE_SCALE, anAxis = vector(theReader);
    if (aKind == 0)
    {
      quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
      aLine->pvec = anOrigin;
      aLine->direction = anAxis;
      aLine->sense = theReader.Byte() % 2 == 0 ? '+' : '-';
      return aLine;
    }
    if (aKind == 1)
    {
      quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
      aCircle->centre = anOrigin;
      aCircle->normal = anAxis;
      aCircle->x_axis = vector(theReader);
      aCircle->radius = theReader.Real(1.0) * THE_SCALE;
      aCircle->sense = theReader.Byte() % 2 == 0 ? '+' : '-';
      return aCircle;
    }
    quorvane::handle<XtGeom_Intersection> anInt = new XtGeom_Intersection();
    anInt->surface = new XtData_HArray1OfObject(1, 2);
    anInt->surface->SetValue(1, surface(theReader));
    anInt->surface->SetValue(2, surface(theReader));
    if (theReader.Byte() % 4 != 0)
    {
      quorvane::handle<XtGeom_Chart> aChart = new XtGeom_Chart();
      const int aNb = theReader.Byte() % 33;
      aChart->hvec = points(theReader, aNb);
      aChart->chart_count = aNb;
      aChart->chordal_error = std::abs(theReader.Real(0.0)) * 1e-6;
      anInt->chart = aChart;
    }
    return anInt;
  }

  inline int Blend(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    const quorvane::handle<XtData_Model> aModel = new XtData_Model();
    quorvane::handle<XtGeom_BlendedEdge> aBlend = new XtGeom_BlendedEdge();
    aBlend->surface = new XtData_HArray1OfObject(1, 2);
    for (int i = 1; i <= 2; ++i)
    {
      const int aKind = aReader.Byte() % 8;
      if (aKind == 0)
        continue; // a support that is missing
      if (aKind == 1)
      {
        // A support that is itself a blend, of radius 0 or not.
        quorvane::handle<XtGeom_BlendedEdge> aSupport = new XtGeom_BlendedEdge();
        aSupport->spine = spine(aReader);
        aSupport->range = new TColStd_HArray1OfReal(1, 2);
        aSupport->range->Init(aReader.Byte() % 2 == 0 ? 0.0 : aReader.Real(0.0) * THE_SCALE);
        aBlend->surface->SetValue(i, aSupport);
        continue;
      }
      aBlend->surface->SetValue(i, surface(aReader));
    }
    aBlend->spine = spine(aReader);
    aBlend->range = new TColStd_HArray1OfReal(1, 2);
    aBlend->range->SetValue(1, aReader.Real(0.2) * THE_SCALE);
    aBlend->range->SetValue(2, aReader.Real(0.2) * THE_SCALE);
    for (quorvane::handle<XtData_Object>* aLimit : { &aBlend->start, &aBlend->end })
      if (aReader.Byte() % 2 == 0)
      {
        quorvane::handle<XtGeom_Limit> aNew = new XtGeom_Limit();
        aNew->hvec = points(aReader, aReader.Byte() % 3);
        *aLimit = aNew;
      }
    try
    {
      check(XtToGeom_MakeBlendedEdge::Build(aBlend, new Transfer_TransientProcess(), new Transfer_MapContainer()));
    }
    catch (const Standard_Failure&)
    {
      // What the surface dispatcher catches.
    }
    return 0;
  }
}

#endif
