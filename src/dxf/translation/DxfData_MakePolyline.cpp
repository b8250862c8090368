#include "DxfData_MakePolyline.h"

#include "DxfData.h"
#include "DxfData_MakeShape.h"
#include "DxfData_TransferContext.h"
#include "DxfEnt_Line.h"
#include "DxfEnt_Polyline.h"
#include "DxfSection_Block.h"

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeExtend.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gce_MakePln.hxx>

#include <cmath>
#include <vector>

namespace
{
  const double THE_PI = 3.141592653589793;

  quorvane::handle<DxfEnt_Vertex> newVertex(const gp_XYZ& thePoint, const int theFlags,
                                            const quorvane::handle<TCollection_HAsciiString>& theMarker)
  {
    const quorvane::handle<DxfEnt_Vertex> aVertex = new DxfEnt_Vertex();
    aVertex->LocationPoint = thePoint;
    aVertex->Flags = theFlags;
    aVertex->VertexMarker = theMarker;
    return aVertex;
  }

  //! theP in the entity system of theN (world coordinates for the Z axis).
  gp_XYZ toEntity(const gp_Dir& theN, const gp_Pnt& theP)
  {
    gp_Pnt aPoint = theP;
    DxfData::WCSToECS(theN, aPoint);
    return aPoint.XYZ();
  }

  //! One polyface mesh from the triangles [theFirst, theLast) of the lists.
  quorvane::handle<DxfEnt_Polyline> meshChunk(const std::vector<gp_XYZ>& theNodes, const std::vector<int>& theTriangles,
                                              const size_t theFirst, const size_t theLast, std::vector<int>& theLocal)
  {
    const quorvane::handle<DxfEnt_Polyline> aMesh = new DxfEnt_Polyline();
    aMesh->SubclassMarker = new TCollection_HAsciiString("AcDb3dPolyline");
    aMesh->PolylineFlag = 64;
    aMesh->Objects = new DxfSection_HSequenceOfObject();
    const quorvane::handle<DxfSection_HSequenceOfObject> aFaces = new DxfSection_HSequenceOfObject();
    // The vertices of a mesh share their subclass marker.
    const quorvane::handle<TCollection_HAsciiString> aMarker = new TCollection_HAsciiString("AcDb3dPolylineVertex");
    std::vector<int> aUsed;
    for (size_t aTriangle = theFirst; aTriangle < theLast; ++aTriangle)
    {
      int anIndex[3];
      for (int aCorner = 0; aCorner < 3; ++aCorner)
      {
        const int aNode = theTriangles[3 * aTriangle + aCorner];
        if (theLocal[aNode] == 0)
        {
          aMesh->Objects->Append(newVertex(theNodes[aNode], 192, aMarker));
          theLocal[aNode] = aMesh->Objects->Length();
          aUsed.push_back(aNode);
        }
        anIndex[aCorner] = theLocal[aNode];
      }
      const quorvane::handle<DxfEnt_Vertex> aFace =
        newVertex(theNodes[theTriangles[3 * aTriangle]], 128, aMarker);
      aFace->PolyfaceMeshIndex1 = anIndex[0];
      aFace->PolyfaceMeshIndex2 = anIndex[1];
      aFace->PolyfaceMeshIndex3 = anIndex[2];
      aFaces->Append(aFace);
    }
    for (const int aNode : aUsed)
      theLocal[aNode] = 0;
    aMesh->MeshMVertexCount = aMesh->Objects->Length();
    aMesh->MeshNVertexCount = aFaces->Length();
    for (int anIndex = 1; anIndex <= aFaces->Length(); ++anIndex)
      aMesh->Objects->Append(aFaces->Value(anIndex));
    return aMesh;
  }
}

