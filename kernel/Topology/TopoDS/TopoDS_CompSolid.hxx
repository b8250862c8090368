#ifndef TopoDS_CompSolid_HeaderFile
#define TopoDS_CompSolid_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a compsolid (or null); TopoDS::CompSolid() makes one from a shape.
class TopoDS_CompSolid : public TopoDS_Shape
{
public:
  TopoDS_CompSolid() {}
};

#endif
