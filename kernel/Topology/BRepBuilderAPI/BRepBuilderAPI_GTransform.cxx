#include <BRepBuilderAPI_GTransform.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const gp_GTrsf& theT)
{
  throw Standard_NotImplemented("BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform");
}

BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform(const TopoDS_Shape& theS, const gp_GTrsf& theT,
                                                     const Standard_Boolean theCopy)
{
  throw Standard_NotImplemented("BRepBuilderAPI_GTransform::BRepBuilderAPI_GTransform");
}

void BRepBuilderAPI_GTransform::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopy)
{
  throw Standard_NotImplemented("BRepBuilderAPI_GTransform::Perform");
}
