#include <Tavrix_AngularSegments.h>

#include <AIS.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <ProjLib.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_MessageTool.h>
#include <Tavrix_PositionTool.h>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gce_MakeCone.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  const double THE_POINT_TOL = 1e-7;
  const double THE_PARALLEL_TOL = 1e-12;
  const double THE_PLANE_TOL = 1e-6;
  const char* const THE_VALIDATE = "PMI angular dimension validation";

  bool isParallel(const gp_Dir& theA, const gp_Dir& theB)
  {
    const double anAngle = theA.Angle(theB);
    return anAngle <= THE_PARALLEL_TOL || M_PI - anAngle <= THE_PARALLEL_TOL;
  }

  //! The edge both faces are bounded by that lies on theLine, if there is one.
  bool sharedEdge(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const gp_Lin& theLine,
                  TopoDS_Edge& theEdge)
  {
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theFirst, TopAbs_EDGE, anEdges);
    for (TopExp_Explorer anExp(theSecond, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (!anEdges.Contains(anEdge) || BRep_Tool::Degenerated(anEdge) || !BRep_Tool::IsGeometric(anEdge))
        continue;
      const BRepAdaptor_Curve aCurve(anEdge);
      const gp_Pnt aMiddle = aCurve.Value((aCurve.FirstParameter() + aCurve.LastParameter()) / 2.0);
      if (theLine.Distance(aMiddle) <= std::max(BRep_Tool::Tolerance(anEdge), THE_POINT_TOL))
      {
        theEdge = anEdge;
        return true;
      }
    }
    return false;
  }

  //! Whether the planar face lies along theSide of its boundary edge: the
  //! face is on the left of its edges as they run, seen from its normal
  //! (both as the face is oriented). False when the edge bounds the face
  //! more than once (a slit) or runs along theSide.
  bool sideOfFace(const TopoDS_Face& theFace, const gp_Pln& thePlane, const TopoDS_Edge& theEdge,
                  const gp_Dir& theSide, bool& isAlong)
  {
    int aNbUses = 0;
    TopAbs_Orientation anOrientation = TopAbs_FORWARD;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      if (anExp.Current().IsSame(theEdge))
      {
        ++aNbUses;
        anOrientation = anExp.Current().Orientation();
      }
    if (aNbUses != 1 || (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED))
      return false;
    const BRepAdaptor_Curve aCurve(theEdge);
    gp_Pnt aPoint;
    gp_Vec aTangent;
    aCurve.D1((aCurve.FirstParameter() + aCurve.LastParameter()) / 2.0, aPoint, aTangent);
    if (aTangent.Magnitude() <= THE_POINT_TOL)
      return false;
    if (anOrientation == TopAbs_REVERSED)
      aTangent.Reverse();
    gp_Vec aNormal(thePlane.Axis().Direction());
    if (theFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
    const double aDot = aNormal.Crossed(aTangent).Dot(gp_Vec(theSide));
    if (std::abs(aDot) <= THE_POINT_TOL * aTangent.Magnitude())
      return false;
    isAlong = aDot > 0.0;
    return true;
  }

  //! The one of theFirst and theLast strictly farther from theFrom; theLast on a tie.
  const gp_Pnt& farther(const gp_Pnt& theFrom, const gp_Pnt& theFirst, const gp_Pnt& theLast)
  {
    return theFrom.Distance(theFirst) > theFrom.Distance(theLast) ? theFirst : theLast;
  }
}

Tavrix_AngularSegments::Tavrix_AngularSegments(const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings,
                                               const quorvane::handle<Tavrix_Label>& theLabel, bool theIsShapeMode)
: Tavrix_LinearSegments(theSettings, theLabel, theIsShapeMode)
{
}

void Tavrix_AngularSegments::Init(const gp_Pnt& theVertex, const gp_Pnt& theFirst, const gp_Pnt& theSecond)
{
  myCenter = theVertex;
  myFirstPoint = theFirst;
  mySecondPoint = theSecond;
}

gp_Dir Tavrix_AngularSegments::FirstDir() const
{
  return gp_Dir(myFirstPoint.XYZ() - myCenter.XYZ());
}

gp_Dir Tavrix_AngularSegments::SecondDir() const
{
  return gp_Dir(mySecondPoint.XYZ() - myCenter.XYZ());
}

bool Tavrix_AngularSegments::storePoints(const gp_Pnt& theVertex, const gp_Pnt& theFirst, const gp_Pnt& theSecond)
{
  if (!Tavrix_PositionTool::IsValidPoints(theFirst, theVertex, theSecond))
    return false;
  Init(theVertex, theFirst, theSecond);
  return true;
}

