#include <Tavrix_ShapeTool.h>

#include <AIS.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace
{
  //! Distance below which centres coincide, and radius difference of a circular ellipse.
  const double THE_TOL = 1e-7;

  //! The point of a circle or sphere of that centre and radius for a
  //! location kind, theDir pointing toward the other element.
  bool locationPoint(const gp_Pnt& theCentre, double theRadius, const gp_Dir& theDir, Tavrix_TypeOfLocation theLoc,
                     gp_Pnt& thePoint)
  {
    switch (theLoc)
    {
      case Tavrix_TOL_Inner:
        thePoint = theCentre.Translated(gp_Vec(theDir) * theRadius);
        return true;
      case Tavrix_TOL_Center:
        thePoint = theCentre;
        return true;
      case Tavrix_TOL_Outer:
        thePoint = theCentre.Translated(gp_Vec(theDir) * -theRadius);
        return true;
    }
    return false;
  }

  template <class Element>
  bool twoElements(const Element& theFirst, Tavrix_TypeOfLocation theLoc1, const Element& theSecond,
                   Tavrix_TypeOfLocation theLoc2, gp_Pnt& theP1, gp_Pnt& theP2)
  {
    const gp_Pnt& aCentre1 = theFirst.Location();
    const gp_Pnt& aCentre2 = theSecond.Location();
    if (aCentre1.Distance(aCentre2) < THE_TOL)
      return false;
    const gp_Dir aDir(gp_Vec(aCentre1, aCentre2));
    return locationPoint(aCentre1, theFirst.Radius(), aDir, theLoc1, theP1)
        && locationPoint(aCentre2, theSecond.Radius(), aDir.Reversed(), theLoc2, theP2);
  }

  //! The point of a circle or sphere toward the point of theOther nearest to its centre.
  template <class Element>
  bool elementAndShape(const Element& theElement, Tavrix_TypeOfLocation theLoc, const TopoDS_Shape& theOther,
                       gp_Pnt& thePoint, gp_Pnt& theOtherPoint)
  {
    const gp_Pnt& aCentre = theElement.Location();
    BRepExtrema_DistShapeShape aDistance(BRepBuilderAPI_MakeVertex(aCentre).Vertex(), theOther);
    if (!aDistance.IsDone() || aDistance.NbSolution() < 1)
      return false;
    theOtherPoint = aDistance.PointOnShape2(1);
    // The other shape passing through the centre gives no direction.
    if (aCentre.Distance(theOtherPoint) < THE_TOL)
      return false;
    return locationPoint(aCentre, theElement.Radius(), gp_Dir(gp_Vec(aCentre, theOtherPoint)), theLoc, thePoint);
  }

  //! Circle of a face that is circular as a whole.
  bool circleFromFace(const TopoDS_Face& theFace, gp_Circ& theCircle, double& theFirst, double& theLast)
  {
    gp_Pln aPlane;
    quorvane::handle<Geom_Surface> aBasis;
    AIS_KindOfSurface aKind = AIS_KOS_OtherSurface;
    double anOffset = 0.0;
    AIS::GetPlaneFromFace(theFace, aPlane, aBasis, aKind, anOffset);
    if (aKind == AIS_KOS_Plane)
    {
      bool isFound = false;
      for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        quorvane::handle<Geom_Curve> aCurve;
        gp_Pnt aFirstPnt, aLastPnt;
        if (!AIS::ComputeGeometry(TopoDS::Edge(anExp.Current()), aCurve, aFirstPnt, aLastPnt))
          continue;
        const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aCurve);
        if (aCircle.IsNull())
          return false;
        theCircle = aCircle->Circ();
        theFirst = aCircle->FirstParameter();
        theLast = aCircle->LastParameter();
        isFound = true;
      }
      return isFound;
    }

    // A face of a mesh document has no surface to recognise.
    if (aBasis.IsNull())
      return false;
    const BRepAdaptor_Surface aSurface(theFace, true);
    if (aSurface.GetType() == GeomAbs_OtherSurface)
      return false;
    bool isCircular = aKind == AIS_KOS_Cylinder;
    if (aKind == AIS_KOS_Revolution)
    {
      const quorvane::handle<Geom_SurfaceOfRevolution> aRevolution = quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis);
      isCircular = !aRevolution.IsNull() && aRevolution->BasisCurve()->IsKind(QRV_TYPE(Geom_Line));
    }
    else if (aKind == AIS_KOS_Extrusion)
    {
      const quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
        quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(aBasis);
      isCircular = !anExtrusion.IsNull() && anExtrusion->BasisCurve()->IsKind(QRV_TYPE(Geom_Circle));
    }
    if (!isCircular)
      return false;

    const double aU1 = aSurface.FirstUParameter(), aU2 = aSurface.LastUParameter();
    const double aV1 = aSurface.FirstVParameter(), aV2 = aSurface.LastVParameter();
    if (!std::isfinite(aU1) || !std::isfinite(aU2) || !std::isfinite(aV1) || !std::isfinite(aV2))
      return false;
    const double aMidU = (aU1 + aU2) / 2.0, aMidV = (aV1 + aV2) / 2.0;
    const quorvane::handle<Geom_Curve> anIso = aBasis->VIso(aMidV);
    if (anIso.IsNull())
      return false;
    if (anIso->DynamicType() == QRV_TYPE(Geom_Circle))
    {
      theCircle = quorvane::handle<Geom_Circle>::DownCast(anIso)->Circ();
      theFirst = anIso->FirstParameter();
      theLast = anIso->LastParameter();
      return true;
    }
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(anIso))
    {
      if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aTrimmed->BasisCurve()))
      {
        theCircle = aCircle->Circ();
        theFirst = aTrimmed->FirstParameter();
        theLast = aTrimmed->LastParameter();
        return true;
      }
    }
    // Three points of the middle isoline; aligned points make no circle.
    const GC_MakeCircle aMaker(aSurface.Value(aU1, aMidV), aSurface.Value(aMidU, aMidV), aSurface.Value(aU2, aMidV));
    if (!aMaker.IsDone())
      return false;
    theCircle = aMaker.Value()->Circ();
    theFirst = 0.0;
    theLast = 2.0 * M_PI;
    return true;
  }
}

