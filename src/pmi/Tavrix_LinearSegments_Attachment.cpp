// Where a linear dimension attaches to shapes: its two points and its working plane.
#include <Tavrix_LinearSegments.h>

#include <AIS.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_PositionTool.h>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace
{
  enum Status
  {
    Status_NotHandled = 0,
    Status_Found = 1,
    Status_Failed = 3
  };

  bool isParallel(const gp_Dir& theA, const gp_Dir& theB, double theTolerance)
  {
    const double anAngle = theA.Angle(theB);
    return anAngle <= theTolerance || M_PI - anAngle <= theTolerance;
  }

  bool liesIn(const gp_Dir& theDirection, const gp_Ax2& thePlane)
  {
    return std::abs(M_PI / 2.0 - thePlane.Direction().Angle(theDirection)) <= 1e-12;
  }

  //! The curve of the adaptor placed in the model, trimmed curves looked through.
  quorvane::handle<Geom_Curve> placedCurve(const BRepAdaptor_Curve& theCurve)
  {
    const quorvane::handle<Geom_Curve>& aCurve = theCurve.Curve().Curve();
    if (aCurve.IsNull())
      return aCurve;
    quorvane::handle<Geom_Curve> aPlaced = quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(theCurve.Trsf()));
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aPlaced))
      aPlaced = aTrimmed->BasisCurve();
    return aPlaced;
  }

  gp_Pnt onPlane(const gp_Ax2& thePlane, const gp_Pnt& thePoint)
  {
    return Tavrix_PositionTool::ProjectPointOnPlane(thePlane, thePoint);
  }
}

bool Tavrix_LinearSegments::getMinimumDistancePoints(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond,
                                                     gp_Pnt& theOnFirst, gp_Pnt& theOnSecond, bool theToCheck)
{
  BRepExtrema_DistShapeShape aDistance(theFirst, theSecond, 1e-5, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
  if (!aDistance.IsDone() || aDistance.NbSolution() < 1)
    return false;
  int aBest = 1;
  double aBestDistance = aDistance.PointOnShape1(1).SquareDistance(aDistance.PointOnShape2(1));
  for (int i = 2; i <= aDistance.NbSolution(); ++i)
  {
    const double aSquare = aDistance.PointOnShape1(i).SquareDistance(aDistance.PointOnShape2(i));
    if (aSquare < aBestDistance)
    {
      aBest = i;
      aBestDistance = aSquare;
    }
  }
  theOnFirst = aDistance.PointOnShape1(aBest);
  theOnSecond = aDistance.PointOnShape2(aBest);
  return !theToCheck || Tavrix_PositionTool::IsValidPoints(theOnFirst, theOnSecond);
}

gp_Ax2 Tavrix_LinearSegments::computePlane() const
{
  if (!Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint))
    return gp::XOY();
  const gp_Dir aD(mySecondPoint.XYZ() - myFirstPoint.XYZ());
  for (const gp_Ax2& aPlane : {gp::XOY(), gp::YOZ(), gp::ZOX()})
    if (liesIn(aD, aPlane))
      return aPlane;
  const gp_Dir aNormal = aD.Crossed(gp::DZ().Crossed(aD));
  return gp_Ax2(gp::Origin(), aNormal, aD);
}

gp_Ax2 Tavrix_LinearSegments::computePlane(const gp_Dir& theDirection)
{
  if (!Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint))
    return gp::XOY();
  const gp_Dir aD(mySecondPoint.XYZ() - myFirstPoint.XYZ());
  if (liesIn(aD, myPlane))
    return myPlane;
  const gp_Dir aNormal = theDirection.Angle(aD) >= 1e-7 ? theDirection.Crossed(aD) : aD.Crossed(myPlane.YDirection());
  return gp_Ax2(myPlane.Location(), aNormal, aD);
}

