#ifndef TopoDS_Face_HeaderFile
#define TopoDS_Face_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a face (or null); TopoDS::Face() makes one from a shape.
class TopoDS_Face : public TopoDS_Shape
{
public:
  TopoDS_Face() {}
};

#endif
