#include "MeasureTool.h"

#include "BVHComputations.h"
#include "MeasureFaceMesh.h"

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ElCLib.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <Standard_CString.hxx>
#include <UnitsTools.h>

#include <cmath>
#include <vector>

namespace
{
  constexpr double THE_PI = 3.141592653589793;
  //! Largest angle between two normals that still count as the same.
  constexpr double THE_ANGULAR_TOL = 1.0e-12;

  //! A face normal at the picked point: where on the surface, and which way.
  struct FaceNormal
  {
    gp_Pnt Point;
    gp_Dir Normal;
  };

  //! The faces of theShape that support theSupport (a face, or the faces
  //! around an edge or a vertex) appended to theFaces once each.
  void addSupportFaces(const TopoDS_Shape& theShape, const TopoDS_Shape& theSupport,
                       const BRepExtrema_SupportType theType, TopTools_IndexedMapOfShape& theFaces)
  {
    if (theType == BRepExtrema_IsInFace)
    {
      theFaces.Add(theSupport);
      return;
    }
    TopTools_IndexedDataMapOfShapeListOfShape anAncestors;
    TopExp::MapShapesAndAncestors(theShape, theType == BRepExtrema_IsOnEdge ? TopAbs_EDGE : TopAbs_VERTEX,
                                  TopAbs_FACE, anAncestors);
    if (const TopTools_ListOfShape* aFaces = anAncestors.Seek(theSupport))
    {
      for (TopTools_ListOfShape::Iterator aFaceIter(*aFaces); aFaceIter.More(); aFaceIter.Next())
        theFaces.Add(aFaceIter.Value());
    }
  }

  //! The exact normals of the faces of theShape nearest to thePoint, in the
  //! order the extrema finds them; a point inside a solid looks at its shells.
  bool exactNormals(const TopoDS_Shape& theShape, const gp_Pnt& thePoint, std::vector<FaceNormal>& theNormals)
  {
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex(thePoint);
    BRepExtrema_DistShapeShape anExtrema(aVertex, theShape, 1.0e-7, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
    if (!anExtrema.IsDone())
      return false;
    if (anExtrema.InnerSolution())
    {
      TopTools_IndexedMapOfShape aShells;
      TopExp::MapShapes(theShape, TopAbs_SHELL, aShells);
      for (int aShellIter = 1; aShellIter <= aShells.Extent(); ++aShellIter)
      {
        if (exactNormals(aShells(aShellIter), thePoint, theNormals))
          return true;
      }
      return false;
    }
    TopTools_IndexedMapOfShape aFaces;
    for (int aSolIter = 1; aSolIter <= anExtrema.NbSolution(); ++aSolIter)
      addSupportFaces(theShape, anExtrema.SupportOnShape2(aSolIter), anExtrema.SupportTypeShape2(aSolIter), aFaces);
    if (aFaces.IsEmpty())
      return false;
    for (int aFaceIter = 1; aFaceIter <= aFaces.Extent(); ++aFaceIter)
    {
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(TopoDS::Face(aFaces(aFaceIter)));
      if (aSurface.IsNull())
        return false;
      ShapeAnalysis_Surface anAnalysis(aSurface);
      const gp_Pnt2d aUV = anAnalysis.ValueOfUV(thePoint, 1.0e-7);
      gp_Dir aNormal;
      if (!BOPTools_AlgoTools3D::GetNormalToSurface(aSurface, aUV.X(), aUV.Y(), aNormal))
        return false;
      theNormals.push_back(FaceNormal{aSurface->Value(aUV.X(), aUV.Y()), aNormal});
    }
    return true;
  }

  //! Visits the elements of the document meshes on the faces of theShape
  //! (plain triangulations take no part), in model coordinates: the element's
  //! centre and its unit normal from its first three nodes. Elements whose
  //! normal is lost in rounding are left out. The walk ends when theFunctor
  //! returns false.
  template <class FunctorT>
  void visitMeshNormals(const TopoDS_Shape& theShape, FunctorT& theFunctor)
  {
    int aNbSkipped = 0;
    bool isStopped = false;
    const auto anElement = [&](const gp_Pnt* thePnts, const int theNbNodes) {
      const gp_XYZ anAB = thePnts[1].XYZ() - thePnts[0].XYZ(), anAC = thePnts[2].XYZ() - thePnts[0].XYZ();
      const gp_XYZ aNormal = anAB.Crossed(anAC);
      const double aNorm2 = aNormal.SquareModulus();
      if (!(aNorm2 > 1.0e-14 * anAB.SquareModulus() * anAC.SquareModulus()) || !(aNorm2 > 0.0))
        return true;
      const gp_XYZ aCenter = theNbNodes == 4 ? (thePnts[0].XYZ() + thePnts[2].XYZ()) * 0.5
                                             : (thePnts[0].XYZ() + thePnts[1].XYZ() + thePnts[2].XYZ()) / 3.0;
      isStopped = !theFunctor(gp_Pnt(aCenter), gp_Vec(aNormal / std::sqrt(aNorm2)));
      return !isStopped;
    };
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More() && !isStopped; aFaceIter.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
      TopLoc_Location aLoc;
      if (dynamic_cast<const MeshData_Data*>(BRep_Tool::Triangulation(aFace, aLoc).get()) != nullptr)
        MeasureFaceMesh::Visit(aFace, false, anElement, aNbSkipped);
    }
  }