int Tavrix_LinearSegments::initVertexShapeLength(const TopoDS_Vertex& theVertex, const TopoDS_Shape& theShape)
{
  const gp_Pnt aP = BRep_Tool::Pnt(theVertex);
  gp_Pnt aQ;
  switch (theShape.ShapeType())
  {
    case TopAbs_VERTEX: aQ = BRep_Tool::Pnt(TopoDS::Vertex(theShape)); break;
    case TopAbs_EDGE:
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(theShape));
      const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(placedCurve(aCurve));
      if (aCurve.GetType() != GeomAbs_Line || aLine.IsNull())
        return Status_NotHandled;
      aQ = Tavrix_PositionTool::ProjectPointOnLine(aP, aLine->Lin());
      break;
    }
    case TopAbs_FACE:
    {
      gp_Pln aPlane;
      quorvane::handle<Geom_Surface> aSurface;
      AIS_KindOfSurface aKind = AIS_KOS_OtherSurface;
      double anOffset = 0.0;
      AIS::InitFaceLength(TopoDS::Face(theShape), aPlane, aSurface, aKind, anOffset);
      if (aKind != AIS_KOS_Plane)
        return Status_NotHandled;
      aQ = onPlane(aPlane.Position().Ax2(), aP);
      break;
    }
    default: return Status_NotHandled;
  }
  if (!Tavrix_PositionTool::IsValidPoints(aP, aQ))
    return Status_Failed;
  myFirstPoint = aP;
  mySecondPoint = aQ;
  return Status_Found;
}

int Tavrix_LinearSegments::initEdgeEdgeLength(const TopoDS_Edge& theFirst, const TopoDS_Edge& theSecond,
                                              bool theToUsePlane, const gp_Ax2& thePlane)
{
  const BRepBuilderAPI_FindPlane aFirstPlane(theFirst, 1e-5), aSecondPlane(theSecond, 1e-5);
  if (aFirstPlane.Found() && aSecondPlane.Found()
      && isParallel(aFirstPlane.Plane()->Axis().Direction(), aSecondPlane.Plane()->Axis().Direction(), 1e-6))
  {
    const BRepAdaptor_Curve aCurve(theFirst);
    const gp_Pnt aP = aCurve.Value(aCurve.FirstParameter());
    const gp_Pnt aQ = onPlane(aSecondPlane.Plane()->Position().Ax2(), aP);
    if (Tavrix_PositionTool::IsValidPoints(aP, aQ))
    {
      myFirstPoint = aP;
      mySecondPoint = aQ;
      return Status_Found;
    }
  }
  gp_Pnt anA, aB;
  if (!getMinimumDistancePoints(theFirst, theSecond, anA, aB, false))
    return Status_Failed;
  if (anA.SquareDistance(aB) >= 1e-10)
  {
    myFirstPoint = anA;
    mySecondPoint = aB;
    return Status_Found;
  }
  // The edges touch: the length of one edge measured in the other's plane.
  const TopoDS_Edge* anEdge = nullptr;
  quorvane::handle<Geom_Plane> aPlane;
  if (aFirstPlane.Found())
  {
    aPlane = aFirstPlane.Plane();
    anEdge = &theSecond;
  }
  else if (aSecondPlane.Found())
  {
    aPlane = aSecondPlane.Plane();
    anEdge = &theFirst;
  }
  else
    return Status_Failed;
  TopoDS_Vertex aFirstVertex, aLastVertex;
  TopExp::Vertices(*anEdge, aFirstVertex, aLastVertex);
  if (aFirstVertex.IsNull() || aLastVertex.IsNull())
    return Status_Failed;
  myFirstPoint = onPlane(aPlane->Position().Ax2(), BRep_Tool::Pnt(aFirstVertex));
  mySecondPoint = onPlane(aPlane->Position().Ax2(), BRep_Tool::Pnt(aLastVertex));
  if (theToUsePlane)
  {
    myFirstPoint = onPlane(thePlane, myFirstPoint);
    mySecondPoint = onPlane(thePlane, mySecondPoint);
  }
  return Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint) ? Status_Found : Status_Failed;
}

