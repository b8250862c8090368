#ifndef TopoDS_Wire_HeaderFile
#define TopoDS_Wire_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a wire (or null); TopoDS::Wire() makes one from a shape.
class TopoDS_Wire : public TopoDS_Shape
{
public:
  TopoDS_Wire() {}
};

#endif
