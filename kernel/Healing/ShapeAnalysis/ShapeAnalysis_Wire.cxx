#include <ShapeAnalysis_Wire.hxx>

#include <Standard_NotImplemented.hxx>

ShapeAnalysis_Wire::ShapeAnalysis_Wire() { throw Standard_NotImplemented("ShapeAnalysis_Wire::ShapeAnalysis_Wire"); }

ShapeAnalysis_Wire::ShapeAnalysis_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                       const Standard_Real thePrecision)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::ShapeAnalysis_Wire");
}

ShapeAnalysis_Wire::ShapeAnalysis_Wire(const quorvane::handle<ShapeExtend_WireData>& theData,
                                       const TopoDS_Face& theFace, const Standard_Real thePrecision)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::ShapeAnalysis_Wire");
}

void ShapeAnalysis_Wire::Init(const quorvane::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                              const Standard_Real thePrecision)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::Init");
}

void ShapeAnalysis_Wire::Load(const TopoDS_Wire& theWire) { throw Standard_NotImplemented("ShapeAnalysis_Wire::Load"); }

void ShapeAnalysis_Wire::Load(const quorvane::handle<ShapeExtend_WireData>& theData)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::Load");
}

void ShapeAnalysis_Wire::SetFace(const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::SetFace");
}

void ShapeAnalysis_Wire::SetPrecision(const Standard_Real thePrecision)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::SetPrecision");
}

Standard_Integer ShapeAnalysis_Wire::NbEdges() const { throw Standard_NotImplemented("ShapeAnalysis_Wire::NbEdges"); }

Standard_Boolean ShapeAnalysis_Wire::CheckOrder(ShapeAnalysis_WireOrder& theOrder, const Standard_Boolean theIsClosed,
                                                const Standard_Boolean theMode3D)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckOrder");
}

Standard_Boolean ShapeAnalysis_Wire::CheckConnected(const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckConnected");
}

Standard_Boolean ShapeAnalysis_Wire::CheckConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckConnected");
}

Standard_Boolean ShapeAnalysis_Wire::CheckSmall(const Standard_Real thePrecSmall)
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckSmall");
}

Standard_Boolean ShapeAnalysis_Wire::CheckDegenerated()
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckDegenerated");
}

Standard_Boolean ShapeAnalysis_Wire::CheckMissingCurves()
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckMissingCurves");
}

Standard_Boolean ShapeAnalysis_Wire::CheckSelfIntersection()
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckSelfIntersection");
}

Standard_Boolean ShapeAnalysis_Wire::CheckOuterBound()
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::CheckOuterBound");
}

Standard_Boolean ShapeAnalysis_Wire::StatusOrder(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusOrder");
}

Standard_Boolean ShapeAnalysis_Wire::StatusConnected(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusConnected");
}

Standard_Boolean ShapeAnalysis_Wire::StatusSmall(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusSmall");
}

Standard_Boolean ShapeAnalysis_Wire::StatusDegenerated(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusDegenerated");
}

Standard_Boolean ShapeAnalysis_Wire::StatusCurves(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusCurves");
}

Standard_Boolean ShapeAnalysis_Wire::StatusSelfIntersection(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusSelfIntersection");
}

Standard_Boolean ShapeAnalysis_Wire::StatusOuterBound(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeAnalysis_Wire::StatusOuterBound");
}
