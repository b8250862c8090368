#ifndef TopoDS_Iterator_HeaderFile
#define TopoDS_Iterator_HeaderFile

#include <NCollection_List.hxx>
#include <TopoDS_Shape.hxx>

//! Visits the direct sub-shapes of a shape in the order they were added.
//! With cumulation, each sub-shape is given as seen from outside the
//! shape: its orientation composed with the shape's and its location
//! preceded by the shape's. Without, as stored inside the shape.
class TopoDS_Iterator
{
public:
  TopoDS_Iterator() : myOrientation(TopAbs_FORWARD) {}
  TopoDS_Iterator(const TopoDS_Shape& theShape,
                  const Standard_Boolean theCumOri = Standard_True,
                  const Standard_Boolean theCumLoc = Standard_True)
  {
    Initialize(theShape, theCumOri, theCumLoc);
  }

  void Initialize(const TopoDS_Shape& theShape,
                  const Standard_Boolean theCumOri = Standard_True,
                  const Standard_Boolean theCumLoc = Standard_True);

  Standard_Boolean More() const { return myIter.More(); }
  void Next();

  //! The current sub-shape; Standard_NoSuchObject when there is none.
  const TopoDS_Shape& Value() const;

private:
  void updateCurrent();

private:
  quorvane::handle<TopoDS_TShape> myTShape; //!< keeps the iterated list alive
  NCollection_List<TopoDS_Shape>::Iterator myIter;
  TopoDS_Shape myShape;
  TopAbs_Orientation myOrientation;
  TopLoc_Location myLocation;
};

#endif
