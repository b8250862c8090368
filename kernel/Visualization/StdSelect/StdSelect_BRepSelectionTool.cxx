#include <StdSelect_BRepSelectionTool.hxx>

#include <StdPrs_ToolTriangulatedShape.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <Select3D_SensitiveSegment.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>

namespace
{
  //! Points of the polygon of an edge, placed: its 3D polygon, else its
  //! polygon on a face triangulation. False when it has neither.
  bool edgePolygon(const TopoDS_Edge& theEdge, TColgp_Array1OfPnt& thePnts)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Polygon3D>& aPoly3d = BRep_Tool::Polygon3D(theEdge, aLoc);
    if (!aPoly3d.IsNull() && aPoly3d->NbNodes() >= 2)
    {
      const NCollection_Array1<gp_Pnt>& aNodes = aPoly3d->Nodes();
      thePnts = TColgp_Array1OfPnt(1, aNodes.Length());
      const bool isMoved = !aLoc.IsIdentity();
      for (int i = 0; i < aNodes.Length(); ++i)
      {
        const gp_Pnt& aPnt = aNodes.Value(aNodes.Lower() + i);
        thePnts.SetValue(i + 1, isMoved ? aPnt.Transformed(aLoc.Transformation()) : aPnt);
      }
      return true;
    }

    quorvane::handle<Poly_PolygonOnTriangulation> aPolyOnTri;
    quorvane::handle<Poly_Triangulation> aTri;
    BRep_Tool::PolygonOnTriangulation(theEdge, aPolyOnTri, aTri, aLoc);
    if (aPolyOnTri.IsNull() || aTri.IsNull() || aPolyOnTri->NbNodes() < 2)
      return false;
    const NCollection_Array1<Standard_Integer>& anIndices = aPolyOnTri->Nodes();
    TColgp_Array1OfPnt aPnts(1, anIndices.Length());
    const bool isMoved = !aLoc.IsIdentity();
    for (int i = 0; i < anIndices.Length(); ++i)
    {
      const int aNode = anIndices.Value(anIndices.Lower() + i);
      if (aNode < 1 || aNode > aTri->NbNodes())
        return false; // a polygon that does not fit its triangulation is not used
      const gp_Pnt& aPnt = aTri->Node(aNode);
      aPnts.SetValue(i + 1, isMoved ? aPnt.Transformed(aLoc.Transformation()) : aPnt);
    }
    thePnts = std::move(aPnts);
    return true;
  }

  //! theNbPnts points along the edge's curve, the parameters clamped to
  //! +/- theMaxParam (infinite lines). False without a curve.
  bool edgeSamples(const TopoDS_Edge& theEdge, const Standard_Integer theNbPnts, const Standard_Real theMaxParam,
                   TColgp_Array1OfPnt& thePnts)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    TopLoc_Location aLoc;
    const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
    if (aCurve.IsNull() || !std::isfinite(aFirst) || !std::isfinite(aLast))
      return false;
    aFirst = Max(aFirst, -theMaxParam);
    aLast = Min(aLast, theMaxParam);
    if (!(aLast >= aFirst))
      return false;
    const int aNb = Max(theNbPnts, 2);
    thePnts = TColgp_Array1OfPnt(1, aNb);
    const bool isMoved = !aLoc.IsIdentity();
    for (int i = 0; i < aNb; ++i)
    {
      const gp_Pnt aPnt = aCurve->Value(aFirst + (aLast - aFirst) * i / (aNb - 1));
      thePnts.SetValue(i + 1, isMoved ? aPnt.Transformed(aLoc.Transformation()) : aPnt);
    }
    return true;
  }

  void addEdgesOf(const TopoDS_Shape& theShape, const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                  const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Real theDeflection,
                  const Standard_Real theDeviationAngle, const Standard_Integer theNbPOnEdge,
                  const Standard_Real theMaxParam)
  {
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i)
    {
      quorvane::handle<Select3D_SensitiveEntity> aSensitive;
      StdSelect_BRepSelectionTool::GetEdgeSensitive(anEdges.FindKey(i), theOwner, theSelection, theDeflection,
                                                    theDeviationAngle, theNbPOnEdge, theMaxParam, aSensitive);
      if (!aSensitive.IsNull())
        theSelection->Add(aSensitive);
    }
  }
}

