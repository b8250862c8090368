#include <ShapeFix_Face.hxx>

#include <Standard_NotImplemented.hxx>

void ShapeFix_Face::Init(const TopoDS_Face& theFace) { throw Standard_NotImplemented("ShapeFix_Face::Init"); }

void ShapeFix_Face::SetPrecision(const Standard_Real thePrec)
{
  throw Standard_NotImplemented("ShapeFix_Face::SetPrecision");
}

Standard_Boolean ShapeFix_Face::FixOrientation() { throw Standard_NotImplemented("ShapeFix_Face::FixOrientation"); }

Standard_Boolean ShapeFix_Face::FixMissingSeam() { throw Standard_NotImplemented("ShapeFix_Face::FixMissingSeam"); }

Standard_Boolean ShapeFix_Face::Perform() { throw Standard_NotImplemented("ShapeFix_Face::Perform"); }

Standard_Boolean ShapeFix_Face::Status(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeFix_Face::Status");
}
