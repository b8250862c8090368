#ifndef BRepMesh_PairOfIndex_HeaderFile
#define BRepMesh_PairOfIndex_HeaderFile

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeDef.hxx>

//! The at most two elements on the sides of a link.
class BRepMesh_PairOfIndex
{
public:
  BRepMesh_PairOfIndex() { Clear(); }

  void Clear() { myIndex[0] = myIndex[1] = -1; }

  //! Adds an index; a third one raises Standard_OutOfRange.
  void Append(const Standard_Integer theIndex)
  {
    if (myIndex[0] < 0)
      myIndex[0] = theIndex;
    else if (myIndex[1] < 0)
      myIndex[1] = theIndex;
    else
      throw Standard_OutOfRange("BRepMesh_PairOfIndex::Append, more than two index to store");
  }

  Standard_Boolean IsEmpty() const { return myIndex[0] < 0 && myIndex[1] < 0; }
  Standard_Boolean IsFull() const { return myIndex[0] >= 0 && myIndex[1] >= 0; }
  Standard_Integer Extent() const { return (myIndex[0] < 0 ? 0 : 1) + (myIndex[1] < 0 ? 0 : 1); }

  Standard_Integer FirstIndex() const { return myIndex[0]; }
  Standard_Integer LastIndex() const { return myIndex[1] >= 0 ? myIndex[1] : myIndex[0]; }

  //! theNum 1 or 2.
  Standard_Integer Index(const Standard_Integer theNum) const
  {
    if (theNum < 1 || theNum > Extent())
      throw Standard_OutOfRange("BRepMesh_PairOfIndex::Index, requested index is out of range");
    return myIndex[theNum - 1];
  }

  //! Removes the index at position theNum (1 or 2), shifting the second down.
  void RemoveIndex(const Standard_Integer theNum)
  {
    if (theNum < 1 || theNum > Extent())
      throw Standard_OutOfRange("BRepMesh_PairOfIndex::RemoveIndex, requested index is out of range");
    if (theNum == 1)
      myIndex[0] = myIndex[1];
    myIndex[1] = -1;
  }

private:
  Standard_Integer myIndex[2];
};

#endif
