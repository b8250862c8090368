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
#include <BRepTools.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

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

namespace
{
  //! The edge's curve placed in the model, trimmed curves looked through,
  //! and its parameter range; false without curve or with a NaN bound.
  bool edgeCurve(const TopoDS_Edge& theEdge, quorvane::handle<Geom_Curve>& theCurve, double& theFirst, double& theLast)
  {
    theCurve.Nullify();
    if (theEdge.IsNull())
      return false;
    TopLoc_Location aLoc;
    quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aLoc, theFirst, theLast);
    if (aCurve.IsNull() || std::isnan(theFirst) || std::isnan(theLast))
      return false;
    while (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
      aCurve = aTrimmed->BasisCurve();
    if (!aLoc.IsIdentity())
      aCurve = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aLoc.Transformation()));
    theCurve = aCurve;
    return !theCurve.IsNull();
  }

  //! End points of a curve range; an infinite range gives its finite bound (or 0) twice.
  bool endPoints(const quorvane::handle<Geom_Curve>& theCurve, double theFirst, double theLast, gp_Pnt& theFirstPnt,
                 gp_Pnt& theLastPnt)
  {
    const bool isFirstInfinite = Precision::IsInfinite(theFirst) || !std::isfinite(theFirst);
    const bool isLastInfinite = Precision::IsInfinite(theLast) || !std::isfinite(theLast);
    if (!isFirstInfinite && !isLastInfinite)
    {
      theFirstPnt = theCurve->Value(theFirst);
      theLastPnt = theCurve->Value(theLast);
      return false;
    }
    const double aParam = !isFirstInfinite ? theFirst : (!isLastInfinite ? theLast : 0.0);
    theFirstPnt = theLastPnt = theCurve->Value(aParam);
    return true;
  }

  //! A face's surface placed in the model with its parameter box; false
  //! without surface or with a box that is not finite.
  bool faceSurface(const TopoDS_Face& theFace, quorvane::handle<Geom_Surface>& theSurface, double theBox[4])
  {
    if (theFace.IsNull())
      return false;
    TopLoc_Location aLoc;
    theSurface = BRep_Tool::Surface(theFace, aLoc);
    if (theSurface.IsNull())
      return false;
    if (!aLoc.IsIdentity())
      theSurface = quorvane::handle<Geom_Surface>::DownCast(theSurface->Transformed(aLoc.Transformation()));
    BRepTools::UVBounds(theFace, theBox[0], theBox[1], theBox[2], theBox[3]);
    for (int i = 0; i < 4; ++i)
      if (!std::isfinite(theBox[i]) || Precision::IsInfinite(theBox[i]))
        return false;
    return !theSurface.IsNull();
  }

  //! The unit normal of theSurface at its point nearest thePoint, searched
  //! in the face's box widened by its own size; false at a singular point.
  bool normalNear(const quorvane::handle<Geom_Surface>& theSurface, const double theBox[4], const gp_Pnt& thePoint,
                  gp_Dir& theNormal)
  {
    const double aDu = std::max(theBox[1] - theBox[0], 1.0), aDv = std::max(theBox[3] - theBox[2], 1.0);
    GeomAdaptor_Surface anAdaptor(theSurface);
    Extrema_ExtPS anExt(thePoint, anAdaptor, theBox[0] - aDu, theBox[1] + aDu, theBox[2] - aDv, theBox[3] + aDv, 1e-9,
                        1e-9, Extrema_ExtFlag_MIN);
    if (!anExt.IsDone() || anExt.NbExt() == 0)
      return false;
    int aBest = 1;
    for (int i = 2; i <= anExt.NbExt(); ++i)
      if (anExt.SquareDistance(i) < anExt.SquareDistance(aBest))
        aBest = i;
    double aU = 0.0, aV = 0.0;
    anExt.Point(aBest).Parameter(aU, aV);
    gp_Pnt aPnt;
    gp_Vec aDU, aDV;
    theSurface->D1(aU, aV, aPnt, aDU, aDV);
    const gp_Vec aNormal = aDU.Crossed(aDV);
    if (aNormal.Magnitude() <= 1e-12)
      return false;
    theNormal = gp_Dir(aNormal);
    return true;
  }
}

bool AIS::ComputeGeometry(const TopoDS_Edge& theEdge, quorvane::handle<Geom_Curve>& theCurve, gp_Pnt& theFirstPnt,
                          gp_Pnt& theLastPnt)
{
  double aFirst = 0.0, aLast = 0.0;
  if (!edgeCurve(theEdge, theCurve, aFirst, aLast))
    return false;
  if (!std::isfinite(aFirst) || !std::isfinite(aLast))
  {
    theCurve.Nullify();
    return false;
  }
  theFirstPnt = theCurve->Value(aFirst);
  theLastPnt = theCurve->Value(aLast);
  return true;
}

