#include <StdPrs_WFShape.hxx>

#include <BRep_Tool.hxx>
#include <StdPrs_EdgeTool.pxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

void StdPrs_WFShape::Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                         const TopoDS_Shape& theShape,
                         const quorvane::handle<Prs3d_Drawer>& theDrawer,
                         Standard_Boolean)
{
  if (theShape.IsNull() || thePresentation.IsNull())
    return;

  // Edges by the number of faces they bound.
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  Prs3d_NListOfSequenceOfPnt aWires, aFreeBoundaries, anUnFreeBoundaries;
  for (Standard_Integer anEdgeIter = 1; anEdgeIter <= anEdgeFaces.Extent(); ++anEdgeIter)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(anEdgeIter));
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    const Standard_Integer aNbFaces = anEdgeFaces.FindFromIndex(anEdgeIter).Extent();
    Prs3d_NListOfSequenceOfPnt* aList = nullptr;
    if (aNbFaces == 0)
      aList = theDrawer->WireDraw() ? &aWires : nullptr;
    else if (aNbFaces == 1)
      aList = theDrawer->FreeBoundaryDraw() ? &aFreeBoundaries : nullptr;
    else
      aList = theDrawer->UnFreeBoundaryDraw() ? &anUnFreeBoundaries : nullptr;
    if (aList == nullptr)
      continue;
    TColgp_SequenceOfPnt aPoints;
    if (StdPrs_EdgeTool::EdgePoints(anEdge, theDrawer, aPoints))
      StdPrs_EdgeTool::AppendPolyline(aPoints, *aList);
  }
  Prs3d::AddPrimitivesGroup(thePresentation, theDrawer->WireAspect(), aWires);
  Prs3d::AddPrimitivesGroup(thePresentation, theDrawer->FreeBoundaryAspect(), aFreeBoundaries);
  Prs3d::AddPrimitivesGroup(thePresentation, theDrawer->UnFreeBoundaryAspect(), anUnFreeBoundaries);

  // Isolines exist here only on triangulations: the kernel does not evaluate surfaces along them.
  if (theDrawer->IsoOnTriangulation())
  {
    Prs3d_NListOfSequenceOfPnt anUIsos, aVIsos;
    const Standard_Integer aNbU = theDrawer->UIsoAspect()->Number();
    const Standard_Integer aNbV = theDrawer->VIsoAspect()->Number();
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      StdPrs_EdgeTool::IsolinesOnTriangulation(TopoDS::Face(aFaceIter.Current()), aNbU, aNbV, anUIsos, aVIsos);
    Prs3d::AddPrimitivesGroup(thePresentation, theDrawer->UIsoAspect(), anUIsos);
    Prs3d::AddPrimitivesGroup(thePresentation, theDrawer->VIsoAspect(), aVIsos);
  }

  const quorvane::handle<Graphic3d_ArrayOfPoints> aVertices = AddVertexes(theShape, theDrawer->VertexDrawMode());
  if (!aVertices.IsNull())
  {
    const quorvane::handle<Graphic3d_Group> aGroup = thePresentation->NewGroup();
    aGroup->SetPrimitivesAspect(theDrawer->PointAspect()->Aspect());
    aGroup->AddPrimitiveArray(aVertices);
  }
}

quorvane::handle<Graphic3d_ArrayOfSegments> StdPrs_WFShape::AddAllEdges(const TopoDS_Shape& theShape,
                                                                        const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  Prs3d_NListOfSequenceOfPnt aPolylines;
  for (Standard_Integer anEdgeIter = 1; anEdgeIter <= anEdges.Extent(); ++anEdgeIter)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(anEdgeIter));
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    TColgp_SequenceOfPnt aPoints;
    if (StdPrs_EdgeTool::EdgePoints(anEdge, theDrawer, aPoints))
      StdPrs_EdgeTool::AppendPolyline(aPoints, aPolylines);
  }
  return Prs3d::PrimitivesFromPolylines(aPolylines);
}

quorvane::handle<Graphic3d_ArrayOfPoints> StdPrs_WFShape::AddVertexes(const TopoDS_Shape& theShape,
                                                                      Prs3d_VertexDrawMode theVertexMode)
{
  TColgp_SequenceOfPnt aPoints;
  if (theVertexMode == Prs3d_VDM_All)
  {
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
    for (Standard_Integer aVertIter = 1; aVertIter <= aVertices.Extent(); ++aVertIter)
      aPoints.Append(BRep_Tool::Pnt(TopoDS::Vertex(aVertices.FindKey(aVertIter))));
  }
  else
  {
    // Vertices that bound no edge.
    for (TopExp_Explorer aVertIter(theShape, TopAbs_VERTEX, TopAbs_EDGE); aVertIter.More(); aVertIter.Next())
      aPoints.Append(BRep_Tool::Pnt(TopoDS::Vertex(aVertIter.Current())));
  }
  if (aPoints.IsEmpty())
    return quorvane::handle<Graphic3d_ArrayOfPoints>();
  quorvane::handle<Graphic3d_ArrayOfPoints> anArray = new Graphic3d_ArrayOfPoints(aPoints.Length());
  for (TColgp_SequenceOfPnt::Iterator aPntIter(aPoints); aPntIter.More(); aPntIter.Next())
    anArray->AddVertex(aPntIter.Value());
  return anArray;
}