  //! True when the two vectors differ by less than theTolerance in every coordinate.
  bool isWithin(const gp_Vec& theVec1, const gp_Vec& theVec2, const gp_Vec& theTolerance)
  {
    return std::abs(theVec1.X() - theVec2.X()) < theTolerance.X() && std::abs(theVec1.Y() - theVec2.Y()) < theTolerance.Y()
        && std::abs(theVec1.Z() - theVec2.Z()) < theTolerance.Z();
  }

  const gp_Vec THE_NORMAL_TOLERANCE(1.0e-7, 1.0e-7, 1.0e-7);
  //! The same for the elements of a document mesh: its nodes are single
  //! precision, so the triangles of one flat face away from the axes or the
  //! origin differ in their normals by more than 1e-7.
  const gp_Vec THE_MESH_NORMAL_TOLERANCE(1.0e-5, 1.0e-5, 1.0e-5);
}

bool MeasureTool::ShapeNormal(gp_Vec& theNormal, const TopoDS_Shape& theShape, const gp_Pnt& thePoint,
                              const bool theOnMesh, const gp_Vec& theTolerance)
{
  if (theShape.IsNull())
    return false;
  if (theOnMesh)
  {
    bool hasReference = false, isSame = true;
    gp_Vec aReference;
    // the first element of another normal settles it: the rest is not read
    const auto aCompare = [&](const gp_Pnt&, const gp_Vec& theElemNormal) {
      if (!hasReference)
      {
        aReference = theElemNormal;
        hasReference = true;
      }
      else if (!isWithin(theElemNormal, aReference, theTolerance))
      {
        isSame = false;
      }
      return isSame;
    };
    visitMeshNormals(theShape, aCompare);
    if (!hasReference || !isSame)
      return false;
    theNormal = aReference;
    return true;
  }
  std::vector<FaceNormal> aNormals;
  if (!exactNormals(theShape, thePoint, aNormals))
    return false;
  for (const FaceNormal& aNormal : aNormals)
  {
    if (aNormal.Normal.Angle(aNormals.front().Normal) > THE_ANGULAR_TOL)
      return false;
  }
  theNormal = gp_Vec(aNormals.front().Normal);
  return true;
}

namespace
{
  //! Calls theAppend(point, normal) for the first normal of the shape and for
  //! each one after it that differs: on meshes, from the last one appended
  //! (element order); exactly, from the first face's.
  template <class AppendT>
  bool collectDistinctNormals(const TopoDS_Shape& theShape, const gp_Pnt& thePoint, const bool theOnMesh,
                              const gp_Vec& theTolerance, const AppendT& theAppend)
  {
    if (theShape.IsNull())
      return false;
    if (theOnMesh)
    {
      bool hasReference = false;
      gp_Vec aReference;
      const auto aCollect = [&](const gp_Pnt& theCenter, const gp_Vec& theElemNormal) {
        if (hasReference && isWithin(theElemNormal, aReference, theTolerance))
          return true;
        aReference = theElemNormal;
        hasReference = true;
        theAppend(theCenter, theElemNormal);
        return true;
      };
      visitMeshNormals(theShape, aCollect);
      return hasReference;
    }
    std::vector<FaceNormal> aNormals;
    const bool isDone = exactNormals(theShape, thePoint, aNormals);
    for (const FaceNormal& aNormal : aNormals)
    {
      if (&aNormal == &aNormals.front() || aNormal.Normal.Angle(aNormals.front().Normal) > THE_ANGULAR_TOL)
        theAppend(aNormal.Point, gp_Vec(aNormal.Normal));
    }
    return isDone;
  }
}

