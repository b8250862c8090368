#include "DxfData_TranslatePolyline.h"

#include "DxfData_TranslateCell.h"
#include "DxfEnt_Polyline.h"

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_CartesianPoint.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{
  constexpr double THE_PI = 3.141592653589793;

  //! Every item of theItems moved by theTrsf, appended to theList.
  void appendTransformed(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                         const NCollection_Sequence<quorvane::handle<Geom_Geometry>>& theItems, const gp_Trsf* theTrsf)
  {
    for (const quorvane::handle<Geom_Geometry>& anItem : theItems)
      theList->Append(theTrsf == nullptr ? anItem : anItem->Transformed(*theTrsf));
  }

  constexpr double THE_SAME_POINT = 1e-6;

  //! Points numbered in the order they come, a point within 1e-6 of an
  //! earlier one taking the number of the first such point. A grid of cells
  //! of that size finds the candidates, so the cost stays linear.
  class PointNumbering
  {
  public:
    //! The number (from 1) of thePoint: its own, or that of the first
    //! earlier point it coincides with.
    int Add(const gp_Pnt& thePoint)
    {
      myPoints.push_back(thePoint);
      const int aNumber = int(myPoints.size());
      if (!std::isfinite(thePoint.X()) || !std::isfinite(thePoint.Y()) || !std::isfinite(thePoint.Z()))
        return aNumber;
      const std::array<int64_t, 3> aCell = cellOf(thePoint);
      int aFirst = aNumber;
      for (int64_t aDx = -1; aDx <= 1; ++aDx)
        for (int64_t aDy = -1; aDy <= 1; ++aDy)
          for (int64_t aDz = -1; aDz <= 1; ++aDz)
          {
            const auto aFound = myGrid.find(key({ aCell[0] + aDx, aCell[1] + aDy, aCell[2] + aDz }));
            if (aFound == myGrid.end())
              continue;
            for (const int aCandidate : aFound->second)
              if (aCandidate < aFirst && myPoints[size_t(aCandidate - 1)].Distance(thePoint) <= THE_SAME_POINT)
                aFirst = aCandidate;
          }
      if (aFirst == aNumber)
        myGrid[key(aCell)].push_back(aNumber);
      return aFirst;
    }
    const gp_Pnt& Point(const int theNumber) const { return myPoints[size_t(theNumber - 1)]; }

  private:
    static std::array<int64_t, 3> cellOf(const gp_Pnt& thePoint)
    {
      const auto aCoordinate = [](const double theValue) {
        const double aCell = std::floor(theValue / THE_SAME_POINT);
        return int64_t(std::max(-4.0e18, std::min(4.0e18, aCell)));
      };
      return { aCoordinate(thePoint.X()), aCoordinate(thePoint.Y()), aCoordinate(thePoint.Z()) };
    }
    static uint64_t key(const std::array<int64_t, 3>& theCell)
    {
      uint64_t aKey = 1469598103934665603ull;
      for (const int64_t aValue : theCell)
        aKey = (aKey ^ uint64_t(aValue)) * 1099511628211ull;
      return aKey;
    }

    std::vector<gp_Pnt> myPoints;
    std::unordered_map<uint64_t, std::vector<int>> myGrid;
  };

  //! The cells of a polygon or polyface mesh: four corner numbers each, the
  //! fourth 0 when the face gave only three valid ones.
  struct MeshCells
  {
    PointNumbering Numbering;
    std::vector<std::array<int, 4>> Cells;
  };

  //! Cells of an M x N polygon mesh, closed in M by bit 1 and in N by bit 32;
  //! none when the counts do not match the vertices.
  void polygonMeshCells(const DxfEnt_Polyline& thePolyline, const NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>>& theVertices,
                        const double theScale, MeshCells& theMesh)
  {
    const int64_t aM = thePolyline.MeshMVertexCount, aN = thePolyline.MeshNVertexCount;
    if (aM < 1 || aN < 1 || aM * aN != theVertices.Length())
      return;
    std::vector<int> aNumbers;
    for (const quorvane::handle<DxfEnt_Vertex>& aVertex : theVertices)
      aNumbers.push_back(theMesh.Numbering.Add(gp_Pnt(aVertex->LocationPoint * theScale)));
    const int aFlag = thePolyline.PolylineFlag;
    const int64_t aLastColumn = (aFlag & 32) != 0 ? aN : aN - 1;
    const int64_t aLastRow = (aFlag & 1) != 0 ? aM : aM - 1;
    const auto aNumber = [&](const int64_t thePosition) { return aNumbers[size_t(thePosition - 1)]; };
    for (int64_t aColumn = 1; aColumn <= aLastColumn; ++aColumn)
      for (int64_t aRow = 1; aRow <= aLastRow; ++aRow)
        theMesh.Cells.push_back({ aNumber((aRow - 1) * aN + aColumn), aNumber((aRow % aM) * aN + aColumn),
                                  aNumber((aRow % aM) * aN + (aColumn % aN) + 1), aNumber((aRow - 1) * aN + (aColumn % aN) + 1) });
  }

  //! Cells of a polyface mesh: vertex records number the points, face
  //! records (flags 128 of 192) give one cell each from their four indices.
  void polyfaceMeshCells(const NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>>& theVertices, const double theScale,
                         MeshCells& theMesh)
  {
    std::vector<int> aNumbers;
    std::vector<std::array<int, 4>> aFaces;
    for (const quorvane::handle<DxfEnt_Vertex>& aVertex : theVertices)
    {
      if ((aVertex->Flags & 192) == 128)
        aFaces.push_back({ aVertex->PolyfaceMeshIndex1, aVertex->PolyfaceMeshIndex2, aVertex->PolyfaceMeshIndex3,
                           aVertex->PolyfaceMeshIndex4 });
      else
        aNumbers.push_back(theMesh.Numbering.Add(gp_Pnt(aVertex->LocationPoint * theScale)));
    }
    const int64_t aCount = int64_t(aNumbers.size());
    for (const std::array<int, 4>& aFace : aFaces)
    {
      std::array<int, 4> aCell = { 0, 0, 0, 0 };
      int64_t aPrevious = 1;
      int aLength = 0;
      for (const int anIndex : aFace)
      {
        const int64_t aValue = anIndex == 0 ? aPrevious : std::abs(int64_t(anIndex));
        aPrevious = aValue;
        if (aValue > aCount)
          break;
        aCell[size_t(aLength++)] = aNumbers[size_t(aValue - 1)];
      }
      if (aLength >= 3)
        theMesh.Cells.push_back(aCell);
    }
  }

  //! The cells of a mesh polyline (bit 16 polygon mesh, else polyface).
  void meshCells(const DxfEnt_Polyline& thePolyline, const NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>>& theVertices,
                 const double theScale, MeshCells& theMesh)
  {
    if ((thePolyline.PolylineFlag & 16) != 0)
      polygonMeshCells(thePolyline, theVertices, theScale, theMesh);
    else
      polyfaceMeshCells(theVertices, theScale, theMesh);
  }

  //! The vertices of the mesh, one per point number: coincident points
  //! share the vertex of the first.
  std::vector<TopoDS_Vertex> meshVertices(const MeshCells& theMesh, const int theNbPoints)
  {
    std::vector<TopoDS_Vertex> aVertices(size_t(theNbPoints) + 1);
    const BRep_Builder aBuilder;
    for (const std::array<int, 4>& aCell : theMesh.Cells)
      for (const int aNumber : aCell)
        if (aNumber > 0 && aVertices[size_t(aNumber)].IsNull())
          aBuilder.MakeVertex(aVertices[size_t(aNumber)], theMesh.Numbering.Point(aNumber), 1e-7);
    return aVertices;
  }

  //! The corner vertices and numbers of a complete cell; false for a cell
  //! of three numbers, which gives nothing.
  bool cellCorners(const std::array<int, 4>& theCell, const std::vector<TopoDS_Vertex>& theVertices,
                   quorvane::handle<TopTools_HSequenceOfShape>& theCorners, quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers)
  {
    if (theCell[3] == 0)
      return false;
    theCorners = new TopTools_HSequenceOfShape();
    theNumbers = new TColStd_HSequenceOfInteger();
    for (const int aNumber : theCell)
    {
      theCorners->Append(theVertices[size_t(aNumber)]);
      theNumbers->Append(aNumber);
    }
    return true;
  }

  //! The vertex records of thePolyline, in order.
  NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>> vertexRecords(const DxfEnt_Polyline& thePolyline)
  {
    NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>> aVertices;
    for (int anIndex = 1; !thePolyline.Objects.IsNull() && anIndex <= thePolyline.Objects->Length(); ++anIndex)
      if (const quorvane::handle<DxfEnt_Vertex> aVertex = quorvane::handle<DxfEnt_Vertex>::DownCast(thePolyline.Objects->Value(anIndex)))
        aVertices.Append(aVertex);
    return aVertices;
  }
}