bool Tavrix_AngularSegments::Init(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull() || theShape.ShapeType() != TopAbs_FACE)
    return false;
  // The kernel refuses faces without surface, degenerate generatrices and
  // faces that are not cones by raising: none of them has an apex angle.
  try
  {
    TopoDS_Face aFace = TopoDS::Face(theShape);
    BRepAdaptor_Surface anAdaptor(aFace);
    const double aVFirst = anAdaptor.FirstVParameter(), aVLast = anAdaptor.LastVParameter();
    if (!std::isfinite(aVFirst) || !std::isfinite(aVLast))
      return false;
    gp_Pln aPlane;
    quorvane::handle<Geom_Surface> aBasis;
    AIS_KindOfSurface aKind = AIS_KOS_OtherSurface;
    double anOffset = 0.0;
    AIS::GetPlaneFromFace(aFace, aPlane, aBasis, aKind, anOffset);
    if (aBasis.IsNull())
      return false;
    gp_Pnt anApex;
    if (aKind == AIS_KOS_Revolution)
    {
      const quorvane::handle<Geom_SurfaceOfRevolution> aRevolution =
        quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(aBasis);
      if (aRevolution.IsNull() || quorvane::handle<Geom_Line>::DownCast(aRevolution->BasisCurve()).IsNull())
        return false;
      const gp_Ax1 anAxis = aRevolution->Axis();
      const gp_Pnt aP1 = anAdaptor.Value(0.0, aVLast), aP2 = anAdaptor.Value(0.0, aVFirst);
      const gp_Pnt aQ1 = ElCLib::LineValue(ElCLib::LineParameter(anAxis, aP1), anAxis);
      const gp_Pnt aQ2 = ElCLib::LineValue(ElCLib::LineParameter(anAxis, aP2), anAxis);
      const gp_Vec aGeneratrix(aP1, aP2), anAlong(aQ1, aQ2);
      if (aGeneratrix.Magnitude() <= THE_POINT_TOL || anAlong.Magnitude() <= THE_POINT_TOL)
        return false;
      const double anAngle = aGeneratrix.Angle(anAlong);
      // Parallel to the axis: a cylinder; perpendicular: a flat disc.
      if (anAngle <= THE_PARALLEL_TOL || M_PI - anAngle <= THE_PARALLEL_TOL
          || std::abs(M_PI / 2.0 - anAngle) <= THE_PARALLEL_TOL)
        return false;
      const gce_MakeCone aCone(anAxis, aP1, aP2);
      if (!aCone.IsDone())
        return false;
      anApex = aCone.Value().Apex();
    }
    else
    {
      if (std::abs(anOffset) > 0.01)
      {
        aBasis = quorvane::handle<Geom_OffsetSurface>(new Geom_OffsetSurface(aBasis, anOffset))->Surface();
        BRepBuilderAPI_MakeFace aMaker(aBasis, 1e-7);
        if (!aMaker.IsDone())
          return false;
        aFace = aMaker.Face();
        anAdaptor.Initialize(aFace);
      }
      const gp_Cone aCone = anAdaptor.Cone();
      const quorvane::handle<Geom_ConicalSurface> aConical = quorvane::handle<Geom_ConicalSurface>::DownCast(aBasis);
      // A cone the adaptor recognises under another kind of surface object: its own apex.
      anApex = aConical.IsNull() ? aCone.Apex() : aConical->Apex();
    }
    const quorvane::handle<Geom_Circle> aCircle =
      quorvane::handle<Geom_Circle>::DownCast(aBasis->VIso((aVFirst + aVLast) / 2.5));
    if (aCircle.IsNull())
      return false;
    const gp_Circ aCirc = aCircle->Circ();
    return storePoints(anApex, ElCLib::CircleValue(0.0, aCirc.Position(), aCirc.Radius()),
                       ElCLib::CircleValue(M_PI, aCirc.Position(), aCirc.Radius()));
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}

