#ifndef BRepBuilderAPI_MakeShape_HeaderFile
#define BRepBuilderAPI_MakeShape_HeaderFile

#include <TopoDS_Shape.hxx>

//! Base of the B-Rep builders: whether the shape is made, and the shape.
//! Builders compute at construction (or in Perform / Add); Build() does
//! nothing more for them. Degenerate input makes a builder not done; only
//! the result accessors raise.
class BRepBuilderAPI_MakeShape
{
public:
  virtual ~BRepBuilderAPI_MakeShape() {}

  virtual void Build() {}
  Standard_Boolean IsDone() const { return myDone; }
  //! The shape; StdFail_NotDone "BRepBuilderAPI_MakeShape::Shape() - not done" when not done.
  virtual const TopoDS_Shape& Shape();
  operator TopoDS_Shape() { return Shape(); }

protected:
  BRepBuilderAPI_MakeShape() = default;

  TopoDS_Shape myShape;
  Standard_Boolean myDone = Standard_False;
};

#endif
