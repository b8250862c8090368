#ifndef ShapeAnalysis_WireOrder_HeaderFile
#define ShapeAnalysis_WireOrder_HeaderFile

#include <NCollection_Vector.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

//! Orders pieces (edges given by their start and end points, 3D or 2D) into
//! chains: Ordered(n) is the piece at position n, negative when it runs
//! reversed. Neighbours are found through a grid of end points, so the cost
//! grows with the number of pieces, not its square.
//!
//! Status(): 0 the pieces follow as given; 1 reordered into one closed
//! chain; 2 reordered with gaps above the tolerance; 3 several chains
//! (loops); -1 some could not be chained; -10 not done.
class ShapeAnalysis_WireOrder
{
public:
  //! 3D mode with tolerance 1e-7.
  ShapeAnalysis_WireOrder();
  ShapeAnalysis_WireOrder(const Standard_Boolean theMode3D, const Standard_Real theTol);

  void SetMode(const Standard_Boolean theMode3D, const Standard_Real theTol);
  Standard_Real Tolerance() const { return myTol; }
  void Clear();
  //! Appends a piece (3D points; in 2D mode their X and Y are used).
  void Add(const gp_XYZ& theStart, const gp_XYZ& theEnd);
  void Add(const gp_XY& theStart, const gp_XY& theEnd);
  Standard_Integer NbEdges() const;

  //! When set, closed chains are kept as loops rather than merged into one.
  Standard_Boolean& KeepLoopsMode() { return myKeepLoops; }
  //! Orders the pieces; theClosed expects one closed chain.
  void Perform(const Standard_Boolean theClosed = Standard_True);
  Standard_Boolean IsDone() const { return myStatus != -10; }
  Standard_Integer Status() const { return myStatus; }
  //! The piece at position theN (1..NbEdges), negative when reversed;
  //! Standard_OutOfRange otherwise or when not done.
  Standard_Integer Ordered(const Standard_Integer theN) const;
  //! The gap before position theN: from the end of position theN - 1, or
  //! for the first position of a chain from the end of the chain's last;
  //! the largest one for 0.
  Standard_Real Gap(const Standard_Integer theN = 0) const;
  //! Chains found: NbChains, and the positions of chain theNum.
  Standard_Integer NbChains() const;
  void Chain(const Standard_Integer theNum, Standard_Integer& theN1, Standard_Integer& theN2) const;

private:
  static constexpr Standard_Integer THE_BLOCK = 16;
  Standard_Boolean myMode3D = Standard_True;
  Standard_Real myTol = 1.0e-7;
  Standard_Boolean myKeepLoops = Standard_False;
  Standard_Integer myStatus = -10;
  // Most wires have a handful of edges, and a wire order is made for each:
  // small blocks, which grow by doubling for long wires.
  NCollection_Vector<gp_XYZ> myStarts{ THE_BLOCK };
  NCollection_Vector<gp_XYZ> myEnds{ THE_BLOCK };
  NCollection_Vector<Standard_Integer> myOrder{ THE_BLOCK };
  NCollection_Vector<Standard_Real> myGaps{ THE_BLOCK };
  NCollection_Vector<Standard_Integer> myChains{ THE_BLOCK };
};

#endif