bool MeasureTool::ShapeNormals(NCollection_Vector<gp_Vec>& theNormals, const TopoDS_Shape& theShape,
                               const gp_Pnt& thePoint, const bool theOnMesh, const gp_Vec& theTolerance)
{
  return collectDistinctNormals(theShape, thePoint, theOnMesh, theTolerance,
                                [&](const gp_Pnt&, const gp_Vec& theNormal) { theNormals.Append(theNormal); });
}

bool MeasureTool::ShapePlanes(NCollection_Vector<gp_Ax2>& thePlanes, const TopoDS_Shape& theShape,
                              const gp_Pnt& thePoint, const bool theOnMesh, const gp_Vec& theTolerance)
{
  return collectDistinctNormals(theShape, thePoint, theOnMesh, theTolerance,
                                [&](const gp_Pnt& thePnt, const gp_Vec& theNormal) {
                                  thePlanes.Append(gp_Ax2(thePnt, gp_Dir(theNormal)));
                                });
}

bool MeasureTool::tangentPlane(gp_Pln& thePlane, const TopoDS_Shape& theShape, const gp_Pnt& thePoint,
                               const bool theToOrient, const gp_Dir& theReferenceDirection, const bool theOnMesh)
{
  gp_Vec aNormal;
  if (!ShapeNormal(aNormal, theShape, thePoint, theOnMesh, theOnMesh ? THE_MESH_NORMAL_TOLERANCE : THE_NORMAL_TOLERANCE))
    return false;
  thePlane = gp_Pln(thePoint, gp_Dir(aNormal));
  if (theToOrient && theReferenceDirection.Dot(thePlane.Axis().Direction()) < 0.0)
    thePlane.SetAxis(thePlane.Axis().Reversed());
  return true;
}

MeasureTool::Status MeasureTool::ComputeAngle(ShapeShapeAngle& theResult, const gp_Dir& theReferenceDirection,
                                              const TopoDS_Shape& theShape1, const gp_Pnt& thePoint1,
                                              const TopoDS_Shape& theShape2, const gp_Pnt& thePoint2)
{
  if (theShape1.IsNull() || theShape2.IsNull())
    return Status_NullShape;
  gp_Pln aPlane1, aPlane2;
  if (!tangentPlane(aPlane1, theShape1, thePoint1, true, theReferenceDirection, !HasGeometry(theShape1))
      || !tangentPlane(aPlane2, theShape2, thePoint2, true, theReferenceDirection, !HasGeometry(theShape2)))
    return Status_TangentPlaneFailed;
  const gp_Dir& aNormal1 = aPlane1.Axis().Direction();
  theResult.Angle = aNormal1.Angle(aPlane2.Axis().Direction());
  if (theResult.Angle < THE_ANGULAR_TOL)
    return Status_NullAngle;

  GeomInt_IntSS anInter(new Geom_Plane(aPlane1), new Geom_Plane(aPlane2), 1.0e-9, true, false, false);
  if (!anInter.IsDone() || anInter.NbLines() < 1)
    return Status_AngleFailed;
  const quorvane::handle<Geom_Line> aLine = quorvane::handle<Geom_Line>::DownCast(anInter.Line(1));
  if (aLine.IsNull())
    return Status_AngleFailed;
  const gp_Lin aLin = aLine->Lin();
  const gp_Dir& aDir = aLin.Direction();
  const gp_Dir anX(aDir.Crossed(aNormal1.Crossed(aDir)));
  theResult.Plane = gp_Ax2(thePoint1, aDir, anX);
  theResult.Point1 = thePoint1;
  theResult.Point2 = gp_Pnt(thePoint2.XYZ() - aDir.XYZ() * (thePoint2.XYZ() - thePoint1.XYZ()).Dot(aDir.XYZ()));
  if (std::abs(theResult.Angle - THE_PI) < 1.0e-7)
    theResult.Center = gp_Pnt((theResult.Point1.XYZ() + theResult.Point2.XYZ()) * 0.5);
  else
    pointLineDistance(thePoint1, aLin, theResult.Center);
  return Status_Done;
}

