#include "MeasureTool.h"

#include "BVHComputations.h"
#include "BVHTriangleSet.h"
#include "MeasureFaceMesh.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace
{
  const char* const THE_STATUS_TEXTS[] = {"Successfully done",
                                          "Null input shape",
                                          "Couldn't compute distance",
                                          "Couldn't compute angle",
                                          "Null angle value",
                                          "No geometry on shape",
                                          "No mesh on shapes",
                                          "Tangential plane couldn't be computed"};

  BVH_Vec3d toVec3(const gp_Pnt& thePnt) { return BVH_Vec3d(thePnt.X(), thePnt.Y(), thePnt.Z()); }

  gp_Pnt toPnt(const BVH_Vec3d& theVec) { return gp_Pnt(theVec.x(), theVec.y(), theVec.z()); }

  gp_Pnt projectOnPlane(const gp_Pnt& thePnt, const gp_Ax2& thePlane)
  {
    const gp_XYZ& aNormal = thePlane.Direction().XYZ();
    return gp_Pnt(thePnt.XYZ() - aNormal * (thePnt.XYZ() - thePlane.Location().XYZ()).Dot(aNormal));
  }

  //! The end of a triangle edge X-Y in the plane: t = N.(O - X) / N.(Y - X) in [0, 1].
  bool planeEdgePoint(const gp_Pnt& theX, const gp_Pnt& theY, const gp_Ax2& thePlane, gp_Pnt& thePoint)
  {
    const gp_XYZ& aNormal = thePlane.Direction().XYZ();
    const double aDenom = aNormal.Dot(theY.XYZ() - theX.XYZ());
    const double aT = aNormal.Dot(thePlane.Location().XYZ() - theX.XYZ()) / aDenom;
    if (!(aT >= 0.0 && aT <= 1.0))
      return false;
    thePoint = gp_Pnt(theX.XYZ() + (theY.XYZ() - theX.XYZ()) * aT);
    return true;
  }

  //! Cuts the face meshes of a shape by a plane, element by element in face orientation.
  template <class FunctorT>
  void cutFaceMeshes(const TopoDS_Shape& theShape, const gp_Ax2& thePlane, FunctorT& theFunctor)
  {
    int aNbSkipped = 0;
    const auto aCutter = [&](const gp_Pnt* thePnts, const int theNbNodes) {
      gp_Pnt anA, aB;
      const bool isCut = theNbNodes == 3
                         ? MeasureTool::intersectPlaneTriangle(thePnts[0], thePnts[1], thePnts[2], thePlane, anA, aB)
                         : MeasureTool::intersectPlanePolygon(thePnts[0], thePnts[1], thePnts[2], thePnts[3], thePlane,
                                                              anA, aB);
      if (isCut)
        theFunctor(anA, aB);
    };
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      MeasureFaceMesh::Visit(TopoDS::Face(aFaceIter.Current()), true, aCutter, aNbSkipped);
    if (aNbSkipped > 0)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("MeasureTool: ") + aNbSkipped
                                          + " mesh elements with a node outside the mesh, not finite or too far out skipped",
                                        Message_Warning);
    }
  }

  //! The line where two planes meet, through the kernel's surface intersection.
  bool planesLine(const gp_Ax2& thePlane1, const gp_Ax2& thePlane2, gp_Lin& theLine)
  {
    GeomInt_IntSS anInter(new Geom_Plane(gp_Ax3(thePlane1)), new Geom_Plane(gp_Ax3(thePlane2)), 1.0e-9, true, false,
                          false);
    if (!anInter.IsDone() || anInter.NbLines() < 1)
      return false;
    quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(anInter.Line(1));
    if (aLine.IsNull())
      return false;
    theLine = aLine->Lin();
    return true;
  }

  void sendSegmentWarning()
  {
    Message::DefaultMessenger()->Send("Segment-segment distance: degenerated case.", Message_Warning);
  }
}

const char* MeasureTool::StatusToString(const Status theStatus)
{
  const int anIndex = int(theStatus);
  if (anIndex < 0 || anIndex >= int(sizeof(THE_STATUS_TEXTS) / sizeof(THE_STATUS_TEXTS[0])))
    return "Unknown status";
  return THE_STATUS_TEXTS[anIndex];
}

