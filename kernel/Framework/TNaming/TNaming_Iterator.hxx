#ifndef TNaming_Iterator_HeaderFile
#define TNaming_Iterator_HeaderFile

#include <TNaming_NamedShape.hxx>

//! Iterates the (old, new) pairs of a named shape.
class TNaming_Iterator
{
public:
  explicit TNaming_Iterator(const quorvane::handle<TNaming_NamedShape>& theNamedShape)
  : myNamedShape(theNamedShape), myIndex(0) {}
  //! The pairs of the named shape of theLabel (none when it has none).
  explicit TNaming_Iterator(const TDF_Label& theLabel) : myIndex(0)
  {
    theLabel.FindAttribute(TNaming_NamedShape::GetID(), myNamedShape);
  }

  Standard_Boolean More() const
  {
    return !myNamedShape.IsNull() && myIndex < myNamedShape->Pairs().size();
  }
  void Next() { ++myIndex; }
  const TopoDS_Shape& OldShape() const { return myNamedShape->Pairs()[myIndex].first; }
  const TopoDS_Shape& NewShape() const { return myNamedShape->Pairs()[myIndex].second; }
  //! True for a pair of a modification (MODIFY).
  Standard_Boolean IsModification() const { return myNamedShape->Evolution() == TNaming_MODIFY; }
  TNaming_Evolution Evolution() const { return myNamedShape->Evolution(); }

private:
  quorvane::handle<TNaming_NamedShape> myNamedShape;
  std::size_t                          myIndex;
};

#endif
