#ifndef BRepBuilderAPI_ModifyShape_HeaderFile
#define BRepBuilderAPI_ModifyShape_HeaderFile

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_ListOfShape.hxx>

#include <functional>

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

  //! The shapes made from theS: its ModifiedShape for the original and its
  //! sub-shapes, none for other shapes or when not done.
  const TopTools_ListOfShape& Modified(const TopoDS_Shape& theS) const;

protected:
  BRepBuilderAPI_ModifyShape() = default;

  //! Starts over on the original theS: nothing made yet.
  void start(const TopoDS_Shape& theS)
  {
    myDone = Standard_False;
    myShape.Nullify();
    myModified.Clear();
    myOriginal = theS;
  }

  //! Binds the original theS and each of its sub-shapes (forward) to what theImage makes of it.
  void bindSubShapes(const TopoDS_Shape& theS, const std::function<TopoDS_Shape(const TopoDS_Shape&)>& theImage);

  TopoDS_Shape myOriginal;
  //! Original sub-shapes (forward, located as in the original) to their copies.
  TopTools_DataMapOfShapeShape myModified;

private:
  mutable TopoDS_Shape myResult;
  mutable TopTools_ListOfShape myList;
};

#endif
