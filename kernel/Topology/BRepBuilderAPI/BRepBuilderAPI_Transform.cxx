#include <BRepBuilderAPI_Transform.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_Transform::BRepBuilderAPI_Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Transform::BRepBuilderAPI_Transform");
}

BRepBuilderAPI_Transform::BRepBuilderAPI_Transform(const TopoDS_Shape& theS, const gp_Trsf& theT,
                                                   const Standard_Boolean theCopyGeom)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Transform::BRepBuilderAPI_Transform");
}

void BRepBuilderAPI_Transform::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Transform::Perform");
}

const TopoDS_Shape& BRepBuilderAPI_Transform::ModifiedShape(const TopoDS_Shape& theS) const
{
  throw Standard_NotImplemented("BRepBuilderAPI_Transform::ModifiedShape");
}
