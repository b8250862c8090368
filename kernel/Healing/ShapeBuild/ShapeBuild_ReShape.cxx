#include <ShapeBuild_ReShape.hxx>

#include <Standard_NotImplemented.hxx>

ShapeBuild_ReShape::ShapeBuild_ReShape() { throw Standard_NotImplemented("ShapeBuild_ReShape::ShapeBuild_ReShape"); }

void ShapeBuild_ReShape::Clear() { throw Standard_NotImplemented("ShapeBuild_ReShape::Clear"); }

void ShapeBuild_ReShape::Replace(const TopoDS_Shape& theOld, const TopoDS_Shape& theNew)
{
  throw Standard_NotImplemented("ShapeBuild_ReShape::Replace");
}

void ShapeBuild_ReShape::Remove(const TopoDS_Shape& theShape)
{
  throw Standard_NotImplemented("ShapeBuild_ReShape::Remove");
}

Standard_Boolean ShapeBuild_ReShape::IsRecorded(const TopoDS_Shape& theShape) const
{
  throw Standard_NotImplemented("ShapeBuild_ReShape::IsRecorded");
}

TopoDS_Shape ShapeBuild_ReShape::Value(const TopoDS_Shape& theShape) const
{
  throw Standard_NotImplemented("ShapeBuild_ReShape::Value");
}

TopoDS_Shape ShapeBuild_ReShape::Apply(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil)
{
  throw Standard_NotImplemented("ShapeBuild_ReShape::Apply");
}
