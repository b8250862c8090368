#ifndef TopoDS_Shell_HeaderFile
#define TopoDS_Shell_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a shell (or null); TopoDS::Shell() makes one from a shape.
class TopoDS_Shell : public TopoDS_Shape
{
public:
  TopoDS_Shell() {}
};

#endif
