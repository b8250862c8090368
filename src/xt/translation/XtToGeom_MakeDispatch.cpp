// The three dispatchers of XT geometry: curves, curves in a surface's
// parameters and surfaces. Every nested translation goes through them, so
// each level has the cache and the failure trap.

#include "XtToGeom_MakeBSplineCurve.h"
#include "XtToGeom_MakeBlendBound.h"
#include "XtToGeom_MakeBlendedEdge.h"
#include "XtToGeom_MakeBSplineSurf.h"
#include "XtToGeom_MakeCircle.h"
#include "XtToGeom_MakeCone.h"
#include "XtToGeom_MakeCurve.h"
#include "XtToGeom_MakeCurve2d.h"
#include "XtToGeom_MakeCylinder.h"
#include "XtToGeom_MakeEllipse.h"
#include "XtToGeom_MakeIntersection.h"
#include "XtToGeom_MakeLine.h"
#include "XtToGeom_MakeOffsetSurf.h"
#include "XtToGeom_MakePlane.h"
#include "XtToGeom_MakeSPCurve.h"
#include "XtToGeom_MakeSphere.h"
#include "XtToGeom_MakeSpunSurf.h"
#include "XtToGeom_MakeSurface.h"
#include "XtToGeom_MakeSweptSurf.h"
#include "XtToGeom_MakeTorus.h"
#include "XtToGeom_MakeTrimmedCurve.h"
#include "XtToGeom_MakeTrimmedCurve2d.h"
#include "XtToGeom_Tools.h"

#include "XtGeom_BCurve.h"
#include "XtGeom_BSurface.h"
#include "XtGeom_BlendBound.h"
#include "XtGeom_BlendedEdge.h"
#include "XtGeom_Circle.h"
#include "XtGeom_Cone.h"
#include "XtGeom_Cylinder.h"
#include "XtGeom_Ellipse.h"
#include "XtGeom_Intersection.h"
#include "XtGeom_Line.h"
#include "XtGeom_OffsetSurf.h"
#include "XtGeom_Plane.h"
#include "XtGeom_SPCurve.h"
#include "XtGeom_Sphere.h"
#include "XtGeom_SpunSurf.h"
#include "XtGeom_SweptSurf.h"
#include "XtGeom_Torus.h"
#include "XtGeom_TrimmedCurve.h"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomLib.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <Transfer_MapContainer.hxx>

namespace
{
  //! What the cache keeps for one XT geometry entity: its 3D and its 2D
  //! result apart, so that an SP-curve used as an edge curve keeps its
  //! curve on the surface as well.
  class CacheEntry : public Standard_Transient
  {
  public:
    quorvane::handle<Geom_Curve> Curve3d;
    quorvane::handle<Geom2d_Curve> Curve2d;
    quorvane::handle<Geom_Surface> Surface;
  };

  quorvane::handle<CacheEntry> findEntry(const quorvane::handle<Transfer_MapContainer>& theMap,
                                         const quorvane::handle<Standard_Transient>& theEntity)
  {
    if (theMap.IsNull())
      return nullptr;
    const quorvane::handle<Standard_Transient>* aFound = theMap->GetMapObjects().Seek(theEntity);
    return aFound == nullptr ? nullptr : quorvane::handle<CacheEntry>::DownCast(*aFound);
  }

  quorvane::handle<CacheEntry> bindEntry(const quorvane::handle<Transfer_MapContainer>& theMap,
                                         const quorvane::handle<Standard_Transient>& theEntity)
  {
    quorvane::handle<CacheEntry> anEntry = findEntry(theMap, theEntity);
    if (anEntry.IsNull() && !theMap.IsNull())
    {
      anEntry = new CacheEntry();
      theMap->GetMapObjects().Bind(theEntity, anEntry);
    }
    return anEntry;
  }

  //! Geometry defined on other geometry can refer back to itself in a
  //! damaged file: nesting deeper than this gives null instead of
  //! exhausting the stack.
  constexpr int THE_MAX_DEPTH = 64;
  thread_local int THE_DEPTH = 0;

  class DepthSentry
  {
  public:
    DepthSentry() { ++THE_DEPTH; }
    ~DepthSentry() { --THE_DEPTH; }
    bool IsTooDeep() const { return THE_DEPTH > THE_MAX_DEPTH; }
  };

