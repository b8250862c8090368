#include <ShapeFix_Edge.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean ShapeFix_Edge::FixAddPCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                             const Standard_Boolean theIsSeam, const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Edge::FixAddPCurve");
}

Standard_Boolean ShapeFix_Edge::FixAddCurve3d(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeFix_Edge::FixAddCurve3d");
}

Standard_Boolean ShapeFix_Edge::FixSameParameter(const TopoDS_Edge& theEdge, const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("ShapeFix_Edge::FixSameParameter");
}

Standard_Boolean ShapeFix_Edge::FixPCurveShift(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeFix_Edge::FixPCurveShift");
}

Standard_Boolean ShapeFix_Edge::FixVertexTolerance(const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeFix_Edge::FixVertexTolerance");
}

Standard_Boolean ShapeFix_Edge::Status(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Edge::Status");
}
