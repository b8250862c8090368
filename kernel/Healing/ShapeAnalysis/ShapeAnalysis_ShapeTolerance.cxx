#include <ShapeAnalysis_ShapeTolerance.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real ShapeAnalysis_ShapeTolerance::Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                                                      const TopAbs_ShapeEnum theType)
{
  throw Standard_NotImplemented("ShapeAnalysis_ShapeTolerance::Tolerance");
}

void ShapeAnalysis_ShapeTolerance::InitTolerance()
{
  throw Standard_NotImplemented("ShapeAnalysis_ShapeTolerance::InitTolerance");
}

void ShapeAnalysis_ShapeTolerance::AddTolerance(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
{
  throw Standard_NotImplemented("ShapeAnalysis_ShapeTolerance::AddTolerance");
}

Standard_Real ShapeAnalysis_ShapeTolerance::GlobalTolerance(const Standard_Integer theMode) const
{
  throw Standard_NotImplemented("ShapeAnalysis_ShapeTolerance::GlobalTolerance");
}