  //! The 3D curve of an SP-curve: its 2D curve lifted onto its surface.
  quorvane::handle<Geom_Curve> curveOfSPCurve(const quorvane::handle<XtGeom_SPCurve>& theCurve,
                                              const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                              const quorvane::handle<Transfer_MapContainer>& theMap)
  {
    const quorvane::handle<XtGeom_Surface> aXtSurface = quorvane::handle<XtGeom_Surface>::DownCast(theCurve->surface);
    if (aXtSurface.IsNull())
      return nullptr;
    quorvane::handle<Geom2d_Curve> aCurve2d = XtToGeom_MakeCurve2d::Build(theCurve, theProcess, theMap);
    if (aCurve2d.IsNull())
      return nullptr;
    const quorvane::handle<Geom_Surface> aSurface = XtToGeom_MakeSurface::Build(aXtSurface, theProcess, theMap);
    if (aSurface.IsNull())
      return nullptr;
    XtToGeom_MakeCurve2d::Transform2dCurve(aSurface, aCurve2d);
    const quorvane::handle<Geom2dAdaptor_HCurve> anHCurve = new Geom2dAdaptor_HCurve(aCurve2d);
    const quorvane::handle<GeomAdaptor_HSurface> anHSurface = new GeomAdaptor_HSurface(aSurface);
    Adaptor3d_CurveOnSurface aCurveOnSurface(anHCurve, anHSurface);
    quorvane::handle<Geom_Curve> aResult;
    double aMaxDeviation = 0.0, anAverageDeviation = 0.0;
    GeomLib::BuildCurve3d(XtToGeom_Tools::THE_TOLERANCE, aCurveOnSurface, aCurve2d->FirstParameter(),
                          aCurve2d->LastParameter(), aResult, aMaxDeviation, anAverageDeviation, GeomAbs_C1, 14, 30);
    return aResult;
  }
}

quorvane::handle<Geom_Curve> XtToGeom_MakeCurve::Build(const quorvane::handle<XtGeom_Curve>& theCurve,
                                                      const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                      const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theCurve.IsNull())
    return nullptr;
  const quorvane::handle<CacheEntry> aCached = findEntry(theMapContainer, theCurve);
  if (!aCached.IsNull() && !aCached->Curve3d.IsNull())
    return aCached->Curve3d;
  const DepthSentry aSentry;
  if (aSentry.IsTooDeep())
    return nullptr;
  quorvane::handle<Geom_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    if (theCurve->IsKind(XtGeom_Line::get_type_descriptor()))
      aResult = XtToGeom_MakeLine::Build(quorvane::handle<XtGeom_Line>::DownCast(theCurve));
    else if (theCurve->IsKind(XtGeom_Circle::get_type_descriptor()))
      aResult = XtToGeom_MakeCircle::Build(quorvane::handle<XtGeom_Circle>::DownCast(theCurve));
    else if (theCurve->IsKind(XtGeom_Ellipse::get_type_descriptor()))
      aResult = XtToGeom_MakeEllipse::Build(quorvane::handle<XtGeom_Ellipse>::DownCast(theCurve));
    else if (theCurve->IsKind(XtGeom_BCurve::get_type_descriptor()))
      aResult = XtToGeom_MakeBSplineCurve::Build(quorvane::handle<XtGeom_BCurve>::DownCast(theCurve));
    else if (theCurve->IsKind(XtGeom_TrimmedCurve::get_type_descriptor()))
      aResult = XtToGeom_MakeTrimmedCurve::Build(quorvane::handle<XtGeom_TrimmedCurve>::DownCast(theCurve), theProcess,
                                                 theMapContainer);
    else if (theCurve->IsKind(XtGeom_SPCurve::get_type_descriptor()))
      aResult = curveOfSPCurve(quorvane::handle<XtGeom_SPCurve>::DownCast(theCurve), theProcess, theMapContainer);
    else if (theCurve->IsKind(XtGeom_Intersection::get_type_descriptor()))
      aResult = XtToGeom_MakeIntersection::Build(quorvane::handle<XtGeom_Intersection>::DownCast(theCurve), theProcess,
                                                 theMapContainer);
    if (!aResult.IsNull())
      bindEntry(theMapContainer, theCurve)->Curve3d = aResult;
  }
  catch (const Standard_Failure&)
  {
  }
  return aResult;
}

