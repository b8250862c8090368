#include <ShapeFix.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean ShapeFix::SameParameter(const TopoDS_Shape& theShape, const Standard_Boolean theEnforce,
                                         const Standard_Real thePrecision)
{
  throw Standard_NotImplemented("ShapeFix::SameParameter");
}