bool MeasureTool::HasGeometry(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return false;
  if (theShape.ShapeType() == TopAbs_VERTEX)
    return true;
  bool hasSeen = false;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    if (BRep_Tool::Surface(TopoDS::Face(aFaceIter.Current())).IsNull())
      return false;
    hasSeen = true;
  }
  for (TopExp_Explorer anEdgeIter(theShape, TopAbs_EDGE); anEdgeIter.More(); anEdgeIter.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeIter.Current());
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    double aFirst = 0.0, aLast = 0.0;
    if (BRep_Tool::Curve(anEdge, aFirst, aLast).IsNull())
      return false;
    hasSeen = true;
  }
  return hasSeen;
}

MeasureTool::Status MeasureTool::ComputeDistance(ShapeShapeDistance& theResult, const TopoDS_Shape& theShape1,
                                                 const TopoDS_Shape& theShape2, const bool theUseMesh)
{
  if (theShape1.IsNull() || theShape2.IsNull())
    return Status_NullShape;
  if (theUseMesh || !HasGeometry(theShape1) || !HasGeometry(theShape2))
  {
    quorvane::handle<BVHTriangleSet> aSet1 = new BVHTriangleSet(), aSet2 = new BVHTriangleSet();
    if (!aSet1->Init(theShape1) || !aSet2->Init(theShape2))
      return Status_NoMesh;
    gp_Pnt aPnt1, aPnt2;
    double aDist = 0.0;
    if (!BVHComputations::ComputeMinDistance(aSet1, aSet2, aPnt1, aPnt2, aDist))
      return Status_DistanceFailed;
    theResult.Point1 = aPnt1;
    theResult.Point2 = aPnt2;
    theResult.Value = aDist;
    return Status_Done;
  }

  BRepExtrema_DistShapeShape anExtrema(theShape1, theShape2, 1.0e-7, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
  if (!anExtrema.IsDone() || anExtrema.NbSolution() < 1)
    return Status_DistanceFailed;
  ShapeShapeDistance aBest;
  aBest.Value = 2.0e100;
  for (int aSolIter = 1; aSolIter <= anExtrema.NbSolution(); ++aSolIter)
  {
    const gp_Pnt& aPnt1 = anExtrema.PointOnShape1(aSolIter);
    const gp_Pnt& aPnt2 = anExtrema.PointOnShape2(aSolIter);
    const double aDist = aPnt1.Distance(aPnt2);
    if (aDist < aBest.Value)
      aBest = ShapeShapeDistance{aPnt1, aPnt2, aDist};
  }
  if (!(std::abs(aBest.Value) < 1.0e100))
    return Status_DistanceFailed;
  theResult = aBest;
  return Status_Done;
}

MeasureTool::Status MeasureTool::ComputeDistance(ShapeShapeDistance& theResult, const TopoDS_Shape& theShape1,
                                                 const TopoDS_Shape& theShape2, const gp_Ax2& thePlane,
                                                 const bool theUseMesh)
{
  const Status aStatus = ComputeDistance(theResult, theShape1, theShape2, theUseMesh);
  theResult.Point1 = projectOnPlane(theResult.Point1, thePlane);
  theResult.Point2 = projectOnPlane(theResult.Point2, thePlane);
  return aStatus;
}

MeasureTool::Status MeasureTool::ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& thePlane1,
                                                 const gp_Ax2& thePlane2)
{
  theResult.Point1 = thePlane1.Location();
  theResult.Point2 = projectOnPlane(thePlane1.Location(), thePlane2);
  theResult.Value = theResult.Point1.Distance(theResult.Point2);
  return Status_Done;
}

MeasureTool::Status MeasureTool::ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& theCuttingPlane,
                                                 const TopoDS_Shape& theShape, const gp_Ax2& thePlane,
                                                 const bool theUseMesh)
{
  gp_Lin aLine;
  if (!planesLine(theCuttingPlane, thePlane, aLine))
    return Status_NoGeometry;
  if (!theUseMesh && HasGeometry(theShape))
    return Status_NoMesh;

  // A segment's distance to the line: 0 where it crosses the line, else the
  // nearer of its ends (both lie in the cutting plane, as the line does).
  const gp_Ax2 aLinePlane(aLine.Location(), theCuttingPlane.Direction().Crossed(aLine.Direction()),
                          aLine.Direction());
  bool hasSegment = false;
  const auto aMeasure = [&](const gp_Pnt& theA, const gp_Pnt& theB) {
    hasSegment = true;
    gp_Pnt aCross;
    if (segmentPlaneIntersection(theA, theB, aLinePlane, aCross))
    {
      gp_Pnt aFoot;
      const double aDist = pointLineDistance(aCross, aLine, aFoot);
      if (aDist < theResult.Value)
        theResult = ShapeShapeDistance{aCross, aFoot, aDist};
    }
    for (const gp_Pnt& anEnd : {theA, theB})
    {
      gp_Pnt aFoot;
      const double aDist = pointLineDistance(anEnd, aLine, aFoot);
      if (aDist < theResult.Value)
        theResult = ShapeShapeDistance{anEnd, aFoot, aDist};
    }
  };
  cutFaceMeshes(theShape, theCuttingPlane, aMeasure);
  return hasSegment ? Status_Done : Status_NoMesh;
}

