#include <BRepTools.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_Map.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <vector>

Standard_Boolean BRepTools::Triangulation(const TopoDS_Shape& theShape, const Standard_Real theDeflection,
                                          const Standard_Boolean theToCheckFreeEdges)
{
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
    if (aTri.IsNull() || aTri->Deflection() > theDeflection)
      return Standard_False;
  }
  if (!theToCheckFreeEdges)
    return Standard_True;
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    TopLoc_Location aLoc;
    quorvane::handle<Poly_PolygonOnTriangulation> aPoly;
    quorvane::handle<Poly_Triangulation> aTri;
    BRep_Tool::PolygonOnTriangulation(anEdge, aPoly, aTri, aLoc);
    if (BRep_Tool::Polygon3D(anEdge, aLoc).IsNull() && aPoly.IsNull())
      return Standard_False;
  }
  return Standard_True;
}

void BRepTools::Clean(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return;
  // A face without a surface has nothing but its triangulation (a mesh read
  // from a file): removing it would lose the face, so it stays, and so do
  // the polygons of its edges on it. Polygons on the triangulations of faces
  // outside the shape stay too: those faces keep their meshes.
  const BRep_Builder aBuilder;
  NCollection_Map<const Poly_Triangulation*> aRemoved;
  // Held until the edges are done, so that no address is reused meanwhile.
  std::vector<quorvane::handle<Poly_Triangulation>> aRemovedHandles;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation(aFace, aLoc);
    if (aTri.IsNull() || !BRep_Tool::IsGeometric(aFace))
      continue;
    aRemoved.Add(aTri.get());
    aRemovedHandles.push_back(aTri);
    aBuilder.UpdateFace(aFace, quorvane::handle<Poly_Triangulation>());
  }
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    BRep_TEdge* aBody = dynamic_cast<BRep_TEdge*>(anExp.Current().TShape().get());
    if (aBody == nullptr)
      continue;
    Standard_Boolean isChanged = Standard_False;
    // An edge without any curve has its polygon as its only shape.
    if (!aBody->Polygon3D().IsNull() && BRep_Tool::IsGeometric(TopoDS::Edge(anExp.Current())))
    {
      aBody->Polygon3D(quorvane::handle<Poly_Polygon3D>(), TopLoc_Location());
      isChanged = Standard_True;
    }
    NCollection_List<BRep_TEdge::PolygonOnTriangulation>& aPolys = aBody->ChangePolygonsOnTriangulation();
    for (NCollection_List<BRep_TEdge::PolygonOnTriangulation>::Iterator anIt(aPolys); anIt.More();)
    {
      if (!aRemoved.Contains(anIt.Value().Triangulation.get()))
      {
        anIt.Next();
        continue;
      }
      aPolys.Remove(anIt);
      isChanged = Standard_True;
    }
    if (isChanged)
      aBody->Modified(Standard_True);
  }
}
