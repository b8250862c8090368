#ifndef MeshData_DataRange_HeaderFile
#define MeshData_DataRange_HeaderFile

#include <TCollection_AsciiString.hxx>

//! The nodes and elements of one mesh view that a builder works on, bounds
//! inclusive; all four bounds -1 select nothing.
struct MeshData_DataRange
{
  TCollection_AsciiString Name;
  int NodeLower;
  int NodeUpper;
  int ElemLower;
  int ElemUpper;

  MeshData_DataRange() : NodeLower(-1), NodeUpper(-1), ElemLower(-1), ElemUpper(-1) {}

  MeshData_DataRange(const int theNodeLower, const int theNodeUpper, const int theElemLower, const int theElemUpper)
  : NodeLower(theNodeLower), NodeUpper(theNodeUpper), ElemLower(theElemLower), ElemUpper(theElemUpper)
  {
  }

  //! False for a negative bound or an empty node range: such a range contributes nothing.
  bool IsUsable() const
  {
    return NodeLower >= 0 && NodeUpper >= 0 && ElemLower >= 0 && ElemUpper >= 0 && NodeUpper - NodeLower + 1 > 0;
  }
};

#endif