bool AIS::ComputeGeometry(const TopoDS_Edge& theFirstEdge, const TopoDS_Edge& theSecondEdge,
                          quorvane::handle<Geom_Curve>& theFirstCurve, quorvane::handle<Geom_Curve>& theSecondCurve,
                          gp_Pnt& theFirstPnt1, gp_Pnt& theLastPnt1, gp_Pnt& theFirstPnt2, gp_Pnt& theLastPnt2,
                          bool& theIsInfinite1, bool& theIsInfinite2)
{
  double aFirst1 = 0.0, aLast1 = 0.0, aFirst2 = 0.0, aLast2 = 0.0;
  if (!edgeCurve(theFirstEdge, theFirstCurve, aFirst1, aLast1)
      || !edgeCurve(theSecondEdge, theSecondCurve, aFirst2, aLast2))
    return false;
  theIsInfinite1 = endPoints(theFirstCurve, aFirst1, aLast1, theFirstPnt1, theLastPnt1);
  theIsInfinite2 = endPoints(theSecondCurve, aFirst2, aLast2, theFirstPnt2, theLastPnt2);
  return true;
}

bool AIS::InitAngleBetweenCurvilinearFaces(const TopoDS_Face& theFirstFace, const TopoDS_Face& theSecondFace,
                                           AIS_KindOfSurface, AIS_KindOfSurface, gp_Pnt& theCenter,
                                           gp_Pnt& theFirstAttach, gp_Pnt& theSecondAttach, bool theIsFirstPointSet)
{
  quorvane::handle<Geom_Surface> aSurfaces[2];
  double aBoxes[2][4];
  if (!faceSurface(theFirstFace, aSurfaces[0], aBoxes[0]) || !faceSurface(theSecondFace, aSurfaces[1], aBoxes[1]))
    return false;
  gp_Pnt aCentres[2];
  for (int i = 0; i < 2; ++i)
    aCentres[i] = aSurfaces[i]->Value((aBoxes[i][0] + aBoxes[i][1]) / 2.0, (aBoxes[i][2] + aBoxes[i][3]) / 2.0);
  try
  {
    GeomAPI_IntSS anInter(aSurfaces[0], aSurfaces[1], 1e-7);
    if (!anInter.IsDone() || anInter.NbLines() < 1)
      return false;
    // The meeting point: of all meeting curves, the point nearest the reference.
    const gp_Pnt aReference = theIsFirstPointSet ? theFirstAttach : aCentres[0];
    double aBestDist = -1.0;
    gp_Pnt aVertex;
    gp_Vec aTangent;
    for (int i = 1; i <= anInter.NbLines(); ++i)
    {
      const quorvane::handle<Geom_Curve>& aCurve = anInter.Line(i);
      GeomAPI_ProjectPointOnCurve aProj(aReference, aCurve);
      if (aProj.NbPoints() == 0 || (aBestDist >= 0.0 && aProj.LowerDistance() >= aBestDist))
        continue;
      aBestDist = aProj.LowerDistance();
      aCurve->D1(aProj.LowerDistanceParameter(), aVertex, aTangent);
    }
    if (aBestDist < 0.0 || aTangent.Magnitude() <= 1e-12)
      return false;
    double aRadius = 0.0;
    for (int i = 0; i < 2; ++i)
    {
      const double* aBox = aBoxes[i];
      aRadius = std::max(aRadius, aVertex.Distance(aSurfaces[i]->Value(aBox[0], aBox[2])));
      aRadius = std::max(aRadius, aVertex.Distance(aSurfaces[i]->Value(aBox[1], aBox[3])));
    }
    if (!std::isfinite(aRadius) || aRadius <= 1e-7)
      return false;
    gp_Pnt aSides[2];
    gp_Dir aDirs[2];
    for (int i = 0; i < 2; ++i)
    {
      gp_Dir aNormal;
      if (!normalNear(aSurfaces[i], aBoxes[i], aVertex, aNormal))
        return false;
      const gp_Vec aSide = aTangent.Crossed(gp_Vec(aNormal));
      if (aSide.Magnitude() <= 1e-12)
        return false;
      aDirs[i] = gp_Dir(aSide);
      if (aDirs[i].XYZ().Dot(aCentres[i].XYZ() - aVertex.XYZ()) < 0.0)
        aDirs[i].Reverse();
      aSides[i] = gp_Pnt(aVertex.XYZ() + aDirs[i].XYZ() * aRadius);
    }
    // Faces tangent where they meet make no angle.
    const double anAngle = aDirs[0].Angle(aDirs[1]);
    if (anAngle <= 1e-12 || M_PI - anAngle <= 1e-12)
      return false;
    theCenter = aVertex;
    theFirstAttach = aSides[0];
    theSecondAttach = aSides[1];
    return true;
  }
  catch (const Standard_Failure&)
  {
    // The intersection and projections refuse degenerate input by raising: no angle then.
    return false;
  }
}
