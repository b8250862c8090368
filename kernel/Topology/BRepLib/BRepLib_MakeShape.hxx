#ifndef BRepLib_MakeShape_HeaderFile
#define BRepLib_MakeShape_HeaderFile

#include <TopoDS_Shape.hxx>

//! Base of the B-Rep makers that compute at construction: whether the
//! shape is made, and the shape.
class BRepLib_MakeShape
{
public:
  virtual ~BRepLib_MakeShape() {}

  Standard_Boolean IsDone() const { return myDone; }
  //! The shape; StdFail_NotDone "BRepLib_MakeShape::Shape() - not done" when not done.
  const TopoDS_Shape& Shape() const;
  operator TopoDS_Shape() const { return Shape(); }

protected:
  BRepLib_MakeShape() = default;

  TopoDS_Shape myShape;
  Standard_Boolean myDone = Standard_False;
};

#endif
