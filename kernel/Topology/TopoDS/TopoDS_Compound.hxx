#ifndef TopoDS_Compound_HeaderFile
#define TopoDS_Compound_HeaderFile

#include <TopoDS_Shape.hxx>

//! A shape known to be a compound (or null); TopoDS::Compound() makes one from a shape.
class TopoDS_Compound : public TopoDS_Shape
{
public:
  TopoDS_Compound() {}
};

#endif
