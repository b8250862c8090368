#include <ShapeBuild_Edge.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean ShapeBuild_Edge::BuildCurve3d(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeBuild_Edge::BuildCurve3d");
}

void ShapeBuild_Edge::RemovePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeBuild_Edge::RemovePCurve");
}

void ShapeBuild_Edge::RemoveCurve3d(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeBuild_Edge::RemoveCurve3d");
}

quorvane::handle<Geom2d_Curve> ShapeBuild_Edge::TransformPCurve(const quorvane::handle<Geom2d_Curve>& thePCurve,
                                                                const gp_Trsf2d& theTrsf, const Standard_Real theUFact,
                                                                Standard_Real& theFirst, Standard_Real& theLast)
{
  throw Standard_NotImplemented("ShapeBuild_Edge::TransformPCurve");
}

TopoDS_Edge ShapeBuild_Edge::CopyReplaceVertices(const TopoDS_Edge& theEdge, const TopoDS_Vertex& theV1,
                                                 const TopoDS_Vertex& theV2)
{
  throw Standard_NotImplemented("ShapeBuild_Edge::CopyReplaceVertices");
}