quorvane::handle<Geom_Curve> DxfData_TranslatePolyline::BulgeCurve(const gp_Pnt& theP1, const gp_Pnt& theP2, const double theBulge)
{
  if (!(std::abs(theBulge) > 1e-6))
    return GC_MakeSegment(theP1, theP2).Value();
  gp_XYZ anO = theP2.XYZ() - theP1.XYZ();
  if (theBulge < 0.0)
    anO.Reverse();
  const double anAngle = 4.0 * std::atan(std::abs(theBulge));
  const double aHalf = anAngle / 2.0;
  double aT = 1.0;
  if (std::abs(anAngle - THE_PI) >= 1e-6)
    aT = anAngle <= THE_PI ? 1.0 / std::abs(std::sin(aHalf)) - 1.0 / std::abs(std::tan(aHalf))
                           : 1.0 / std::abs(std::sin(aHalf)) + 1.0 / std::abs(std::tan(aHalf));
  const gp_XYZ aMiddle = (theP1.XYZ() + theP2.XYZ()) / 2.0 + gp_XYZ(anO.Y(), -anO.X(), 0.0) * (aT / 2.0);
  return GC_MakeArcOfCircle(theP1, gp_Pnt(aMiddle.X(), aMiddle.Y(), theP1.Z()), theP2).Value();
}