quorvane::handle<Geom2d_Curve> XtToGeom_MakeCurve2d::Build(const quorvane::handle<XtGeom_Curve>& theCurve,
                                                          const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                          const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theCurve.IsNull())
    return nullptr;
  const bool isSPCurve = theCurve->IsKind(XtGeom_SPCurve::get_type_descriptor());
  if (!isSPCurve && !theCurve->IsKind(XtGeom_TrimmedCurve::get_type_descriptor()))
    return nullptr;
  const quorvane::handle<CacheEntry> aCached = findEntry(theMapContainer, theCurve);
  if (!aCached.IsNull() && !aCached->Curve2d.IsNull())
    return aCached->Curve2d;
  const DepthSentry aSentry;
  if (aSentry.IsTooDeep())
    return nullptr;
  quorvane::handle<Geom2d_Curve> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    quorvane::handle<Geom2d_Curve> aMade =
      isSPCurve ? XtToGeom_MakeSPCurve::Build(quorvane::handle<XtGeom_SPCurve>::DownCast(theCurve))
                : XtToGeom_MakeTrimmedCurve2d::Build(quorvane::handle<XtGeom_TrimmedCurve>::DownCast(theCurve),
                                                     theProcess, theMapContainer);
    if (!aMade.IsNull())
    {
      aResult = aMade;
      bindEntry(theMapContainer, theCurve)->Curve2d = aResult;
    }
  }
  catch (const Standard_Failure&)
  {
  }
  return aResult;
}

quorvane::handle<Geom_Surface> XtToGeom_MakeSurface::Build(const quorvane::handle<XtGeom_Surface>& theSurface,
                                                          const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                                          const quorvane::handle<Transfer_MapContainer>& theMapContainer)
{
  if (theSurface.IsNull())
    return nullptr;
  const quorvane::handle<CacheEntry> aCached = findEntry(theMapContainer, theSurface);
  if (!aCached.IsNull() && !aCached->Surface.IsNull())
    return aCached->Surface;
  const DepthSentry aSentry;
  if (aSentry.IsTooDeep())
    return nullptr;
  quorvane::handle<Geom_Surface> aResult;
  try
  {
    QRV_CATCH_SIGNALS
    bool isCached = true;
    if (theSurface->IsKind(XtGeom_Plane::get_type_descriptor()))
    {
      aResult = XtToGeom_MakePlane::Build(quorvane::handle<XtGeom_Plane>::DownCast(theSurface));
      isCached = false;
    }
    else if (theSurface->IsKind(XtGeom_Cylinder::get_type_descriptor()))
    {
      aResult = XtToGeom_MakeCylinder::Build(quorvane::handle<XtGeom_Cylinder>::DownCast(theSurface));
      isCached = false;
    }
    else if (theSurface->IsKind(XtGeom_Cone::get_type_descriptor()))
    {
      aResult = XtToGeom_MakeCone::Build(quorvane::handle<XtGeom_Cone>::DownCast(theSurface));
      isCached = false;
    }
    else if (theSurface->IsKind(XtGeom_Sphere::get_type_descriptor()))
    {
      aResult = XtToGeom_MakeSphere::Build(quorvane::handle<XtGeom_Sphere>::DownCast(theSurface));
      isCached = false;
    }
    else if (theSurface->IsKind(XtGeom_Torus::get_type_descriptor()))
    {
      aResult = XtToGeom_MakeTorus::Build(quorvane::handle<XtGeom_Torus>::DownCast(theSurface));
      isCached = false;
    }
    else if (theSurface->IsKind(XtGeom_OffsetSurf::get_type_descriptor()))
      aResult = XtToGeom_MakeOffsetSurf::Build(quorvane::handle<XtGeom_OffsetSurf>::DownCast(theSurface), theProcess,
                                               theMapContainer);
    else if (theSurface->IsKind(XtGeom_SweptSurf::get_type_descriptor()))
      aResult = XtToGeom_MakeSweptSurf::Build(quorvane::handle<XtGeom_SweptSurf>::DownCast(theSurface), theProcess,
                                              theMapContainer);
    else if (theSurface->IsKind(XtGeom_BSurface::get_type_descriptor()))
      aResult = XtToGeom_MakeBSplineSurf::Build(quorvane::handle<XtGeom_BSurface>::DownCast(theSurface));
    else if (theSurface->IsKind(XtGeom_SpunSurf::get_type_descriptor()))
      aResult = XtToGeom_MakeSpunSurf::Build(quorvane::handle<XtGeom_SpunSurf>::DownCast(theSurface), theProcess,
                                             theMapContainer);
    else if (theSurface->IsKind(XtGeom_BlendedEdge::get_type_descriptor()))
      aResult = XtToGeom_MakeBlendedEdge::Build(quorvane::handle<XtGeom_BlendedEdge>::DownCast(theSurface), theProcess,
                                                theMapContainer);
    else if (theSurface->IsKind(XtGeom_BlendBound::get_type_descriptor()))
      aResult = XtToGeom_MakeBlendBound::Build(quorvane::handle<XtGeom_BlendBound>::DownCast(theSurface), theProcess,
                                               theMapContainer);
    if (isCached && !aResult.IsNull())
      bindEntry(theMapContainer, theSurface)->Surface = aResult;
  }
  catch (const Standard_Failure&)
  {
  }
  return aResult;
}
