#include <AIS.hxx>

#include <BRep_Tool.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <cmath>

bool AIS::GetPlaneFromFace(const TopoDS_Face& theFace, gp_Pln& thePlane, quorvane::handle<Geom_Surface>& theBasisSurface,
                           AIS_KindOfSurface& theKind, double& theOffset)
{
  theKind = AIS_KOS_OtherSurface;
  theOffset = 0.0;
  theBasisSurface.Nullify();
  quorvane::handle<Geom_Surface> aSurface = theFace.IsNull() ? quorvane::handle<Geom_Surface>() : BRep_Tool::Surface(theFace);
  if (aSurface.IsNull())
    return false;
  // Offsets of offsets add up; a trimmed surface is its basis within bounds.
  for (;;)
  {
    if (const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
          quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aSurface))
    {
      aSurface = aTrimmed->BasisSurface();
    }
    else if (const quorvane::handle<Geom_OffsetSurface> anOffset = quorvane::handle<Geom_OffsetSurface>::DownCast(aSurface))
    {
      theOffset += anOffset->Offset();
      aSurface = anOffset->BasisSurface();
    }
    else
    {
      break;
    }
  }
  theBasisSurface = aSurface;
  if (const quorvane::handle<Geom_Plane> aPlane = quorvane::handle<Geom_Plane>::DownCast(aSurface))
  {
    theKind = AIS_KOS_Plane;
    thePlane = aPlane->Pln();
    // An offset plane is the plane moved along its normal.
    if (theOffset != 0.0)
      thePlane.Translate(gp_Vec(thePlane.Axis().Direction()) * theOffset);
    return true;
  }
  if (aSurface->IsKind(QRV_TYPE(Geom_CylindricalSurface)))
    theKind = AIS_KOS_Cylinder;
  else if (aSurface->IsKind(QRV_TYPE(Geom_ConicalSurface)))
    theKind = AIS_KOS_Cone;
  else if (aSurface->IsKind(QRV_TYPE(Geom_SphericalSurface)))
    theKind = AIS_KOS_Sphere;
  else if (aSurface->IsKind(QRV_TYPE(Geom_ToroidalSurface)))
    theKind = AIS_KOS_Torus;
  else if (aSurface->IsKind(QRV_TYPE(Geom_SurfaceOfRevolution)))
    theKind = AIS_KOS_Revolution;
  else if (aSurface->IsKind(QRV_TYPE(Geom_SurfaceOfLinearExtrusion)))
    theKind = AIS_KOS_Extrusion;
  return false;
}

bool AIS::InitFaceLength(const TopoDS_Face& theFace, gp_Pln& thePlane, quorvane::handle<Geom_Surface>& theSurface,
                         AIS_KindOfSurface& theKind, double& theOffset)
{
  const bool isPlane = GetPlaneFromFace(theFace, thePlane, theSurface, theKind, theOffset);
  if (!theSurface.IsNull() && std::abs(theOffset) > 1e-7)
  {
    theSurface = new Geom_OffsetSurface(theSurface, theOffset);
    theOffset = 0.0;
  }
  return isPlane;
}

bool AIS::ComputeGeometry(const TopoDS_Edge& theEdge, quorvane::handle<Geom_Curve>& theCurve, gp_Pnt& theFirstPnt,
                          gp_Pnt& theLastPnt)
{
  theCurve.Nullify();
  if (theEdge.IsNull())
    return false;
  double aFirst = 0.0, aLast = 0.0;
  TopLoc_Location aLoc;
  quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
  if (aCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
    return false;
  theFirstPnt = aCurve->Value(aFirst);
  theLastPnt = aCurve->Value(aLast);
  while (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
    aCurve = aTrimmed->BasisCurve();
  if (!aLoc.IsIdentity())
  {
    aCurve = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aLoc.Transformation()));
    theFirstPnt.Transform(aLoc.Transformation());
    theLastPnt.Transform(aLoc.Transformation());
  }
  theCurve = aCurve;
  return !theCurve.IsNull();
}
