#ifndef BRepBuilderAPI_ModifyShape_HeaderFile
#define BRepBuilderAPI_ModifyShape_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>

//! Base of the builders that make a modified copy of a shape: the copy of
//! each of its sub-shapes.
class BRepBuilderAPI_ModifyShape : public BRepBuilderAPI_MakeShape
{
public:
  //! The shape made from theS, the original or a sub-shape of it, with
  //! theS's orientation; StdFail_NotDone
  //! "BRepBuilderAPI_ModifyShape::ModifiedShape() - not done" when not done,
  //! Standard_NoSuchObject "BRepBuilderAPI_ModifyShape::ModifiedShape() - not
  //! a sub-shape of the original" for any other shape.
  virtual const TopoDS_Shape& ModifiedShape(const TopoDS_Shape& theS) const;

protected:
  BRepBuilderAPI_ModifyShape() = default;

  TopoDS_Shape myOriginal;
  //! Original sub-shapes (forward, located as in the original) to their copies.
  TopTools_DataMapOfShapeShape myModified;
};

#endif
