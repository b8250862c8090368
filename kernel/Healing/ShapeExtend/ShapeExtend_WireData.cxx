#include <ShapeExtend_WireData.hxx>

#include <Standard_NotImplemented.hxx>

ShapeExtend_WireData::ShapeExtend_WireData()
{
  throw Standard_NotImplemented("ShapeExtend_WireData::ShapeExtend_WireData");
}

ShapeExtend_WireData::ShapeExtend_WireData(const TopoDS_Wire& theWire, const Standard_Boolean theChained,
                                           const Standard_Boolean theManifold)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::ShapeExtend_WireData");
}

void ShapeExtend_WireData::Init(const TopoDS_Wire& theWire, const Standard_Boolean theChained,
                                const Standard_Boolean theManifold)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Init");
}

void ShapeExtend_WireData::Clear() { throw Standard_NotImplemented("ShapeExtend_WireData::Clear"); }

Standard_Integer ShapeExtend_WireData::NbEdges() const
{
  throw Standard_NotImplemented("ShapeExtend_WireData::NbEdges");
}

TopoDS_Edge ShapeExtend_WireData::Edge(const Standard_Integer theNum) const
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Edge");
}

Standard_Integer ShapeExtend_WireData::Index(const TopoDS_Edge& theEdge) const
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Index");
}

void ShapeExtend_WireData::Add(const TopoDS_Edge& theEdge, const Standard_Integer theAtNum)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Add");
}

void ShapeExtend_WireData::Add(const TopoDS_Wire& theWire, const Standard_Integer theAtNum)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Add");
}

void ShapeExtend_WireData::Set(const TopoDS_Edge& theEdge, const Standard_Integer theNum)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Set");
}

void ShapeExtend_WireData::Remove(const Standard_Integer theNum)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Remove");
}

void ShapeExtend_WireData::SetLast(const Standard_Integer theNum)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::SetLast");
}

void ShapeExtend_WireData::Reverse() { throw Standard_NotImplemented("ShapeExtend_WireData::Reverse"); }

void ShapeExtend_WireData::Reverse(const TopoDS_Face& theFace)
{
  throw Standard_NotImplemented("ShapeExtend_WireData::Reverse");
}

Standard_Boolean ShapeExtend_WireData::IsSeam(const Standard_Integer theNum) const
{
  throw Standard_NotImplemented("ShapeExtend_WireData::IsSeam");
}

TopoDS_Wire ShapeExtend_WireData::Wire() const { throw Standard_NotImplemented("ShapeExtend_WireData::Wire"); }