bool Tavrix_ShapeTool::GetCircularGeometry(const TopoDS_Shape& theShape, gp_Circ& theCircle)
{
  double aFirst = 0.0, aLast = 0.0;
  return GetCircularGeometry(theShape, theCircle, aFirst, aLast);
}

bool Tavrix_ShapeTool::GetCircularGeometry(const TopoDS_Shape& theShape, gp_Circ& theCircle, double& theFirst,
                                           double& theLast)
{
  if (theShape.IsNull())
    return false;
  switch (theShape.ShapeType())
  {
    case TopAbs_EDGE:
      return CircleFromEdge(TopoDS::Edge(theShape), theCircle, theFirst, theLast);
    case TopAbs_WIRE:
    {
      TopExp_Explorer anEdge(theShape, TopAbs_EDGE);
      return anEdge.More() && CircleFromEdge(TopoDS::Edge(anEdge.Current()), theCircle, theFirst, theLast);
    }
    case TopAbs_FACE:
      return circleFromFace(TopoDS::Face(theShape), theCircle, theFirst, theLast);
    default:
      return false;
  }
}

bool Tavrix_ShapeTool::CircleFromEdge(const TopoDS_Edge& theEdge, gp_Circ& theCircle, double& theFirst, double& theLast)
{
  // A mesh edge has no curve to recognise.
  double aFirst = 0.0, aLast = 0.0;
  if (theEdge.IsNull() || BRep_Tool::Curve(theEdge, aFirst, aLast).IsNull())
    return false;
  const BRepAdaptor_Curve aCurve(theEdge);
  if (aCurve.GetType() == GeomAbs_Circle)
  {
    theCircle = aCurve.Circle();
  }
  else if (aCurve.GetType() == GeomAbs_Ellipse)
  {
    const gp_Elips anEllipse = aCurve.Ellipse();
    if (std::abs(anEllipse.MajorRadius() - anEllipse.MinorRadius()) >= THE_TOL)
      return false;
    theCircle = gp_Circ(anEllipse.Position(), anEllipse.MinorRadius());
  }
  else
  {
    return false;
  }
  theFirst = aCurve.FirstParameter();
  theLast = aCurve.LastParameter();
  return true;
}