bool Tavrix_AngularSegments::Init(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, bool, const gp_Ax2&)
{
  if (theFirst.IsNull() || theSecond.IsNull())
    return false;
  // Shapes without geometry, and edges with the same direction (no plane
  // between them), make the kernel raise: no angle.
  try
  {
    if (theFirst.ShapeType() == TopAbs_EDGE)
    {
      if (theSecond.ShapeType() != TopAbs_EDGE)
        return false;
      gp_Ax2 aPlane = gp::XOY();
      return initTwoEdgesAngle(TopoDS::Edge(theFirst), TopoDS::Edge(theSecond), aPlane);
    }
    if (theFirst.ShapeType() == TopAbs_FACE)
    {
      if (theSecond.ShapeType() != TopAbs_FACE)
        return false;
      return initTwoFacesAngle(TopoDS::Face(theFirst), TopoDS::Face(theSecond));
    }
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
  return false;
}

bool Tavrix_AngularSegments::initTwoEdgesAngle(const TopoDS_Edge& theFirst, const TopoDS_Edge& theSecond,
                                               gp_Ax2& thePlane)
{
  const BRepAdaptor_Curve aCurve1(theFirst), aCurve2(theSecond);
  if (aCurve1.GetType() != GeomAbs_Line || aCurve2.GetType() != GeomAbs_Line)
    return false;
  const gp_Lin aLine1 = aCurve1.Line(), aLine2 = aCurve2.Line();
  const gp_Dir& aD1 = aLine1.Direction();
  const gp_Dir& aD2 = aLine2.Direction();
  const gp_Pnt aP0 = ElCLib::Value(0.0, aLine1);
  const bool isAntiParallel = std::abs(aD1.Angle(aD2) - M_PI) <= THE_PARALLEL_TOL;
  // Collinear anti-parallel lines have no normal line between them: any
  // plane through them serves, and the second point moves off the first.
  const bool isCollinear = isAntiParallel && aLine2.Distance(aP0) <= THE_POINT_TOL;
  const gp_Dir aNormal = isCollinear      ? gp_Ax2(aP0, aD2).XDirection()
                         : isAntiParallel ? aLine2.Normal(aP0).Direction().Crossed(aD2)
                                          : aD1.Crossed(aD2);
  thePlane = gp_Ax2(aP0, aNormal);

  quorvane::handle<Geom_Curve> aGeom1, aGeom2;
  gp_Pnt aFirst1, aLast1, aFirst2, aLast2;
  bool isInfinite1 = false, isInfinite2 = false;
  if (!AIS::ComputeGeometry(theFirst, theSecond, aGeom1, aGeom2, aFirst1, aLast1, aFirst2, aLast2, isInfinite1,
                            isInfinite2))
    return false;
  const double aFlyout = std::abs(mySettings->myFlyout);
  gp_Pnt aVertex, aFirst, aSecond;
  if (isParallel(aD1, aD2))
  {
    aFirst = aLine1.Location();
    aSecond = ElCLib::Value(ElCLib::Parameter(aLine1, aFirst), aLine2);
    if (aSecond.Distance(aFirst) <= THE_POINT_TOL)
      aSecond.Translate(gp_Vec(aD2) * aFlyout);
    aVertex = gp_Pnt((aFirst.XYZ() + aSecond.XYZ()) / 2.0);
    return storePoints(aVertex, aFirst, aSecond);
  }
  const gp_Pln aPln(thePlane);
  IntAna2d_AnaIntersection anInter(ProjLib::Project(aPln, aLine1), ProjLib::Project(aPln, aLine2));
  if (!anInter.IsDone() || anInter.NbPoints() == 0)
    return false;
  aVertex = ElCLib::To3d(thePlane, anInter.Point(1).Value());
  if (isInfinite1 || isInfinite2)
  {
    aFirst = aVertex.Translated(gp_Vec(aD1) * aFlyout);
    aSecond = aVertex.Translated(gp_Vec(aD2) * aFlyout);
  }
  else
  {
    aFirst = farther(aVertex, aFirst1, aLast1);
    aSecond = farther(aVertex, aFirst2, aLast2);
  }
  return storePoints(aVertex, aFirst, aSecond);
}

bool Tavrix_AngularSegments::initTwoFacesAngle(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond)
{
  gp_Pln aPlane;
  quorvane::handle<Geom_Surface> aBasis1, aBasis2;
  AIS_KindOfSurface aKind1 = AIS_KOS_OtherSurface, aKind2 = AIS_KOS_OtherSurface;
  double anOffset = 0.0;
  AIS::GetPlaneFromFace(theFirst, aPlane, aBasis1, aKind1, anOffset);
  AIS::GetPlaneFromFace(theSecond, aPlane, aBasis2, aKind2, anOffset);
  if (aBasis1.IsNull() || aBasis2.IsNull())
    return false;
  gp_Pnt aVertex, aFirst, aSecond;
  if (aKind1 == AIS_KOS_Plane && aKind2 == AIS_KOS_Plane)
    return initAngleBetweenPlanarFaces(theFirst, theSecond, aVertex, aFirst, aSecond)
        && storePoints(aVertex, aFirst, aSecond);
  if (AIS::InitAngleBetweenCurvilinearFaces(theFirst, theSecond, aKind1, aKind2, aVertex, aFirst, aSecond, false)
      && storePoints(aVertex, aFirst, aSecond))
    return true;
  if (BRep_Tool::Surface(theFirst)->IsKind(QRV_TYPE(Geom_ConicalSurface)))
    return Init(theFirst);
  return false;
}

bool Tavrix_AngularSegments::initAngleBetweenPlanarFaces(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond,
                                                         gp_Pnt& theVertex, gp_Pnt& theFirstPoint,
                                                         gp_Pnt& theSecondPoint)
{
  const quorvane::handle<Geom_Plane> aPlane1 = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFirst));
  const quorvane::handle<Geom_Plane> aPlane2 = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theSecond));
  if (aPlane1.IsNull() || aPlane2.IsNull())
    return false;
  GeomAPI_IntSS anInter(aPlane1, aPlane2, 1e-7);
  if (!anInter.IsDone() || anInter.NbLines() != 1)
    return false;
  const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(anInter.Line(1));
  if (aLine.IsNull())
    return false;
  double aBox1[4], aBox2[4];
  BRepTools::UVBounds(theFirst, aBox1[0], aBox1[1], aBox1[2], aBox1[3]);
  BRepTools::UVBounds(theSecond, aBox2[0], aBox2[1], aBox2[2], aBox2[3]);
  const gp_Pnt aCentre1 = aPlane1->Value((aBox1[0] + aBox1[1]) / 2.0, (aBox1[2] + aBox1[3]) / 2.0);
  const gp_Pnt aCentre2 = aPlane2->Value((aBox2[0] + aBox2[1]) / 2.0, (aBox2[2] + aBox2[3]) / 2.0);
  const gp_Pnt aVertex = GeomAPI_ProjectPointOnCurve(aCentre1, aLine).NearestPoint();
  double aRadius = 0.0;
  for (const gp_Pnt& aCorner : {aPlane1->Value(aBox1[0], aBox1[2]), aPlane1->Value(aBox1[1], aBox1[3]),
                                aPlane2->Value(aBox2[0], aBox2[2]), aPlane2->Value(aBox2[1], aBox2[3])})
    aRadius = std::max(aRadius, aVertex.Distance(aCorner));
  const gp_Dir anAlong = aLine->Lin().Direction();
  gp_Dir aN1 = anAlong.Crossed(aPlane1->Pln().Axis().Direction());
  gp_Dir aN2 = anAlong.Crossed(aPlane2->Pln().Axis().Direction());
  // Each face's side of the line: where the faces meet along an edge, the side
  // each lies on next to that edge (a face around a pocket has the centre of
  // its bounds inside the pocket, across the pocket's edges); else the side of
  // the centre of its bounds.
  TopoDS_Edge anEdge;
  bool isAlong1 = aN1.XYZ().Dot(aCentre1.XYZ() - aVertex.XYZ()) >= 0.0;
  bool isAlong2 = aN2.XYZ().Dot(aCentre2.XYZ() - aVertex.XYZ()) >= 0.0;
  if (sharedEdge(theFirst, theSecond, aLine->Lin(), anEdge))
  {
    bool isEdgeAlong1 = isAlong1, isEdgeAlong2 = isAlong2;
    if (sideOfFace(theFirst, aPlane1->Pln(), anEdge, aN1, isEdgeAlong1)
        && sideOfFace(theSecond, aPlane2->Pln(), anEdge, aN2, isEdgeAlong2))
    {
      isAlong1 = isEdgeAlong1;
      isAlong2 = isEdgeAlong2;
    }
  }
  if (!isAlong1)
    aN1.Reverse();
  if (!isAlong2)
    aN2.Reverse();
  theVertex = aVertex;
  theFirstPoint = aVertex.Translated(gp_Vec(aN1) * aRadius);
  theSecondPoint = aVertex.Translated(gp_Vec(aN2) * aRadius);
  return true;
}