int Tavrix_LinearSegments::initEdgeShapeLength(const TopoDS_Edge& theEdge, const TopoDS_Shape& theShape,
                                               bool theToUsePlane, const gp_Ax2& thePlane)
{
  const BRepAdaptor_Curve aFirstCurve(theEdge);
  const quorvane::handle<Geom_Curve> aFirstGeometry = placedCurve(aFirstCurve);
  if (aFirstGeometry.IsNull())
    return Status_Failed;
  if (theShape.ShapeType() == TopAbs_FACE)
  {
    gp_Pln aPlane;
    quorvane::handle<Geom_Surface> aSurface;
    AIS_KindOfSurface aKind = AIS_KOS_OtherSurface;
    double anOffset = 0.0;
    AIS::InitFaceLength(TopoDS::Face(theShape), aPlane, aSurface, aKind, anOffset);
    if (aFirstCurve.GetType() != GeomAbs_Line || aKind != AIS_KOS_Plane)
      return Status_NotHandled;
    gp_Pnt anA, aB;
    if (!getMinimumDistancePoints(theEdge, theShape, anA, aB, true))
      return Status_Failed;
    myFirstPoint = anA;
    mySecondPoint = onPlane(aPlane.Position().Ax2(), anA);
    return Status_Found;
  }
  if (theShape.ShapeType() != TopAbs_EDGE)
    return Status_Failed;

  const TopoDS_Edge& aSecond = TopoDS::Edge(theShape);
  const BRepAdaptor_Curve aSecondCurve(aSecond);
  const quorvane::handle<Geom_Curve> aSecondGeometry = placedCurve(aSecondCurve);
  if (aSecondGeometry.IsNull())
    return Status_Failed;
  const quorvane::handle<Geom_Line> aFirstLine = quorvane::handle<Geom_Line>::DownCast(aFirstGeometry);
  const quorvane::handle<Geom_Line> aSecondLine = quorvane::handle<Geom_Line>::DownCast(aSecondGeometry);
  if (aFirstCurve.GetType() == GeomAbs_Line && aSecondCurve.GetType() == GeomAbs_Line && !aFirstLine.IsNull()
      && !aSecondLine.IsNull() && isParallel(aFirstLine->Lin().Direction(), aSecondLine->Lin().Direction(), 1e-6))
  {
    TopoDS_Vertex aFirstVertex, aLastVertex;
    TopExp::Vertices(theEdge, aFirstVertex, aLastVertex);
    if (aLastVertex.IsNull())
      return Status_Failed;
    const gp_Pnt aP = BRep_Tool::Pnt(aLastVertex);
    const gp_Pnt aQ = Tavrix_PositionTool::ProjectPointOnLine(aP, aSecondLine->Lin());
    if (!Tavrix_PositionTool::IsValidPoints(aP, aQ))
      return Status_Failed;
    myFirstPoint = aP;
    mySecondPoint = aQ;
    return Status_Found;
  }
  if (aFirstCurve.GetType() == GeomAbs_Circle && aSecondCurve.GetType() == GeomAbs_Circle)
  {
    const gp_Circ aFirstCircle = aFirstCurve.Circle(), aSecondCircle = aSecondCurve.Circle();
    if (isParallel(aFirstCircle.Axis().Direction(), aSecondCircle.Axis().Direction(), 1e-6))
    {
      if (aFirstCircle.Location().Distance(aSecondCircle.Location()) <= 1e-7)
      {
        if (!theToUsePlane)
        {
          myFirstPoint = aFirstCurve.Value(aFirstCurve.FirstParameter());
          mySecondPoint = aSecondCurve.Value(aSecondCurve.FirstParameter());
          return Status_Found;
        }
        const TopoDS_Face aFace = BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(thePlane))).Face();
        gp_Pnt anUnused;
        getMinimumDistancePoints(theEdge, aFace, myFirstPoint, anUnused, true);
        getMinimumDistancePoints(aSecond, aFace, mySecondPoint, anUnused, true);
        return Status_Found;
      }
      TopoDS_Vertex aFirstVertex, aLastVertex;
      TopExp::Vertices(theEdge, aFirstVertex, aLastVertex);
      if (aFirstVertex.IsNull())
        return Status_Failed;
      const gp_Pnt aP = BRep_Tool::Pnt(aFirstVertex);
      const gp_Pnt aQ = onPlane(aSecondCircle.Position(), aP);
      if (!Tavrix_PositionTool::IsValidPoints(aP, aQ))
        return Status_Failed;
      myFirstPoint = aP;
      mySecondPoint = aQ;
      return Status_Found;
    }
  }
  return initEdgeEdgeLength(theEdge, aSecond, theToUsePlane, thePlane);
}