quorvane::handle<Geom_Curve> DxfData_TranslatePolyline::GetCurve(const quorvane::handle<DxfEnt_Vertex>& theVertex1,
                                                                 const quorvane::handle<DxfEnt_Vertex>& theVertex2,
                                                                 const double theScale)
{
  return BulgeCurve(gp_Pnt(theVertex1->LocationPoint * theScale), gp_Pnt(theVertex2->LocationPoint * theScale), theVertex1->Bulge);
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslatePolyline::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  const quorvane::handle<TColStd_HSequenceOfTransient> aResult = new TColStd_HSequenceOfTransient();
  const quorvane::handle<DxfEnt_Polyline> aPolyline = StartRecord<DxfEnt_Polyline>(theContext, theRecord);
  if (aPolyline.IsNull())
    return aResult;
  const double aScale = theContext->UnitScale;
  theThickness = aPolyline->Thickness * aScale;
  theExtrusion = ExtrusionOf(theContext, theRecord, aPolyline->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>> aVertices = vertexRecords(*aPolyline);
  const int aFlag = aPolyline->PolylineFlag;
  const bool isMesh = (aFlag & (16 | 64)) != 0;
  bool isRefused = false;
  if (aVertices.IsEmpty())
  {
    theContext->AddFail(theRecord, "Vertices in the Polyline are absent");
    isRefused = true;
  }
  else if (isMesh)
  {
    // The cells' boundaries, edges of one cell reusing those of the cells before.
    MeshCells aMesh;
    meshCells(*aPolyline, aVertices, aScale, aMesh);
    if (aMesh.Cells.empty())
    {
      theContext->AddFail(theRecord, "Invalid parameters of polyline for mesh");
      isRefused = true;
    }
    const std::vector<TopoDS_Vertex> aMeshVertices = meshVertices(aMesh, aVertices.Length());
    const quorvane::handle<DxfData_TranslateCell> aCellTool = new DxfData_TranslateCell();
    DxfData_PointsMap aMap;
    for (const std::array<int, 4>& aCell : aMesh.Cells)
    {
      quorvane::handle<TopTools_HSequenceOfShape> aCorners;
      quorvane::handle<TColStd_HSequenceOfInteger> aNumbers;
      int aSplit = 5;
      if (!cellCorners(aCell, aMeshVertices, aCorners, aNumbers))
        continue;
      const quorvane::handle<TColStd_HSequenceOfTransient> aBoundary = aCellTool->MakeGeometry(aMap, aCorners, aNumbers, aSplit);
      for (int anIndex = 1; !aBoundary.IsNull() && anIndex <= aBoundary->Length(); ++anIndex)
        aResult->Append(aBoundary->Value(anIndex));
    }
  }
  else
  {
    NCollection_Sequence<quorvane::handle<Geom_Geometry>> aChain;
    quorvane::handle<Geom_CartesianPoint> aLonePoint;
    for (int anIndex = 1; anIndex < aVertices.Length(); ++anIndex)
    {
      const gp_Pnt aP1(aVertices(anIndex)->LocationPoint * aScale), aP2(aVertices(anIndex + 1)->LocationPoint * aScale);
      if (aP1.Distance(aP2) <= 1e-7)
        aLonePoint = new Geom_CartesianPoint(aP1);
      else
        aChain.Append(GetCurve(aVertices(anIndex), aVertices(anIndex + 1), aScale));
    }
    if (aChain.IsEmpty() && !aLonePoint.IsNull())
      aChain.Append(aLonePoint);
    else if ((aFlag & 1) != 0 && aVertices.Length() > 1
             && gp_Pnt(aVertices.Last()->LocationPoint * aScale).Distance(gp_Pnt(aVertices.First()->LocationPoint * aScale)) > 1e-7)
      aChain.Append(GetCurve(aVertices.Last(), aVertices.First(), aScale));
    const bool isInWorld = (aFlag & 8) != 0
                           || (aPolyline->Elevation.Z() * aScale == 0.0 && (aPolyline->ExtrusionDir - gp_XYZ(0, 0, 1)).Modulus() <= 1e-12);
    const gp_Trsf anEcs = DxfData::ECSToWCS(theExtrusion);
    appendTransformed(aResult, aChain, isInWorld ? nullptr : &anEcs);
  }
  if (!aResult->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    if (!isRefused)
      theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aResult);
  return aResult;
}

TopoDS_Shape DxfData_TranslatePolyline::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                  const quorvane::handle<DxfSection_Object>& theRecord)
{
  const quorvane::handle<DxfEnt_Polyline> aPolyline = quorvane::handle<DxfEnt_Polyline>::DownCast(theRecord);
  if (aPolyline.IsNull() || (aPolyline->PolylineFlag & (16 | 64)) == 0)
  {
    const TopoDS_Shape aResult = DxfData_TranslateObject::MakeShape(theContext, theRecord);
    theContext->AddStatus(ShapeExtend_DONE2);
    return aResult;
  }
  // Meshes: a face per cell (a triangle where corners repeat) sharing its
  // edges with its neighbours, in a compound.
  theContext->StatusWord = 0;
  TopoDS_Shape aResult;
  if (theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const NCollection_Sequence<quorvane::handle<DxfEnt_Vertex>> aVertices = vertexRecords(*aPolyline);
  MeshCells aMesh;
  if (!aVertices.IsEmpty())
    meshCells(*aPolyline, aVertices, theContext->UnitScale, aMesh);
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  bool isKept = false;
  const std::vector<TopoDS_Vertex> aMeshVertices = meshVertices(aMesh, aVertices.Length());
  const quorvane::handle<DxfData_TranslateCell> aCellTool = new DxfData_TranslateCell();
  DxfData_PointsMap aMap;
  for (const std::array<int, 4>& aCell : aMesh.Cells)
  {
    quorvane::handle<TopTools_HSequenceOfShape> aCorners;
    quorvane::handle<TColStd_HSequenceOfInteger> aNumbers;
    if (!cellCorners(aCell, aMeshVertices, aCorners, aNumbers))
      continue;
    const TopoDS_Shape aShape = aCellTool->MakeShape(aMap, aCorners, aNumbers);
    if (aShape.IsNull() || aShape.ShapeType() == TopAbs_VERTEX)
      continue;
    aBuilder.Add(aCompound, aShape);
    isKept = true;
  }
  if (aVertices.IsEmpty())
    theContext->AddFail(theRecord, "Vertices in the Polyline are absent");
  else if (aMesh.Cells.empty())
    theContext->AddFail(theRecord, "Invalid parameters of polyline for mesh");
  else if (!isKept)
    theContext->AddFail(theRecord, "Geometry are not translated");
  if (isKept)
  {
    aResult = aCompound;
    theContext->AddStatus(ShapeExtend_DONE2);
  }
  else
    theContext->AddStatus(aVertices.IsEmpty() ? ShapeExtend_FAIL1 : ShapeExtend_FAIL2);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateLWPolyline::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  const quorvane::handle<DxfEnt_LWPolyline> aPolyline = StartRecord<DxfEnt_LWPolyline>(theContext, theRecord);
  if (aPolyline.IsNull())
    return nullptr;
  if (aPolyline->Vertices.IsNull())
  {
    theContext->AddFail(theRecord, "Vertices are missing");
    theContext->AddStatus(ShapeExtend_FAIL1);
    return nullptr;
  }
  const double aScale = theContext->UnitScale;
  theThickness = aPolyline->Thickness * aScale;
  theExtrusion = ExtrusionOf(theContext, theRecord, aPolyline->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const quorvane::handle<TColStd_HSequenceOfTransient> aResult = new TColStd_HSequenceOfTransient();
  const DxfEnt_HSequenceOfLWPolylineVertex& aVertices = *aPolyline->Vertices;
  const int aNb = aVertices.Length();
  const int aNbPairs = (aPolyline->PolylineFlag & 1) != 0 ? aNb : aNb - 1;
  NCollection_Sequence<quorvane::handle<Geom_Geometry>> aCurves;
  for (int anIndex = 1; anIndex <= aNbPairs && aNb > 1; ++anIndex)
  {
    const quorvane::handle<DxfEnt_LWPolylineVertex>& aFirst = aVertices(anIndex);
    const quorvane::handle<DxfEnt_LWPolylineVertex>& aSecond = aVertices(anIndex % aNb + 1);
    const gp_Pnt aP1(aFirst->VertexCoordinates.X() * aScale, aFirst->VertexCoordinates.Y() * aScale, 0.0);
    const gp_Pnt aP2(aSecond->VertexCoordinates.X() * aScale, aSecond->VertexCoordinates.Y() * aScale, 0.0);
    if (aP1.SquareDistance(aP2) < 1e-7 * 1e-7)
      continue;
    aCurves.Append(DxfData_TranslatePolyline::BulgeCurve(aP1, aP2, aFirst->Bulge));
  }
  const double anElevation = aPolyline->Elevation * aScale;
  const gp_Trsf aPlacement = DxfData::ECSToWCS(theExtrusion, gp_Pnt(0.0, 0.0, anElevation), 0.0);
  const bool isInWorld = anElevation == 0.0 && theExtrusion.Angle(gp_Dir(0.0, 0.0, 1.0)) <= 1e-12;
  appendTransformed(aResult, aCurves, isInWorld ? nullptr : &aPlacement);
  theContext->StatusWord = 0;
  if (!aResult->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  theContext->GeometryMap.Add(theRecord, aResult);
  return aResult;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateMLine::TranlateVertexOfMLine(
  const quorvane::handle<DxfEnt_MLineVertex>& theVertex1, const quorvane::handle<DxfEnt_MLineVertex>& theVertex2, const double theScale)
{
  const quorvane::handle<TColStd_HSequenceOfTransient> aSegments = new TColStd_HSequenceOfTransient();
  if (theVertex1.IsNull() || theVertex2.IsNull())
    throw Standard_ConstructionError("Multiline vertex is missing");
  if (theVertex1->Params.IsNull())
    return aSegments;
  const gp_XYZ aV1 = theVertex1->Vertices, aV2 = theVertex2->Vertices;
  const gp_XYZ aM1 = gp_Dir(theVertex1->MiterDir).XYZ(), aM2 = gp_Dir(theVertex2->MiterDir).XYZ();
  const gp_XYZ aD1 = gp_Dir(theVertex1->SegmentDir).XYZ();
  const auto aParamsOf = [](const quorvane::handle<DxfEnt_MLineVertex>& theVertex, const int theElement) {
    if (theVertex->Params.IsNull() || theElement > theVertex->Params->Length())
      throw Standard_ConstructionError("Multiline vertex lacks the parameters of an element");
    const quorvane::handle<DxfEnt_MLineVertexParams>& anElement = theVertex->Params->Value(theElement);
    if (anElement.IsNull() || anElement->Params.IsNull() || anElement->Params->IsEmpty())
      throw Standard_ConstructionError("Multiline element has no offset");
    return anElement->Params;
  };
  for (int anElement = 1; anElement <= theVertex1->Params->Length(); ++anElement)
  {
    const quorvane::handle<TColStd_HSequenceOfReal> aP = aParamsOf(theVertex1, anElement);
    const quorvane::handle<TColStd_HSequenceOfReal> aQ = aParamsOf(theVertex2, anElement);
    const gp_Pnt aA((aV1 + aP->Value(1) * aM1) * theScale), aB((aV2 + aQ->Value(1) * aM2) * theScale);
    const int aK = aP->Length();
    if (aK == 1)
      aSegments->Append(GC_MakeSegment(aA, aB).Value());
    for (int aJ = 2; aJ <= aK; aJ += 2)
    {
      const gp_Pnt aStart(aA.XYZ() + aP->Value(aJ) * aD1 * theScale);
      const gp_Pnt anEnd = aJ < aK ? gp_Pnt(aA.XYZ() + aP->Value(aJ + 1) * aD1 * theScale) : aB;
      aSegments->Append(GC_MakeSegment(aStart, anEnd).Value());
    }
  }
  return aSegments;
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateMLine::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>& theRecord,
  double& theThickness, gp_Dir& theExtrusion)
{
  const quorvane::handle<DxfEnt_MLine> aLine = StartRecord<DxfEnt_MLine>(theContext, theRecord);
  if (aLine.IsNull())
    return nullptr;
  theThickness = 0.0;
  theExtrusion = ExtrusionOf(theContext, theRecord, aLine->ExtrusionDir);
  if (const quorvane::handle<Standard_Transient>* aKnown = theContext->GeometryMap.Seek(theRecord))
    return quorvane::handle<TColStd_HSequenceOfTransient>::DownCast(*aKnown);
  const quorvane::handle<TColStd_HSequenceOfTransient> aResult = new TColStd_HSequenceOfTransient();
  const int aNb = aLine->Vertices.IsNull() ? 0 : aLine->Vertices->Length();
  const double aScale = theContext->UnitScale;
  const auto anAppend = [&](const int theFrom, const int theTo) {
    aResult->Append(TranlateVertexOfMLine(aLine->Vertices->Value(theFrom), aLine->Vertices->Value(theTo), aScale));
  };
  for (int anIndex = 1; anIndex < aNb; ++anIndex)
    anAppend(anIndex, anIndex + 1);
  if ((aLine->Flags & 2) != 0 && aNb >= 1)
    anAppend(aNb, 1);
  theContext->GeometryMap.Add(theRecord, aResult);
  if (!aResult->IsEmpty())
    theContext->AddStatus(ShapeExtend_DONE1);
  else
  {
    theContext->AddFail(theRecord, "Geometry are not translated");
    theContext->AddStatus(ShapeExtend_FAIL1);
  }
  return aResult;
}
