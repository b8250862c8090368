#include <ShapeAnalysis_Edge.hxx>

#include <Standard_NotImplemented.hxx>

TopoDS_Vertex ShapeAnalysis_Edge::FirstVertex(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::FirstVertex");
}

TopoDS_Vertex ShapeAnalysis_Edge::LastVertex(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::LastVertex");
}

Standard_Boolean ShapeAnalysis_Edge::HasCurve3d(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::HasCurve3d");
}

Standard_Boolean ShapeAnalysis_Edge::HasPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::HasPCurve");
}

Standard_Boolean ShapeAnalysis_Edge::IsSeam(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::IsSeam");
}

Standard_Boolean ShapeAnalysis_Edge::CheckSameParameter(const TopoDS_Edge& theEdge, Standard_Real& theMaxDev,
                                                        const Standard_Integer theNbControl)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::CheckSameParameter");
}

Standard_Boolean ShapeAnalysis_Edge::CheckVerticesWithCurve3d(const TopoDS_Edge& theEdge, const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::CheckVerticesWithCurve3d");
}

Standard_Boolean ShapeAnalysis_Edge::CheckVerticesWithPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                             const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::CheckVerticesWithPCurve");
}

Standard_Boolean ShapeAnalysis_Edge::CheckPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                      gp_Vec2d& theShift)
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::CheckPCurveShift");
}

Standard_Boolean ShapeAnalysis_Edge::Status(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Edge::Status");
}