bool Tavrix_ShapeTool::GetSphericalGeometry(const TopoDS_Shape& theShape, gp_Sphere& theSphere)
{
  if (theShape.IsNull() || theShape.ShapeType() != TopAbs_FACE)
    return false;
  const TopoDS_Face& aFace = TopoDS::Face(theShape);
  if (BRep_Tool::Surface(aFace).IsNull())
    return false;
  const BRepAdaptor_Surface aSurface(aFace, true);
  if (aSurface.GetType() != GeomAbs_Sphere)
    return false;
  theSphere = aSurface.Sphere();
  return true;
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const gp_Circ& theCircle1, Tavrix_TypeOfLocation theLoc1,
                                              const gp_Circ& theCircle2, Tavrix_TypeOfLocation theLoc2, gp_Pnt& theP1,
                                              gp_Pnt& theP2)
{
  return twoElements(theCircle1, theLoc1, theCircle2, theLoc2, theP1, theP2);
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const gp_Sphere& theSphere1, Tavrix_TypeOfLocation theLoc1,
                                              const gp_Sphere& theSphere2, Tavrix_TypeOfLocation theLoc2, gp_Pnt& theP1,
                                              gp_Pnt& theP2)
{
  return twoElements(theSphere1, theLoc1, theSphere2, theLoc2, theP1, theP2);
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const TopoDS_Shape& theShape, Tavrix_TypeOfLocation theLoc,
                                              const gp_Pnt& theTarget, gp_Pnt& thePoint)
{
  gp_Circ aCircle;
  gp_Sphere aSphere;
  gp_Pnt aCentre;
  double aRadius = 0.0;
  if (GetCircularGeometry(theShape, aCircle))
  {
    aCentre = aCircle.Location();
    aRadius = aCircle.Radius();
  }
  else if (GetSphericalGeometry(theShape, aSphere))
  {
    aCentre = aSphere.Location();
    aRadius = aSphere.Radius();
  }
  else
  {
    return false;
  }
  if (aCentre.Distance(theTarget) < THE_TOL)
    return false;
  return locationPoint(aCentre, aRadius, gp_Dir(gp_Vec(aCentre, theTarget)), theLoc, thePoint);
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const gp_Circ& theCircle, Tavrix_TypeOfLocation theLoc,
                                              const TopoDS_Shape& theOther, gp_Pnt& thePoint, gp_Pnt& theOtherPoint)
{
  return elementAndShape(theCircle, theLoc, theOther, thePoint, theOtherPoint);
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const gp_Sphere& theSphere, Tavrix_TypeOfLocation theLoc,
                                              const TopoDS_Shape& theOther, gp_Pnt& thePoint, gp_Pnt& theOtherPoint)
{
  return elementAndShape(theSphere, theLoc, theOther, thePoint, theOtherPoint);
}

bool Tavrix_ShapeTool::GetDimensionalLocation(const TopoDS_Shape& theShape1, Tavrix_TypeOfLocation theLoc1,
                                              const TopoDS_Shape& theShape2, Tavrix_TypeOfLocation theLoc2,
                                              gp_Pnt& theP1, gp_Pnt& theP2)
{
  gp_Circ aCircle1, aCircle2;
  gp_Sphere aSphere1, aSphere2;
  const bool isCircle1 = GetCircularGeometry(theShape1, aCircle1);
  const bool isSphere1 = !isCircle1 && GetSphericalGeometry(theShape1, aSphere1);
  const bool isCircle2 = GetCircularGeometry(theShape2, aCircle2);
  const bool isSphere2 = !isCircle2 && GetSphericalGeometry(theShape2, aSphere2);
  if (isCircle1)
  {
    return isCircle2 ? GetDimensionalLocation(aCircle1, theLoc1, aCircle2, theLoc2, theP1, theP2)
                     : GetDimensionalLocation(aCircle1, theLoc1, theShape2, theP1, theP2);
  }
  if (isSphere1)
  {
    return isSphere2 ? GetDimensionalLocation(aSphere1, theLoc1, aSphere2, theLoc2, theP1, theP2)
                     : GetDimensionalLocation(aSphere1, theLoc1, theShape2, theP1, theP2);
  }
  if (isCircle2)
    return GetDimensionalLocation(aCircle2, theLoc2, theShape1, theP2, theP1);
  if (isSphere2)
    return GetDimensionalLocation(aSphere2, theLoc2, theShape1, theP2, theP1);
  return false;
}
