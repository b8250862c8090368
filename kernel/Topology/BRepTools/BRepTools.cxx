#include <BRepTools.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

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
  const BRep_Builder aBuilder;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    TopLoc_Location aLoc;
    if (!BRep_Tool::Triangulation(aFace, aLoc).IsNull())
      aBuilder.UpdateFace(aFace, quorvane::handle<Poly_Triangulation>());
  }
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    BRep_TEdge* aBody = dynamic_cast<BRep_TEdge*>(anExp.Current().TShape().get());
    if (aBody == nullptr)
      continue;
    if (!aBody->Polygon3D().IsNull() || !aBody->PolygonsOnTriangulation().IsEmpty())
    {
      aBody->Polygon3D(quorvane::handle<Poly_Polygon3D>(), TopLoc_Location());
      aBody->ChangePolygonsOnTriangulation().Clear();
      aBody->Modified(Standard_True);
    }
  }
}