MeasureTool::Status MeasureTool::ComputeDistance(ShapeShapeDistance& theResult, const gp_Ax2& theCuttingPlane,
                                                 const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                                                 const bool theUseMesh)
{
  if (!theUseMesh && HasGeometry(theShape1) && HasGeometry(theShape2))
    return Status_NoMesh;
  NCollection_Sequence<Segment> aSegments1, aSegments2;
  intersectPlaneShape(aSegments1, theCuttingPlane, theShape1);
  intersectPlaneShape(aSegments2, theCuttingPlane, theShape2);
  if (aSegments1.IsEmpty() || aSegments2.IsEmpty())
    return Status_NoMesh;
  bool isReplaced = false, isDegenerate = false;
  for (NCollection_Sequence<Segment>::Iterator aSegIter1(aSegments1); aSegIter1.More(); aSegIter1.Next())
  {
    for (NCollection_Sequence<Segment>::Iterator aSegIter2(aSegments2); aSegIter2.More(); aSegIter2.Next())
      isReplaced |= segmentSegmentDistance(theResult, aSegIter1.Value(), aSegIter2.Value(), isDegenerate);
  }
  if (isDegenerate)
    sendSegmentWarning();
  return isReplaced ? Status_Done : Status_NoMesh;
}

bool MeasureTool::intersectPlaneTriangle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                         const gp_Ax2& thePlane, gp_Pnt& theA, gp_Pnt& theB)
{
  const gp_XYZ& aNormal = thePlane.Direction().XYZ();
  const gp_XYZ& anOrigin = thePlane.Location().XYZ();
  const double aD1 = aNormal.Dot(theP1.XYZ() - anOrigin);
  const double aD2 = aNormal.Dot(theP2.XYZ() - anOrigin);
  const double aD3 = aNormal.Dot(theP3.XYZ() - anOrigin);
  if ((aD1 > 0.0 && aD2 > 0.0 && aD3 > 0.0) || (aD1 < 0.0 && aD2 < 0.0 && aD3 < 0.0))
    return false;
  if (aD1 * aD2 > 0.0)
    return planeEdgePoint(theP1, theP3, thePlane, theA) && planeEdgePoint(theP2, theP3, thePlane, theB);
  if (aD1 * aD3 > 0.0)
    return planeEdgePoint(theP1, theP2, thePlane, theA) && planeEdgePoint(theP3, theP2, thePlane, theB);
  if (aD2 * aD3 > 0.0)
    return planeEdgePoint(theP2, theP1, thePlane, theA) && planeEdgePoint(theP3, theP1, thePlane, theB);
  return false;
}

