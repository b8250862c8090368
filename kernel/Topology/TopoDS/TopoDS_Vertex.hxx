#ifndef TopoDS_Vertex_HeaderFile
#define TopoDS_Vertex_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a vertex (or null); TopoDS::Vertex() makes one from a shape.
class TopoDS_Vertex : public TopoDS_Shape
{
public:
  TopoDS_Vertex() {}
};

#endif