int Tavrix_LinearSegments::initFaceFaceLength(const TopoDS_Face& theFirst, const TopoDS_Face& theSecond)
{
  gp_Pln aFirstPlane, aSecondPlane;
  quorvane::handle<Geom_Surface> aSurface;
  AIS_KindOfSurface aFirstKind = AIS_KOS_OtherSurface, aSecondKind = AIS_KOS_OtherSurface;
  double anOffset = 0.0;
  AIS::InitFaceLength(theFirst, aFirstPlane, aSurface, aFirstKind, anOffset);
  AIS::InitFaceLength(theSecond, aSecondPlane, aSurface, aSecondKind, anOffset);
  if (aFirstKind != AIS_KOS_Plane || aSecondKind != AIS_KOS_Plane
      || !isParallel(aFirstPlane.Axis().Direction(), aSecondPlane.Axis().Direction(), 1e-12))
    return Status_NotHandled;
  gp_Pnt anA, aB;
  if (!getMinimumDistancePoints(theFirst, theSecond, anA, aB, true))
    return Status_Failed;
  myFirstPoint = anA;
  mySecondPoint = onPlane(aSecondPlane.Position().Ax2(), anA);
  return Status_Found;
}

bool Tavrix_LinearSegments::Init(const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, bool theToUsePlane,
                                 const gp_Ax2& thePlane)
{
  if (theFirst.IsNull() || theSecond.IsNull())
    return false;
  int aStatus = Status_NotHandled;
  try
  {
    const TopAbs_ShapeEnum aFirstType = theFirst.ShapeType(), aSecondType = theSecond.ShapeType();
    if (aFirstType == TopAbs_VERTEX || aSecondType == TopAbs_VERTEX)
      aStatus = aFirstType == TopAbs_VERTEX ? initVertexShapeLength(TopoDS::Vertex(theFirst), theSecond)
                                            : initVertexShapeLength(TopoDS::Vertex(theSecond), theFirst);
    else if (aFirstType == TopAbs_EDGE || aSecondType == TopAbs_EDGE)
      aStatus = aFirstType == TopAbs_EDGE ? initEdgeShapeLength(TopoDS::Edge(theFirst), theSecond, theToUsePlane, thePlane)
                                          : initEdgeShapeLength(TopoDS::Edge(theSecond), theFirst, theToUsePlane, thePlane);
    else if (aFirstType == TopAbs_FACE && aSecondType == TopAbs_FACE)
      aStatus = initFaceFaceLength(TopoDS::Face(theFirst), TopoDS::Face(theSecond));
    if (aStatus == Status_NotHandled)
      getMinimumDistancePoints(theFirst, theSecond, myFirstPoint, mySecondPoint, true);
  }
  catch (const Standard_Failure&)
  {
    // Shapes without geometry (mesh documents): no attachment.
    return false;
  }
  if (aStatus != Status_NotHandled && aStatus != Status_Found)
    return false;
  if (!Tavrix_PositionTool::IsValidPoints(myFirstPoint, mySecondPoint))
    return false;
  if (theToUsePlane && Tavrix_PositionTool::IsValid(myFirstPoint, mySecondPoint, thePlane))
  {
    SetPlane(thePlane);
    return true;
  }
  myPlane = computePlane();
  return true;
}

bool Tavrix_LinearSegments::Init(const TopoDS_Shape& theEdge)
{
  if (theEdge.IsNull() || theEdge.ShapeType() != TopAbs_EDGE)
    return false;
  try
  {
    const BRepAdaptor_Curve aCurve(TopoDS::Edge(theEdge));
    if (std::abs(aCurve.FirstParameter()) >= 1e100 || std::abs(aCurve.LastParameter()) >= 1e100)
      return false;
    const gp_Pnt aP = aCurve.Value(aCurve.FirstParameter()), aQ = aCurve.Value(aCurve.LastParameter());
    if (!Tavrix_PositionTool::IsValidPoints(aP, aQ))
      return false;
    myFirstPoint = aP;
    mySecondPoint = aQ;
    myPlane = computePlane(gp_Dir(aQ.XYZ() - aP.XYZ()));
    return true;
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}