quorvane::handle<DxfSection_Object> DxfData_MakePolyline::TranslateShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                                         const TopoDS_Shape& theShape)
{
  const double aFactor = Interface_Static::RVal("write.dxf.deflection.factor");
  quorvane::handle<DxfSection_Object> aRecord;
  if (!theShape.IsNull() && theShape.ShapeType() == TopAbs_WIRE)
    aRecord = MakeWirePolyline(theShape);
  else if (!theShape.IsNull() && theShape.ShapeType() == TopAbs_FACE)
  {
    const NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> aMeshes = MakePolyfaceMesh(aFactor, TopoDS::Face(theShape));
    if (aMeshes.Length() == 1)
      aRecord = aMeshes.First();
    else if (aMeshes.Length() > 1)
    {
      // Too large for one mesh: a block of them, placed where they are.
      const quorvane::handle<DxfSection_Block> aBlock = DxfData::MakeBlock(theContext);
      for (const quorvane::handle<DxfEnt_Polyline>& aMesh : aMeshes)
      {
        aMesh->Color = 0;
        aBlock->Objects->Append(aMesh);
      }
      theContext->AuxiliaryMap.Add(new Standard_Transient(), aBlock);
      aRecord = DxfData::MakeInsert(aBlock, TopLoc_Location());
    }
  }
  theContext->EndShape(theShape, aRecord);
  return aRecord;
}

