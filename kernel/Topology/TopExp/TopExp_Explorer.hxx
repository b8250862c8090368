#ifndef TopExp_Explorer_HeaderFile
#define TopExp_Explorer_HeaderFile

#include <TopoDS_Iterator.hxx>

#include <vector>

//! Visits, depth first in the order of the sub-shapes, every occurrence of
//! the sub-shapes of one kind inside a shape, skipping whatever lies inside
//! shapes of the kind to avoid. A sub-shape reached along several paths is
//! visited each time. Each one is given with the orientation and location
//! accumulated along its path.
//!
//! When the shape itself is of the kind searched, it is the only visit.
//! Nothing is visited in a null shape, for TopAbs_SHAPE, or when the shape
//! is a simpler kind than the one searched.
class TopExp_Explorer
{
public:
  TopExp_Explorer() : myToFind(TopAbs_SHAPE), myToAvoid(TopAbs_SHAPE), myHasMore(Standard_False) {}
  TopExp_Explorer(const TopoDS_Shape& theShape,
                  const TopAbs_ShapeEnum theToFind,
                  const TopAbs_ShapeEnum theToAvoid = TopAbs_SHAPE)
  {
    Init(theShape, theToFind, theToAvoid);
  }

  void Init(const TopoDS_Shape& theShape,
            const TopAbs_ShapeEnum theToFind,
            const TopAbs_ShapeEnum theToAvoid = TopAbs_SHAPE);

  Standard_Boolean More() const { return myHasMore; }
  void Next();

  //! The current sub-shape; Standard_NoSuchObject when there is none.
  const TopoDS_Shape& Current() const;
  const TopoDS_Shape& Value() const { return Current(); }

  //! Restarts on the same shape and kinds.
  void ReInit() { Init(myShape, myToFind, myToAvoid); }

  const TopoDS_Shape& ExploredShape() const { return myShape; }

  //! Number of nested iterators open: 0 when the current shape is the explored shape itself.
  Standard_Integer Depth() const { return static_cast<Standard_Integer>(myStack.size()); }

  void Clear();

private:
  //! Moves along the open iterators, from their current positions
  //! included, to the next shape of the kind searched.
  void findNext();

private:
  std::vector<TopoDS_Iterator> myStack;
  TopoDS_Shape myShape;
  TopAbs_ShapeEnum myToFind;
  TopAbs_ShapeEnum myToAvoid;
  Standard_Boolean myHasMore;
};

#endif