Standard_Integer StdSelect_BRepSelectionTool::GetStandardPriority(const TopoDS_Shape& theShape,
                                                                  const TopAbs_ShapeEnum theType)
{
  const TopAbs_ShapeEnum aType = theType == TopAbs_SHAPE && !theShape.IsNull() ? theShape.ShapeType() : theType;
  switch (aType)
  {
    case TopAbs_VERTEX:
      return 8;
    case TopAbs_EDGE:
      return 7;
    case TopAbs_WIRE:
      return 6;
    case TopAbs_FACE:
      return 5;
    default:
      return 4;
  }
}

void StdSelect_BRepSelectionTool::Load(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                       const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                                       const Standard_Real theDeflection, const Standard_Real theDeviationAngle,
                                       const Standard_Boolean theIsAutoTriangulation,
                                       const Standard_Integer thePriority, const Standard_Integer theNbPOnEdge,
                                       const Standard_Real theMaxParam)
{
  if (theSelection.IsNull() || theShape.IsNull())
    return;
  if (theType == TopAbs_SHAPE)
  {
    const Standard_Integer aPriority =
      thePriority >= 0 ? thePriority : GetStandardPriority(theShape, theType);
    quorvane::handle<StdSelect_BRepOwner> anOwner = new StdSelect_BRepOwner(theShape, aPriority);
    ComputeSensitive(theShape, anOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge, theMaxParam,
                     theIsAutoTriangulation);
    return;
  }

  TopTools_IndexedMapOfShape aSubShapes;
  TopExp::MapShapes(theShape, theType, aSubShapes);
  const Standard_Boolean isFromDecomposition = !(aSubShapes.Extent() == 1 && aSubShapes.FindKey(1).IsSame(theShape));
  for (int i = 1; i <= aSubShapes.Extent(); ++i)
  {
    const TopoDS_Shape& aSubShape = aSubShapes.FindKey(i);
    const Standard_Integer aPriority =
      thePriority >= 0 ? thePriority : GetStandardPriority(aSubShape, theType);
    quorvane::handle<StdSelect_BRepOwner> anOwner =
      new StdSelect_BRepOwner(aSubShape, aPriority, isFromDecomposition);
    ComputeSensitive(aSubShape, anOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge, theMaxParam,
                     theIsAutoTriangulation);
  }
}

void StdSelect_BRepSelectionTool::Load(const quorvane::handle<SelectMgr_Selection>& theSelection,
                                       const quorvane::handle<SelectMgr_SelectableObject>& theSelectableObj,
                                       const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                                       const Standard_Real theDeflection, const Standard_Real theDeviationAngle,
                                       const Standard_Boolean theIsAutoTriangulation,
                                       const Standard_Integer thePriority, const Standard_Integer theNbPOnEdge,
                                       const Standard_Real theMaxParam)
{
  Load(theSelection, theShape, theType, theDeflection, theDeviationAngle, theIsAutoTriangulation, thePriority,
       theNbPOnEdge, theMaxParam);
  if (theSelection.IsNull())
    return;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSelection->Entities());
       anIter.More(); anIter.Next())
  {
    const quorvane::handle<Select3D_SensitiveEntity>& anEntity = anIter.Value()->BaseSensitive();
    if (!anEntity.IsNull() && !anEntity->OwnerId().IsNull())
      anEntity->OwnerId()->SetSelectable(theSelectableObj);
  }
}

