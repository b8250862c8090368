#include "DxfData_TranslateCell.h"

#include "DxfData.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Curve.hxx>
#include <NCollection_Map.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix.hxx>
#include <ShapeFix_Wire.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <gce_MakePln.hxx>
#include <gp_Lin.hxx>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
  constexpr double THE_PI = 3.141592653589793;
  constexpr double THE_SAME_POINT = 1e-6;
  constexpr double THE_TOLERANCE = 1e-7;

  quorvane::handle<Geom_Curve> segment(const gp_Pnt& theFrom, const gp_Pnt& theTo)
  {
    return GC_MakeSegment(theFrom, theTo).Value();
  }

  //! Whether the segments theA-theB and theC-theD of one plane cross; the
  //! crossing point in theX.
  bool intersectSegments(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, const gp_Pnt& theD, gp_Pnt& theX)
  {
    gp_Dir aNormal(0.0, 0.0, 1.0);
    const gce_MakePln aPlane(theA, theB, theC);
    if (aPlane.IsDone())
    {
      if (aPlane.Value().Distance(theD) > THE_SAME_POINT)
        return false;
      aNormal = aPlane.Value().Axis().Direction();
    }
    else
    {
      const gce_MakePln anOther(theA, theB, theD);
      if (anOther.IsDone())
        aNormal = anOther.Value().Axis().Direction();
    }
    gp_Pnt aA = theA, aB = theB, aC = theC, aD = theD;
    DxfData::WCSToECS(aNormal, aA);
    DxfData::WCSToECS(aNormal, aB);
    DxfData::WCSToECS(aNormal, aC);
    DxfData::WCSToECS(aNormal, aD);
    const gp_Vec2d aU(aB.X() - aA.X(), aB.Y() - aA.Y()), aV(aD.X() - aC.X(), aD.Y() - aC.Y());
    if (aU.Magnitude() <= 1e-12 || aV.Magnitude() <= 1e-12)
      return false;
    const double anAngle = std::abs(aU.Angle(aV));
    if (anAngle <= 1e-6 || THE_PI - anAngle <= 1e-6)
      return false;
    // The crossing of the two lines: A + t U = C + s V.
    const gp_Vec2d aW(aC.X() - aA.X(), aC.Y() - aA.Y());
    const double aT = aW.Crossed(aV) / aU.Crossed(aV);
    const gp_XY aCross(aA.X() + aT * aU.X(), aA.Y() + aT * aU.Y());
    const auto isOnSegment = [&](const gp_Pnt& theStart, const gp_Vec2d& theSide) {
      const gp_Vec2d aToCross(aCross.X() - theStart.X(), aCross.Y() - theStart.Y());
      if (aToCross.Magnitude() <= THE_SAME_POINT)
        return true;
      return THE_PI - theSide.Angle(aToCross) > 1e-12 && aToCross.Magnitude() - THE_SAME_POINT <= theSide.Magnitude();
    };
    if (!isOnSegment(aA, aU) || !isOnSegment(aC, aV))
      return false;
    theX = gp_Pnt(aCross.X(), aCross.Y(), aA.Z());
    DxfData::ECSToWCS(aNormal, theX);
    return true;
  }

  //! The closed outline of the triangle theA, theB, theC; one segment when
  //! they are in line, none when they coincide.
  std::vector<quorvane::handle<Geom_Curve>> makeTriangle(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
  {
    std::vector<gp_Pnt> aPoints = { theA };
    if (theB.Distance(theA) > THE_SAME_POINT)
      aPoints.push_back(theB);
    if (theC.Distance(aPoints.back()) > THE_SAME_POINT && (aPoints.size() != 2 || theC.Distance(theA) > THE_SAME_POINT))
      aPoints.push_back(theC);
    if (aPoints.size() == 2)
      return { segment(aPoints[0], aPoints[1]) };
    if (aPoints.size() < 3)
      return {};
    const double anAngle = gp_Dir(gp_Vec(theA, theB)).Angle(gp_Dir(gp_Vec(theB, theC)));
    if (anAngle <= 1e-6 || THE_PI - anAngle <= 1e-6)
    {
      if (THE_PI - anAngle <= 1e-12)
        return { theC.Distance(theB) < theB.Distance(theA) ? segment(theA, theB) : segment(theB, theC) };
      return { segment(theA, theC) };
    }
    return { segment(theA, theB), segment(theB, theC), segment(theC, theA) };
  }

  quorvane::handle<TColStd_HSequenceOfInteger> edgeKey(const int theFirst, const int theSecond)
  {
    quorvane::handle<TColStd_HSequenceOfInteger> aKey = new TColStd_HSequenceOfInteger();
    aKey->Append(theFirst);
    aKey->Append(theSecond);
    return aKey;
  }

  //! The points of theCorners (points, or vertices); null for anything else.
  quorvane::handle<TColgp_HSequenceOfPnt> cornerPoints(const quorvane::handle<Standard_Transient>& theCorners)
  {
    if (const quorvane::handle<TColgp_HSequenceOfPnt> aPoints = quorvane::handle<TColgp_HSequenceOfPnt>::DownCast(theCorners))
      return aPoints;
    const quorvane::handle<TopTools_HSequenceOfShape> aVertices = quorvane::handle<TopTools_HSequenceOfShape>::DownCast(theCorners);
    if (aVertices.IsNull() || aVertices->IsEmpty())
      return nullptr;
    quorvane::handle<TColgp_HSequenceOfPnt> aPoints = new TColgp_HSequenceOfPnt();
    for (const TopoDS_Shape& aVertex : *aVertices)
      aPoints->Append(BRep_Tool::Pnt(TopoDS::Vertex(aVertex)));
    return aPoints;
  }

  //! The bilinear patch of four corners: corner 1 at (0, 0), 2 at (0, 1),
  //! 3 at (1, 1), 4 at (1, 0).
  quorvane::handle<Geom_BezierSurface> bilinearPatch(const TColgp_HSequenceOfPnt& theCorners)
  {
    TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
    aPoles(1, 1) = theCorners(1);
    aPoles(1, 2) = theCorners(2);
    aPoles(2, 2) = theCorners(3);
    aPoles(2, 1) = theCorners(4);
    return new Geom_BezierSurface(aPoles);
  }

  //! theEdge of a face on the bilinear patch laid along the patch: a
  //! straight 3D curve between its vertices and the segment between the
  //! parameters of the corners nearest to them. Those parameters, in the
  //! edge's own direction, are returned.
  std::pair<gp_Pnt2d, gp_Pnt2d> fitToPatch(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const TColgp_HSequenceOfPnt& theCorners)
  {
    static const gp_Pnt2d THE_PARAMETERS[4] = { gp_Pnt2d(0, 0), gp_Pnt2d(0, 1), gp_Pnt2d(1, 1), gp_Pnt2d(1, 0) };
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(theEdge, aV1, aV2);
    const gp_Pnt aQ1 = BRep_Tool::Pnt(aV1), aQ2 = BRep_Tool::Pnt(aV2);
    const auto nearest = [&](const gp_Pnt& theQ) {
      int aBest = 0;
      double aDistance = 2e100;
      for (int anIndex = 1; anIndex <= theCorners.Length(); ++anIndex)
        if (theCorners(anIndex).Distance(theQ) < aDistance)
        {
          aDistance = theCorners(anIndex).Distance(theQ);
          aBest = anIndex;
        }
      return aBest >= 1 && aBest <= 4 ? THE_PARAMETERS[aBest - 1] : gp_Pnt2d(0, 0);
    };
    TColgp_Array1OfPnt aPoles(1, 2);
    aPoles(1) = aQ1;
    aPoles(2) = aQ2;
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(2);
    const BRep_Builder aBuilder;
    aBuilder.UpdateEdge(theEdge, new Geom_BSplineCurve(aPoles, aKnots, aMults, 1), THE_TOLERANCE);
    aBuilder.UpdateEdge(theEdge, GCE2d_MakeSegment(nearest(aQ1), nearest(aQ2)).Value(), theFace, THE_TOLERANCE);
    aBuilder.Range(theEdge, 0.0, 1.0, Standard_False);
    aBuilder.SameParameter(theEdge, Standard_False);
    ShapeFix::SameParameter(theEdge, Standard_False, 0.0);
    return { nearest(aQ1), nearest(aQ2) };
  }

  //! The shape of one closed wire of a cell: the wire itself below three
  //! edges, a planar face, or a face on the bilinear patch of the corners.
  TopoDS_Shape wireShape(const TopoDS_Wire& theWire, const TColgp_HSequenceOfPnt& theCorners)
  {
    if (quorvane::handle<ShapeExtend_WireData>(new ShapeExtend_WireData(theWire))->NbEdges() < 3)
      return theWire;
    BRepBuilderAPI_MakeFace aPlanar(theWire, Standard_True);
    if (aPlanar.IsDone())
      return aPlanar.Face();
    if (theCorners.Length() < 4)
      return theWire;
    // The wire runs counter-clockwise in the patch's parameters, so the
    // face is what it bounds.
    TopoDS_Face aFace;
    const BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, bilinearPatch(theCorners), THE_TOLERANCE);
    double aTwiceArea = 0.0;
    for (TopoDS_Iterator anEdge(theWire); anEdge.More(); anEdge.Next())
    {
      std::pair<gp_Pnt2d, gp_Pnt2d> anEnds = fitToPatch(TopoDS::Edge(anEdge.Value()), aFace, theCorners);
      if (anEdge.Value().Orientation() == TopAbs_REVERSED)
        std::swap(anEnds.first, anEnds.second);
      aTwiceArea += anEnds.first.X() * anEnds.second.Y() - anEnds.second.X() * anEnds.first.Y();
    }
    aBuilder.Add(aFace, aTwiceArea < 0.0 ? theWire.Reversed() : TopoDS_Shape(theWire));
    return aFace;
  }
}

