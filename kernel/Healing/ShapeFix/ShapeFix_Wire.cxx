#include <ShapeFix_Wire.hxx>

#include <Standard_NotImplemented.hxx>

ShapeFix_Wire::ShapeFix_Wire() { throw Standard_NotImplemented("ShapeFix_Wire::ShapeFix_Wire"); }

ShapeFix_Wire::ShapeFix_Wire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Wire::ShapeFix_Wire");
}

void ShapeFix_Wire::Init(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Wire::Init");
}

void ShapeFix_Wire::Load(const TopoDS_Wire& theWire) { throw Standard_NotImplemented("ShapeFix_Wire::Load"); }

void ShapeFix_Wire::Load(const quorvane::handle<ShapeExtend_WireData>& theData)
{
  throw Standard_NotImplemented("ShapeFix_Wire::Load");
}

void ShapeFix_Wire::SetFace(const TopoDS_Face& theFace) { throw Standard_NotImplemented("ShapeFix_Wire::SetFace"); }

void ShapeFix_Wire::SetPrecision(const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Wire::SetPrecision");
}

void ShapeFix_Wire::SetMaxTolerance(const Standard_Real theMaxTol)
{
  throw Standard_NotImplemented("ShapeFix_Wire::SetMaxTolerance");
}

TopoDS_Wire ShapeFix_Wire::Wire() const { throw Standard_NotImplemented("ShapeFix_Wire::Wire"); }

TopoDS_Wire ShapeFix_Wire::WireAPIMake() const { throw Standard_NotImplemented("ShapeFix_Wire::WireAPIMake"); }

Standard_Boolean ShapeFix_Wire::FixReorder() { throw Standard_NotImplemented("ShapeFix_Wire::FixReorder"); }

Standard_Boolean ShapeFix_Wire::FixReorder(const ShapeAnalysis_WireOrder& theOrder)
{
  throw Standard_NotImplemented("ShapeFix_Wire::FixReorder");
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Wire::FixConnected");
}

Standard_Boolean ShapeFix_Wire::FixConnected(const Standard_Integer theNum, const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Wire::FixConnected");
}

Standard_Boolean ShapeFix_Wire::FixEdgeCurves() { throw Standard_NotImplemented("ShapeFix_Wire::FixEdgeCurves"); }

Standard_Boolean ShapeFix_Wire::FixDegenerated() { throw Standard_NotImplemented("ShapeFix_Wire::FixDegenerated"); }

Standard_Boolean ShapeFix_Wire::FixSmall(const Standard_Real thePrecSmall)
{
  throw Standard_NotImplemented("ShapeFix_Wire::FixSmall");
}

Standard_Boolean ShapeFix_Wire::FixGaps2d() { throw Standard_NotImplemented("ShapeFix_Wire::FixGaps2d"); }

Standard_Boolean ShapeFix_Wire::StatusReorder(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusReorder");
}

Standard_Boolean ShapeFix_Wire::StatusConnected(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusConnected");
}

Standard_Boolean ShapeFix_Wire::StatusEdgeCurves(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusEdgeCurves");
}

Standard_Boolean ShapeFix_Wire::StatusDegenerated(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusDegenerated");
}

Standard_Boolean ShapeFix_Wire::StatusSmall(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusSmall");
}

Standard_Boolean ShapeFix_Wire::StatusGaps2d(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Wire::StatusGaps2d");
}
