#ifndef TopoDS_Solid_HeaderFile
#define TopoDS_Solid_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a solid (or null); TopoDS::Solid() makes one from a shape.
class TopoDS_Solid : public TopoDS_Shape
{
public:
  TopoDS_Solid() {}
};

#endif