int DxfData_PointsMapHasher::HashCode(const quorvane::handle<TColStd_HSequenceOfInteger>& theKey, const int theUpperBound)
{
  uint32_t aCode = 0;
  if (!theKey.IsNull() && theKey->Length() == 2)
  {
    const int64_t aA = theKey->Value(1), aB = theKey->Value(2);
    aCode = (uint32_t(aA + aB) << 16) ^ uint32_t(std::llabs(aA - aB));
  }
  else
  {
    const uint64_t anAddress = uint64_t(reinterpret_cast<uintptr_t>(theKey.get()));
    aCode = uint32_t(anAddress >> 32) ^ uint32_t(anAddress);
  }
  return int((aCode & 0x7FFFFFFFu) % uint32_t(theUpperBound)) + 1;
}

bool DxfData_PointsMapHasher::IsEqual(const quorvane::handle<TColStd_HSequenceOfInteger>& theFirst,
                                      const quorvane::handle<TColStd_HSequenceOfInteger>& theSecond)
{
  NCollection_Map<int> aNumbers;
  for (int anIndex = 1; !theFirst.IsNull() && anIndex <= theFirst->Length(); ++anIndex)
    aNumbers.Add(theFirst->Value(anIndex));
  for (int anIndex = 1; !theSecond.IsNull() && anIndex <= theSecond->Length(); ++anIndex)
    aNumbers.Remove(theSecond->Value(anIndex));
  return aNumbers.IsEmpty();
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCell::MakeGeometry(
  DxfData_PointsMap& theMap, const quorvane::handle<Standard_Transient>& theCorners,
  const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers, int& theSplit)
{
  const quorvane::handle<TColgp_HSequenceOfPnt> aPoints = cornerPoints(theCorners);
  if (aPoints.IsNull() || aPoints->Length() != 4)
    return nullptr;
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = AnalysisFace3d(theMap, aPoints, theNumbers, theSplit);
  if (aList->IsEmpty())
    aList->Append(new Geom_CartesianPoint(aPoints->First()));
  return aList;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateCell::AnalysisFace3d(
  DxfData_PointsMap& theMap, const quorvane::handle<TColgp_HSequenceOfPnt>& thePoints,
  const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers, int& theSplit)
{
  theSplit = 5;
  const quorvane::handle<TColStd_HSequenceOfTransient> aBoundary = new TColStd_HSequenceOfTransient();
  const auto aP = [&](const int theCorner) -> const gp_Pnt& { return thePoints->Value(theCorner); };
  // Distinct corners.
  std::vector<int> aD = { 1 };
  for (int anIndex = 2; anIndex <= thePoints->Length(); ++anIndex)
  {
    bool isDistinct = true;
    for (const int aKept : aD)
      isDistinct = isDistinct && aP(anIndex).Distance(aP(aKept)) > THE_SAME_POINT;
    if (isDistinct)
      aD.push_back(anIndex);
  }
  // Corners in line: only the two ends stay.
  if (aD.size() > 2)
  {
    const gp_Lin aLine(aP(aD[0]), gp_Dir(gp_Vec(aP(aD[0]), aP(aD[1]))));
    gp_Pnt aStart = aP(aD[0]), anEnd = aP(aD.back());
    size_t aS = 1, anE = aD.size();
    bool isInLine = true;
    for (size_t aK = 3; aK <= aD.size() && isInLine; ++aK)
    {
      const gp_Pnt& aQ = aP(aD[aK - 1]);
      isInLine = aLine.Distance(aQ) <= THE_SAME_POINT;
      if (!isInLine || aQ.Distance(aStart) <= THE_SAME_POINT)
        continue;
      const double anAngle = anEnd.Distance(aStart) <= 1e-12 ? 0.0 : gp_Dir(gp_Vec(aStart, anEnd)).Angle(gp_Dir(gp_Vec(aStart, aQ)));
      if (THE_PI - anAngle <= 1.0)
      {
        aStart = aQ;
        aS = aK;
      }
      else if (aQ.Distance(aStart) > anEnd.Distance(aStart))
      {
        anEnd = aQ;
        anE = aK;
      }
    }
    if (isInLine)
    {
      std::vector<int> aKept;
      for (size_t aJ = 1; aJ <= aD.size(); ++aJ)
        if (!(aS < aJ && aJ < anE))
          aKept.push_back(aD[aJ - 1]);
      aD = aKept;
    }
  }
  // A self-crossing quadrilateral: the two triangles meeting at the crossing.
  if (aD.size() == 4)
  {
    gp_Pnt aX;
    if (intersectSegments(aP(aD[0]), aP(aD[1]), aP(aD[2]), aP(aD[3]), aX))
      std::swap(aD[1], aD[3]);
    if (intersectSegments(aP(aD[0]), aP(aD[3]), aP(aD[1]), aP(aD[2]), aX))
    {
      const std::vector<quorvane::handle<Geom_Curve>> aFirst = makeTriangle(aP(aD[0]), aP(aD[1]), aX);
      const std::vector<quorvane::handle<Geom_Curve>> aSecond = makeTriangle(aP(aD[2]), aP(aD[3]), aX);
      theSplit = int(aFirst.size()) + 1;
      for (const quorvane::handle<Geom_Curve>& aCurve : aFirst)
        aBoundary->Append(aCurve);
      for (const quorvane::handle<Geom_Curve>& aCurve : aSecond)
        aBoundary->Append(aCurve);
    }
  }
  // The cell's edges, each taking the curve of an edge made for its key.
  const size_t aM = aD.size();
  const size_t aNbEdges = !aBoundary->IsEmpty() || aM < 2 ? 0 : (aM == 2 ? 1 : aM);
  for (size_t aK = 0; aK < aNbEdges; ++aK)
  {
    const int aA = aD[aK], aB = aD[(aK + 1) % aM];
    const quorvane::handle<TColStd_HSequenceOfInteger> aKey = edgeKey(theNumbers->Value(aA), theNumbers->Value(aB));
    quorvane::handle<Geom_Curve> aCurve;
    if (const TopoDS_Shape* aBound = theMap.IsEmpty() ? nullptr : theMap.Seek(aKey))
      if (!aBound->IsNull() && aBound->ShapeType() == TopAbs_EDGE)
      {
        double aFirst = 0.0, aLast = 0.0;
        aCurve = BRep_Tool::Curve(TopoDS::Edge(*aBound), aFirst, aLast);
      }
    if (aCurve.IsNull())
      aCurve = segment(aP(aA), aP(aB));
    aBoundary->Append(aCurve);
    CurveKeys.Add(aCurve, aKey);
  }
  // A segment given twice is kept once.
  if (aBoundary->Length() == 2)
  {
    const quorvane::handle<Geom_Curve> aC1 = quorvane::handle<Geom_Curve>::DownCast(aBoundary->Value(1));
    const quorvane::handle<Geom_Curve> aC2 = quorvane::handle<Geom_Curve>::DownCast(aBoundary->Value(2));
    if (!aC1.IsNull() && !aC2.IsNull())
    {
      const gp_Pnt aS1 = aC1->Value(aC1->FirstParameter()), anE1 = aC1->Value(aC1->LastParameter());
      const gp_Pnt aS2 = aC2->Value(aC2->FirstParameter()), anE2 = aC2->Value(aC2->LastParameter());
      if ((aS1.Distance(aS2) <= THE_SAME_POINT && anE1.Distance(anE2) <= THE_SAME_POINT)
          || (aS1.Distance(anE2) <= THE_SAME_POINT && anE1.Distance(aS2) <= THE_SAME_POINT))
        aBoundary->Remove(2);
    }
  }
  return aBoundary;
}

TopoDS_Shape DxfData_TranslateCell::MakeShape(DxfData_PointsMap& theMap, const quorvane::handle<Standard_Transient>& theVertices,
                                              const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers)
{
  const quorvane::handle<TopTools_HSequenceOfShape> aVertices = quorvane::handle<TopTools_HSequenceOfShape>::DownCast(theVertices);
  if (aVertices.IsNull() || aVertices->Length() != 4)
    return TopoDS_Shape();
  int aSplit = 5;
  const quorvane::handle<TColStd_HSequenceOfTransient> aCurves = MakeGeometry(theMap, cornerPoints(aVertices), theNumbers, aSplit);
  if (aCurves.IsNull() || aCurves->IsEmpty())
    return TopoDS_Shape();
  if (aCurves->Length() < aSplit)
    return CreateOneShape(theMap, theVertices, theNumbers, aCurves);
  const quorvane::handle<TColStd_HSequenceOfTransient> aFirst = new TColStd_HSequenceOfTransient();
  const quorvane::handle<TColStd_HSequenceOfTransient> aSecond = new TColStd_HSequenceOfTransient();
  for (int anIndex = 1; anIndex <= aCurves->Length(); ++anIndex)
    (anIndex < aSplit ? aFirst : aSecond)->Append(aCurves->Value(anIndex));
  if (aFirst->IsEmpty() || aSecond->IsEmpty())
    return TopoDS_Shape();
  const TopoDS_Shape aA = CreateOneShape(theMap, theVertices, theNumbers, aFirst);
  const TopoDS_Shape aB = CreateOneShape(theMap, theVertices, theNumbers, aSecond);
  if (!aA.IsNull() && !aB.IsNull() && aA.ShapeType() == TopAbs_EDGE && aB.ShapeType() == TopAbs_EDGE)
  {
    TopoDS_Vertex aA1, aA2, aB1, aB2;
    TopExp::Vertices(TopoDS::Edge(aA), aA1, aA2);
    TopExp::Vertices(TopoDS::Edge(aB), aB1, aB2);
    const bool isReversed = BRep_Tool::Pnt(aA1).Distance(BRep_Tool::Pnt(aB1)) < THE_SAME_POINT
                         || BRep_Tool::Pnt(aA2).Distance(BRep_Tool::Pnt(aB2)) < THE_SAME_POINT;
    BRepBuilderAPI_MakeWire aWire(TopoDS::Edge(aA), TopoDS::Edge(isReversed ? aB.Reversed() : aB));
    if (aWire.IsDone())
      return aWire.Wire();
  }
  TopoDS_Compound aCompound;
  const BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  if (!aA.IsNull())
    aBuilder.Add(aCompound, aA);
  if (!aB.IsNull())
    aBuilder.Add(aCompound, aB);
  return aCompound;
}

TopoDS_Shape DxfData_TranslateCell::CreateOneShape(DxfData_PointsMap& theMap, const quorvane::handle<Standard_Transient>& theVertices,
                                                   const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers,
                                                   const quorvane::handle<TColStd_HSequenceOfTransient>& theCurves)
{
  const BRep_Builder aBuilder;
  if (theCurves->Length() == 1)
  {
    if (const quorvane::handle<Geom_CartesianPoint> aPoint = quorvane::handle<Geom_CartesianPoint>::DownCast(theCurves->First()))
    {
      TopoDS_Vertex aVertex;
      aBuilder.MakeVertex(aVertex, aPoint->Pnt(), THE_TOLERANCE);
      return aVertex;
    }
    if (const quorvane::handle<Geom_Curve> aCurve = quorvane::handle<Geom_Curve>::DownCast(theCurves->First()))
      return BRepBuilderAPI_MakeEdge(aCurve, aCurve->FirstParameter(), aCurve->LastParameter()).Shape();
  }
  const quorvane::handle<TopTools_HSequenceOfShape> aVertices = quorvane::handle<TopTools_HSequenceOfShape>::DownCast(theVertices);
  if (aVertices.IsNull() || aVertices->IsEmpty())
    return TopoDS_Shape();
  const quorvane::handle<TColgp_HSequenceOfPnt> aCorners = cornerPoints(aVertices);
  const quorvane::handle<ShapeExtend_WireData> aMain = new ShapeExtend_WireData(), aLoose = new ShapeExtend_WireData();
  const auto aVertexOf = [&](const int theNumber) {
    for (int anIndex = 1; anIndex <= theNumbers->Length() && anIndex <= aVertices->Length(); ++anIndex)
      if (theNumbers->Value(anIndex) == theNumber)
        return aVertices->Value(anIndex);
    return TopoDS_Shape();
  };
  for (const quorvane::handle<Standard_Transient>& anItem : *theCurves)
  {
    const quorvane::handle<Geom_Curve> aCurve = quorvane::handle<Geom_Curve>::DownCast(anItem);
    if (aCurve.IsNull())
      continue;
    const quorvane::handle<Standard_Transient>* aKeyItem = CurveKeys.Seek(aCurve);
    if (aKeyItem == nullptr)
    {
      aLoose->Add(BRepBuilderAPI_MakeEdge(aCurve, aCurve->FirstParameter(), aCurve->LastParameter()).Edge());
      continue;
    }
    const quorvane::handle<TColStd_HSequenceOfInteger> aKey = quorvane::handle<TColStd_HSequenceOfInteger>::DownCast(*aKeyItem);
    if (const TopoDS_Shape* aBound = theMap.IsEmpty() ? nullptr : theMap.Seek(aKey))
    {
      aMain->Add(TopoDS::Edge(aBound->Reversed()));
      continue;
    }
    const TopoDS_Shape aV1 = aVertexOf(aKey->Value(1)), aV2 = aVertexOf(aKey->Value(2));
    if (aV1.IsNull() || aV2.IsNull() || aV1.ShapeType() != TopAbs_VERTEX || aV2.ShapeType() != TopAbs_VERTEX)
      continue;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge);
    aBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
    aBuilder.UpdateEdge(anEdge, aCurve, THE_TOLERANCE);
    aBuilder.Range(anEdge, aCurve->FirstParameter(), aCurve->LastParameter());
    theMap.Bind(aKey, anEdge);
    aMain->Add(anEdge);
  }
  for (int anIndex = 1; anIndex <= aLoose->NbEdges(); ++anIndex)
    aMain->Add(aLoose->Edge(anIndex));
  if (aMain->NbEdges() == 0)
    return TopoDS_Shape();
  if (aMain->NbEdges() == 1)
    return aMain->Edge(1);
  ShapeFix_Wire aFix;
  aFix.Load(aMain);
  aFix.FixReorder();
  // Edges of their own (the two triangles of a self-crossing cell) meet
  // only within the tolerance: their ends are merged.
  aFix.Analyzer()->CheckConnected(0.0);
  if (aFix.Analyzer()->ConnectedStatusWord() != 0)
    aFix.FixConnected(THE_TOLERANCE);
  const quorvane::handle<TopTools_HSequenceOfShape> aWires = new TopTools_HSequenceOfShape();
  aWires->Append(aFix.WireData()->Wire());
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  std::vector<TopoDS_Shape> aShapes;
  for (const TopoDS_Shape& aWire : *aWires)
    aShapes.push_back(wireShape(TopoDS::Wire(aWire), *aCorners));
  if (aShapes.empty())
    return TopoDS_Shape();
  if (aShapes.size() == 1)
    return aShapes.front();
  for (const TopoDS_Shape& aShape : aShapes)
    aBuilder.Add(aCompound, aShape);
  return aCompound;
}
