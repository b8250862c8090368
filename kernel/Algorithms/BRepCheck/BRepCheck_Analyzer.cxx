#include <BRepCheck_Analyzer.hxx>

#include <Standard_NotImplemented.hxx>

BRepCheck_Analyzer::BRepCheck_Analyzer(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls)
{
  throw Standard_NotImplemented("BRepCheck_Analyzer::BRepCheck_Analyzer");
}

void BRepCheck_Analyzer::Init(const TopoDS_Shape& theShape, const Standard_Boolean theGeomControls)
{
  throw Standard_NotImplemented("BRepCheck_Analyzer::Init");
}

Standard_Boolean BRepCheck_Analyzer::IsValid() const { throw Standard_NotImplemented("BRepCheck_Analyzer::IsValid"); }

Standard_Boolean BRepCheck_Analyzer::IsValid(const TopoDS_Shape& theSubShape) const
{
  throw Standard_NotImplemented("BRepCheck_Analyzer::IsValid");
}
