#ifndef TopoDS_Edge_HeaderFile
#define TopoDS_Edge_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be an edge (or null); TopoDS::Edge() makes one from a shape.
class TopoDS_Edge : public TopoDS_Shape
{
public:
  TopoDS_Edge() {}
};

#endif