quorvane::handle<DxfEnt_Polyline> DxfData_MakePolyline::MakeWirePolyline(const TopoDS_Shape& theWire)
{
  if (theWire.IsNull() || !theWire.Orientable())
    return nullptr;
  NCollection_Sequence<quorvane::handle<Geom_TrimmedCurve>> aPieces;
  quorvane::handle<Geom_Circle> aReference;
  int aNbFull = 0;
  for (BRepTools_WireExplorer anEdges(TopoDS::Wire(theWire)); anEdges.More(); anEdges.Next())
  {
    double aFirst = 0.0, aLast = 0.0;
    quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdges.Current(), aFirst, aLast);
    if (aCurve.IsNull() || std::abs(aFirst) >= 1e100 || std::abs(aLast) >= 1e100 || aLast - aFirst <= 0.0)
      return nullptr;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
      aCurve = aTrimmed->BasisCurve();
    const gp_Pnt aCurrent = anEdges.CurrentVertex().IsNull() ? gp_Pnt() : BRep_Tool::Pnt(anEdges.CurrentVertex());
    const bool hasCurrent = !anEdges.CurrentVertex().IsNull();
    if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aCurve))
    {
      if (std::abs(aLast - aFirst - 2.0 * THE_PI) < 1e-6)
        ++aNbFull;
      if (aReference.IsNull())
        aReference = aCircle;
      else
      {
        const double anAngle = aReference->Axis().Direction().Angle(aCircle->Axis().Direction());
        if (anAngle > 1e-6 && anAngle < THE_PI - 1e-6)
          return nullptr;
      }
      const double aMiddle = 0.5 * (aFirst + aLast);
      const quorvane::handle<Geom_TrimmedCurve> aStart = new Geom_TrimmedCurve(aCircle, aFirst, aMiddle);
      const quorvane::handle<Geom_TrimmedCurve> anEnd = new Geom_TrimmedCurve(aCircle, aMiddle, aLast);
      if (hasCurrent && aStart->StartPoint().Distance(aCurrent) > 1e-6)
      {
        aStart->Reverse();
        anEnd->Reverse();
        aPieces.Append(anEnd);
        aPieces.Append(aStart);
      }
      else
      {
        aPieces.Append(aStart);
        aPieces.Append(anEnd);
      }
    }
    else if (aCurve->IsKind(QRV_TYPE(Geom_Line)))
    {
      const quorvane::handle<Geom_TrimmedCurve> aPiece = new Geom_TrimmedCurve(aCurve, aFirst, aLast);
      if (hasCurrent && aPiece->StartPoint().Distance(aCurrent) > 1e-6)
        aPiece->Reverse();
      aPieces.Append(aPiece);
    }
    else
      // A polyline vertex would turn any other curve into its chord: such
      // a wire is written edge by edge.
      return nullptr;
  }
  int aNbEdges = 0;
  for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
    ++aNbEdges;
  if (aPieces.IsEmpty() || aPieces.Length() < aNbEdges + aNbFull)
    return nullptr;

  NCollection_Sequence<gp_Pnt> aPoints;
  for (TopExp_Explorer anExp(theWire, TopAbs_VERTEX); anExp.More(); anExp.Next())
  {
    const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
    bool isKnown = false;
    for (const gp_Pnt& aKept : aPoints)
      isKnown = isKnown || aKept.Distance(aPoint) <= 1e-6;
    if (!isKnown)
      aPoints.Append(aPoint);
  }
  gp_Dir aNormal(0.0, 0.0, 1.0);
  bool isPlanar = true;
  auto allIn = [&aPoints](const gp_Pnt& theOrigin, const gp_Dir& theN) {
    for (const gp_Pnt& aPoint : aPoints)
      if (std::abs(gp_Vec(theOrigin, aPoint).Dot(gp_Vec(theN))) > 1e-7)
        return false;
    return true;
  };
  if (!aReference.IsNull())
  {
    aNormal = aReference->Axis().Direction();
    isPlanar = allIn(aReference->Location(), aNormal);
  }
  else if (aPoints.Length() >= 3)
  {
    for (int anIndex = 3; anIndex <= aPoints.Length(); ++anIndex)
    {
      const gce_MakePln aPlane(aPoints(1), aPoints(2), aPoints(anIndex));
      if (aPlane.IsDone())
      {
        aNormal = aPlane.Value().Axis().Direction();
        isPlanar = allIn(aPoints(1), aNormal);
        break;
      }
    }
  }
  if (!isPlanar)
    aNormal = gp_Dir(0.0, 0.0, 1.0);
  const int aVertexFlag = isPlanar ? 0 : 32;
  const quorvane::handle<TCollection_HAsciiString> aMarker =
    new TCollection_HAsciiString(isPlanar ? "AcDb2dVertex" : "AcDb3dPolylineVertex");

  const quorvane::handle<DxfEnt_Polyline> aPolyline = new DxfEnt_Polyline();
  aPolyline->Objects = new DxfSection_HSequenceOfObject();
  gp_XYZ aLastStart;
  for (const quorvane::handle<Geom_TrimmedCurve>& aPiece : aPieces)
  {
    aLastStart = toEntity(aNormal, aPiece->StartPoint());
    const quorvane::handle<DxfEnt_Vertex> aVertex = newVertex(aLastStart, aVertexFlag, aMarker);
    if (const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aPiece->BasisCurve()))
    {
      double aSweep = aPiece->LastParameter() - aPiece->FirstParameter();
      if (aSweep < 0.0)
        aSweep += 2.0 * THE_PI;
      aVertex->Bulge = std::tan(aSweep / 4.0);
      // A reversed piece's circle has its axis turned over: the arc runs
      // clockwise about the polyline's normal.
      if (THE_PI - aNormal.Angle(aCircle->Axis().Direction()) <= 0.01)
        aVertex->Bulge = -aVertex->Bulge;
    }
    aPolyline->Objects->Append(aVertex);
  }
  int aFlag = isPlanar ? 0 : 8;
  if (aPieces.Last()->EndPoint().Distance(aPieces.First()->StartPoint()) <= 1e-7)
    aFlag |= 1;
  else
    aPolyline->Objects->Append(newVertex(toEntity(aNormal, aPieces.Last()->EndPoint()), aVertexFlag, aMarker));
  aPolyline->PolylineFlag = aFlag;
  aPolyline->ExtrusionDir = aNormal.XYZ();
  if (isPlanar)
  {
    aPolyline->SubclassMarker = new TCollection_HAsciiString("AcDb2dPolyline");
    aPolyline->Elevation = gp_XYZ(0.0, 0.0, aLastStart.Z());
  }
  else
    aPolyline->SubclassMarker = new TCollection_HAsciiString("AcDb3dPolyline");
  return aPolyline;
}

NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> DxfData_MakePolyline::MakePolyfaceMesh(const double theFactor,
                                                                                               const TopoDS_Face& theFace)
{
  NCollection_Sequence<quorvane::handle<DxfEnt_Polyline>> aMeshes;
  TopLoc_Location aLocation;
  if (!BRep_Tool::Surface(theFace, aLocation).IsNull())
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theFace, aBox, Standard_True);
    if (aBox.IsVoid() || aBox.IsOpen())
      return aMeshes;
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    aBox.Get(aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    const double aDeflection = std::max(aXMax - aXMin, std::max(aYMax - aYMin, aZMax - aZMin)) * theFactor;
    if (!(aDeflection > 0.0) || !std::isfinite(aDeflection))
      return aMeshes;
    BRepMesh_IncrementalMesh(theFace, aDeflection, Standard_False, 1.0, Standard_False);
  }
  const quorvane::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation(theFace, aLocation);
  if (aMesh.IsNull() || aMesh->NbTriangles() == 0)
    return aMeshes;
  const gp_Trsf aPlace = aLocation.Transformation();
  std::vector<gp_XYZ> aNodes(aMesh->NbNodes() + 1);
  for (int aNode = 1; aNode <= aMesh->NbNodes(); ++aNode)
    aNodes[aNode] = aMesh->Node(aNode).Transformed(aPlace).XYZ();
  const bool isReversed = theFace.Orientation() == TopAbs_REVERSED;
  std::vector<int> aTriangles;
  aTriangles.reserve(3 * static_cast<size_t>(aMesh->NbTriangles()));
  for (int aTriangle = 1; aTriangle <= aMesh->NbTriangles(); ++aTriangle)
  {
    int aNodeA = 0, aNodeB = 0, aNodeC = 0;
    aMesh->Triangle(aTriangle).Get(aNodeA, aNodeB, aNodeC);
    // A triangle naming a node the mesh does not hold is left out.
    if (aNodeA < 1 || aNodeB < 1 || aNodeC < 1 || aNodeA > aMesh->NbNodes() || aNodeB > aMesh->NbNodes()
        || aNodeC > aMesh->NbNodes())
      continue;
    if (isReversed)
      std::swap(aNodeB, aNodeC);
    aTriangles.insert(aTriangles.end(), { aNodeA, aNodeB, aNodeC });
  }
  // Cut into meshes of at most THE_MESH_LIMIT vertices and faces each.
  std::vector<int> aLocal(aNodes.size(), 0);
  std::vector<char> aCounted(aNodes.size(), 0);
  const size_t aNbTriangles = aTriangles.size() / 3;
  size_t aFirst = 0;
  int aNbVertices = 0;
  std::vector<int> aMarked;
  for (size_t aTriangle = 0; aTriangle <= aNbTriangles; ++aTriangle)
  {
    int aNew = 0;
    if (aTriangle < aNbTriangles)
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        aNew += aCounted[aTriangles[3 * aTriangle + aCorner]] ? 0 : 1;
    const bool isFull = aTriangle == aNbTriangles || aNbVertices + aNew > THE_MESH_LIMIT
                        || static_cast<int>(aTriangle - aFirst) >= THE_MESH_LIMIT;
    if (isFull && aTriangle > aFirst)
    {
      aMeshes.Append(meshChunk(aNodes, aTriangles, aFirst, aTriangle, aLocal));
      for (const int aNode : aMarked)
        aCounted[aNode] = 0;
      aMarked.clear();
      aFirst = aTriangle;
      aNbVertices = 0;
    }
    if (aTriangle == aNbTriangles)
      break;
    for (int aCorner = 0; aCorner < 3; ++aCorner)
    {
      const int aNode = aTriangles[3 * aTriangle + aCorner];
      if (!aCounted[aNode])
      {
        aCounted[aNode] = 1;
        aMarked.push_back(aNode);
        ++aNbVertices;
      }
    }
  }
  return aMeshes;
}