bool MeasureTool::intersectPlanePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                        const gp_Pnt& theP4, const gp_Ax2& thePlane, gp_Pnt& theA, gp_Pnt& theB)
{
  const gp_XYZ& aNormal = thePlane.Direction().XYZ();
  const gp_XYZ& anOrigin = thePlane.Location().XYZ();
  const double aD1 = aNormal.Dot(theP1.XYZ() - anOrigin);
  const double aD2 = aNormal.Dot(theP2.XYZ() - anOrigin);
  const double aD3 = aNormal.Dot(theP3.XYZ() - anOrigin);
  const double aD4 = aNormal.Dot(theP4.XYZ() - anOrigin);
  if ((aD1 > 0.0 && aD2 > 0.0 && aD3 > 0.0 && aD4 > 0.0) || (aD1 < 0.0 && aD2 < 0.0 && aD3 < 0.0 && aD4 < 0.0))
    return false;
  const auto aCut = [&](const gp_Pnt& theX1, const gp_Pnt& theY1, const gp_Pnt& theX2, const gp_Pnt& theY2) {
    return planeEdgePoint(theX1, theY1, thePlane, theA) && planeEdgePoint(theX2, theY2, thePlane, theB);
  };
  if (aD1 * aD2 > 0.0 && aD3 * aD4 > 0.0)
    return aCut(theP2, theP3, theP1, theP4);
  if (aD2 * aD3 > 0.0 && aD1 * aD4 > 0.0)
    return aCut(theP1, theP2, theP3, theP4);
  if (aD1 * aD2 < 0.0 && aD1 * aD3 < 0.0 && aD1 * aD4 < 0.0)
    return aCut(theP1, theP2, theP1, theP4);
  if (aD1 * aD2 < 0.0 && aD2 * aD3 < 0.0 && aD2 * aD4 < 0.0)
    return aCut(theP2, theP1, theP2, theP3);
  if (aD1 * aD3 < 0.0 && aD2 * aD3 < 0.0 && aD3 * aD4 < 0.0)
    return aCut(theP3, theP2, theP3, theP4);
  if (aD1 * aD4 < 0.0 && aD2 * aD4 < 0.0 && aD3 * aD4 < 0.0)
    return aCut(theP4, theP1, theP4, theP3);
  return false;
}

void MeasureTool::intersectPlaneShape(NCollection_Sequence<Segment>& theSegments, const gp_Ax2& thePlane,
                                      const TopoDS_Shape& theShape)
{
  const auto anAppend = [&](const gp_Pnt& theA, const gp_Pnt& theB) { theSegments.Append(Segment{theA, theB}); };
  cutFaceMeshes(theShape, thePlane, anAppend);
}

bool MeasureTool::segmentSegmentDistance(ShapeShapeDistance& theResult, const Segment& theSegment1,
                                         const Segment& theSegment2)
{
  bool isDegenerate = false;
  const bool isReplaced = segmentSegmentDistance(theResult, theSegment1, theSegment2, isDegenerate);
  if (isDegenerate)
    sendSegmentWarning();
  return isReplaced;
}

bool MeasureTool::segmentSegmentDistance(ShapeShapeDistance& theResult, const Segment& theSegment1,
                                         const Segment& theSegment2, bool& theIsDegenerate)
{
  BVH_Vec3d aP, aQ;
  theIsDegenerate |= BVHComputations::SegmentClosestPoints(toVec3(theSegment1.Point1), toVec3(theSegment1.Point2),
                                                           toVec3(theSegment2.Point1), toVec3(theSegment2.Point2), aP,
                                                           aQ);
  const double aDist = (aP - aQ).Modulus();
  if (!(aDist < theResult.Value))
    return false;
  theResult = ShapeShapeDistance{toPnt(aP), toPnt(aQ), aDist};
  return true;
}

double MeasureTool::pointLineDistance(const gp_Pnt& thePoint, const gp_Lin& theLine, gp_Pnt& theFoot)
{
  const gp_XYZ aDiff = thePoint.XYZ() - theLine.Location().XYZ();
  const gp_XYZ& aDir = theLine.Direction().XYZ();
  theFoot = gp_Pnt(theLine.Location().XYZ() + aDir * aDiff.Dot(aDir));
  return aDiff.Crossed(aDir).Modulus();
}

double MeasureTool::pointLineDistance(const gp_Pnt& thePoint, const gp_Lin& theLine)
{
  gp_Pnt aFoot;
  return pointLineDistance(thePoint, theLine, aFoot);
}

double MeasureTool::pointPlaneDistance(const gp_Pnt& thePoint, const gp_Ax2& thePlane)
{
  return (thePoint.XYZ() - thePlane.Location().XYZ()).Dot(thePlane.Direction().XYZ());
}

bool MeasureTool::segmentPlaneIntersection(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Ax2& thePlane,
                                           gp_Pnt& thePoint)
{
  const gp_XYZ& aNormal = thePlane.Direction().XYZ();
  const double aDenom = aNormal.Dot(theP2.XYZ() - theP1.XYZ());
  if (aDenom == 0.0)
    return false;
  const double aT = aNormal.Dot(thePlane.Location().XYZ() - theP1.XYZ()) / aDenom;
  if (!(aT >= 0.0 && aT <= 1.0))
    return false;
  thePoint = gp_Pnt(theP1.XYZ() + (theP2.XYZ() - theP1.XYZ()) * aT);
  return true;
}
