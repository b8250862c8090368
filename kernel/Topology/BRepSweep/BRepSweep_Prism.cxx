#include <BRepSweep_Prism.hxx>

#include <Standard_NotImplemented.hxx>

BRepSweep_Prism::BRepSweep_Prism(const TopoDS_Shape& theS, const gp_Vec& theV, const Standard_Boolean theCopy,
                                 const Standard_Boolean theCanonize)
{
  throw Standard_NotImplemented("BRepSweep_Prism::BRepSweep_Prism");
}

const TopoDS_Shape& BRepSweep_Prism::Shape() const
{
  throw Standard_NotImplemented("BRepSweep_Prism::Shape");
}

const TopoDS_Shape& BRepSweep_Prism::FirstShape() const
{
  throw Standard_NotImplemented("BRepSweep_Prism::FirstShape");
}

const TopoDS_Shape& BRepSweep_Prism::LastShape() const
{
  throw Standard_NotImplemented("BRepSweep_Prism::LastShape");
}