MeasureTool::Status MeasureTool::ComputeRadius(ShapeRadius& theResult, const TopoDS_Shape& theShape,
                                               const gp_Pnt& thePoint)
{
  if (theShape.IsNull())
    return Status_NullShape;
  if (theShape.ShapeType() != TopAbs_EDGE)
    return Status_NoGeometry;
  double aFirst = 0.0, aLast = 0.0;
  quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(theShape), aFirst, aLast);
  if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
    aCurve = aTrimmed->BasisCurve();
  theResult.Circle = quorvane::handle<Geom_Circle>::DownCast(aCurve);
  if (theResult.Circle.IsNull())
    return Status_NoGeometry;
  const gp_Ax2& aPosition = theResult.Circle->Position();
  theResult.Radius = theResult.Circle->Radius();
  theResult.Point = ElCLib::CircleValue(ElCLib::CircleParameter(aPosition, thePoint), aPosition, theResult.Radius);
  return Status_Done;
}

bool MeasureTool::IsPlanar(const TopoDS_Shape& theShape, gp_Vec& theNormal, const gp_Vec& theTolerance)
{
  gp_Vec aRunning;
  bool hasRunning = false;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    gp_Vec aNormal;
    if (!ShapeNormal(aNormal, aFaceIter.Current(), gp::Origin(), true, theTolerance))
      return false;
    if (hasRunning)
    {
      const double anAngle = aNormal.Angle(aRunning);
      if (anAngle > THE_ANGULAR_TOL && anAngle < THE_PI - THE_ANGULAR_TOL)
        return false;
    }
    aRunning = aNormal;
    hasRunning = true;
  }
  theNormal = aRunning;
  return true;
}

bool MeasureTool::IsPlanarFace(const TopoDS_Face& theFace)
{
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  if (!aSurface.IsNull() && aSurface->IsKind(QRV_TYPE(Geom_Plane)))
    return true;
  gp_Vec aNormal;
  return ShapeNormal(aNormal, theFace, gp::Origin(), true, THE_MESH_NORMAL_TOLERANCE);
}

double MeasureTool::UnitsFactor()
{
  return UnitsTools::UnitsScaleFactor(LengthUnit_MM, UnitsTools::StaticOptionUnits("xstep.quorvane.unit"));
}

double MeasureTool::GuiUnitsFactor()
{
  const LengthUnit aKernelUnit = UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
  LengthUnit aGuiUnit = UnitsTools::StaticOptionUnits("xstep.gui.unit");
  if (aGuiUnit == LengthUnit_UNDEFINED)
    aGuiUnit = aKernelUnit;
  return UnitsTools::UnitsScaleFactor(aKernelUnit, aGuiUnit);
}

TCollection_AsciiString MeasureTool::FormatValue(const double theValue, const double theFactor)
{
  // decimals that the factor itself needs (0.001 needs three) ...
  int aNbDecimals = 0;
  double aScaled = theFactor;
  if (theFactor > 1.0e-7)
  {
    for (; aScaled < 1.0; aScaled *= 10.0)
      ++aNbDecimals;
  }
  // ... and those that a magnitude below one needs to show its first digit
  aScaled *= std::abs(theValue);
  if (aScaled > 1.0e-7)
  {
    for (; aScaled < 1.0; aScaled *= 10.0)
      ++aNbDecimals;
  }
  // the largest double prints 309 integer digits
  char aText[400];
  Snprintf(aText, sizeof(aText), "%.*f", aNbDecimals, theValue * theFactor);
  return TCollection_AsciiString(aText);
}

bool MeasureTool::intersectLineTriangle(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                        const gp_Pnt& theLinePoint, const gp_Vec& theLineDirection, gp_Pnt& thePoint)
{
  double aParam = 0.0;
  return BVHComputations::LineTriangleIntersection(theP1, theP2, theP3, theLinePoint, theLineDirection, aParam,
                                                   thePoint);
}

bool MeasureTool::intersectLinePolygon(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                       const gp_Pnt& theP4, const gp_Pnt& theLinePoint,
                                       const gp_Vec& theLineDirection, gp_Pnt& thePoint)
{
  const gp_Pnt aPnts[4] = {theP1, theP2, theP3, theP4};
  double aParam = 0.0;
  return BVHComputations::LinePolygonIntersection(aPnts, 4, theLinePoint, theLineDirection, aParam, thePoint);
}

bool MeasureTool::fuzzyValueInterval(double& theValue, const double theLower, const double theUpper)
{
  return FuzzyValueInterval(theValue, theLower, theUpper);
}