bool Tavrix_AngularSegments::IsValid()
{
  if (!Tavrix_PositionTool::IsValidPoints(myFirstPoint, myCenter, mySecondPoint))
    return false;
  const gp_Dir& aNormal = myPlane.Direction();
  if (std::abs(M_PI / 2.0 - aNormal.Angle(FirstDir())) > THE_PLANE_TOL
      || std::abs(M_PI / 2.0 - aNormal.Angle(SecondDir())) > THE_PLANE_TOL)
  {
    Tavrix_MessageTool::Send(THE_VALIDATE, "attachment points are not on the plane.", TCollection_AsciiString(),
                             Message_Fail);
    return false;
  }
  if (myFirstDimPoint.Distance(mySecondDimPoint) <= THE_POINT_TOL || !std::isfinite(myFirstDimPoint.X())
      || !std::isfinite(mySecondDimPoint.X()))
  {
    Tavrix_MessageTool::Send(THE_VALIDATE, "attachment points were not computed.", TCollection_AsciiString(),
                             Message_Fail);
    return false;
  }
  if (isParallel(gp_Dir(mySecondDimPoint.XYZ() - myFirstDimPoint.XYZ()), myExtensionDirection))
  {
    Tavrix_MessageTool::Send(THE_VALIDATE, "extension direction is parallel to attachment points line.",
                             TCollection_AsciiString(), Message_Fail);
    return false;
  }
  return true;
}