void StdSelect_BRepSelectionTool::ComputeSensitive(const TopoDS_Shape& theShape,
                                                   const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                   const quorvane::handle<SelectMgr_Selection>& theSelection,
                                                   const Standard_Real theDeflection,
                                                   const Standard_Real theDeviationAngle,
                                                   const Standard_Integer theNbPOnEdge,
                                                   const Standard_Real theMaxParam,
                                                   const Standard_Boolean theIsAutoTriangulation)
{
  if (theShape.IsNull() || theSelection.IsNull())
    return;
  if (theIsAutoTriangulation && theShape.ShapeType() <= TopAbs_FACE
      && !StdPrs_ToolTriangulatedShape::IsTriangulated(theShape))
  {
    StdPrs_ToolTriangulatedShape::Tessellate(theShape, theDeflection, theDeviationAngle);
  }
  switch (theShape.ShapeType())
  {
    case TopAbs_VERTEX:
      theSelection->Add(new Select3D_SensitivePoint(theOwner, BRep_Tool::Pnt(TopoDS::Vertex(theShape))));
      return;
    case TopAbs_EDGE:
    {
      quorvane::handle<Select3D_SensitiveEntity> aSensitive;
      GetEdgeSensitive(theShape, theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge, theMaxParam,
                       aSensitive);
      if (!aSensitive.IsNull())
        theSelection->Add(aSensitive);
      return;
    }
    case TopAbs_WIRE:
      addEdgesOf(theShape, theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge, theMaxParam);
      return;
    case TopAbs_FACE:
    {
      Select3D_EntitySequence aSensitives;
      if (GetSensitiveForFace(TopoDS::Face(theShape), theOwner, aSensitives, theIsAutoTriangulation, theNbPOnEdge,
                              theMaxParam))
      {
        for (Select3D_EntitySequence::Iterator anIter(aSensitives); anIter.More(); anIter.Next())
          theSelection->Add(anIter.Value());
        return;
      }
      addEdgesOf(theShape, theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge, theMaxParam);
      return;
    }
    default:
      break;
  }

  // A compound of any content: its faces, then the edges no face uses,
  // then the vertices no edge uses.
  TopTools_IndexedMapOfShape aFaces, aFaceEdges, anEdges, anEdgeVertices, aVertices;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    ComputeSensitive(aFaces.FindKey(i), theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge,
                     theMaxParam, Standard_False);
    TopExp::MapShapes(aFaces.FindKey(i), TopAbs_EDGE, aFaceEdges);
  }
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    TopExp::MapShapes(anEdges.FindKey(i), TopAbs_VERTEX, anEdgeVertices);
    if (!aFaceEdges.Contains(anEdges.FindKey(i)))
      ComputeSensitive(anEdges.FindKey(i), theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge,
                       theMaxParam, Standard_False);
  }
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  for (int i = 1; i <= aVertices.Extent(); ++i)
    if (!anEdgeVertices.Contains(aVertices.FindKey(i)))
      ComputeSensitive(aVertices.FindKey(i), theOwner, theSelection, theDeflection, theDeviationAngle, theNbPOnEdge,
                       theMaxParam, Standard_False);
}

Standard_Boolean StdSelect_BRepSelectionTool::GetSensitiveForFace(
  const TopoDS_Face& theFace, const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
  Select3D_EntitySequence& theOutList, const Standard_Boolean, const Standard_Integer, const Standard_Real,
  const Standard_Boolean theIsInteriorFlag)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aTriangulation = BRep_Tool::Triangulation(theFace, aLoc);
  if (aTriangulation.IsNull() || aTriangulation->NbTriangles() == 0)
    return Standard_False;
  theOutList.Append(new Select3D_SensitiveTriangulation(theOwner, aTriangulation, aLoc, theIsInteriorFlag));
  return Standard_True;
}

void StdSelect_BRepSelectionTool::GetEdgeSensitive(const TopoDS_Shape& theShape,
                                                   const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                                   const quorvane::handle<SelectMgr_Selection>&,
                                                   const Standard_Real, const Standard_Real,
                                                   const Standard_Integer theNbPOnEdge,
                                                   const Standard_Real theMaxParam,
                                                   quorvane::handle<Select3D_SensitiveEntity>& theSensitive)
{
  theSensitive.Nullify();
  if (theShape.IsNull() || theShape.ShapeType() != TopAbs_EDGE)
    return;
  const TopoDS_Edge& anEdge = TopoDS::Edge(theShape);
  if (BRep_Tool::Degenerated(anEdge))
    return;

  TColgp_Array1OfPnt aPnts;
  if (edgePolygon(anEdge, aPnts) || edgeSamples(anEdge, theNbPOnEdge, theMaxParam, aPnts))
  {
    if (aPnts.Length() == 2)
      theSensitive = new Select3D_SensitiveSegment(theOwner, aPnts.First(), aPnts.Last());
    else
      theSensitive = new Select3D_SensitiveCurve(theOwner, aPnts);
    return;
  }

  // an edge with vertices only is the segment between them
  TopoDS_Vertex aFirst, aLast;
  TopExp::Vertices(anEdge, aFirst, aLast);
  if (aFirst.IsNull() || aLast.IsNull())
    return;
  theSensitive = new Select3D_SensitiveSegment(theOwner, BRep_Tool::Pnt(aFirst), BRep_Tool::Pnt(aLast));
}

void StdSelect_BRepSelectionTool::PreBuildBVH(const quorvane::handle<SelectMgr_Selection>& theSelection)
{
  if (theSelection.IsNull())
    return;
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSelection->Entities());
       anIter.More(); anIter.Next())
  {
    const quorvane::handle<Select3D_SensitiveEntity>& anEntity = anIter.Value()->BaseSensitive();
    if (!anEntity.IsNull() && anEntity->ToBuildBVH())
      anEntity->BVH();
  }
}
