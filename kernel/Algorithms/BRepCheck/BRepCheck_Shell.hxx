#ifndef BRepCheck_Shell_HeaderFile
#define BRepCheck_Shell_HeaderFile

#include <BRepCheck_Status.hxx>
#include <TopoDS_Shell.hxx>

//! Checks of a shell's topology: every edge (not degenerated, not seam of
//! one face) used by exactly two faces with opposite orientations.
class BRepCheck_Shell
{
public:
  explicit BRepCheck_Shell(const TopoDS_Shell& theShell);

  //! BRepCheck_EmptyShell without faces; BRepCheck_NotClosed when an edge
  //! has one face (a free boundary); BRepCheck_InvalidMultiConnexity when
  //! an edge has more than two; else BRepCheck_NoError. theUpdate is
  //! accepted for callers' sake; the answer is computed once.
  BRepCheck_Status Closed(const Standard_Boolean theUpdate = Standard_False);
  //! BRepCheck_BadOrientation when two faces use an edge in the same
  //! direction (faces not coherently oriented); for a closed shell also
  //! when its faces point inwards (negative enclosed volume).
  BRepCheck_Status Orientation(const Standard_Boolean theUpdate = Standard_False);

private:
  TopoDS_Shell myShell;
  Standard_Boolean myClosedDone = Standard_False;
  BRepCheck_Status myClosed = BRepCheck_NoError;
  Standard_Boolean myOrientDone = Standard_False;
  BRepCheck_Status myOrient = BRepCheck_NoError;
};

#endif
