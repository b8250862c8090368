#ifndef Poly_Connect_HeaderFile
#define Poly_Connect_HeaderFile

#include <Poly_Triangulation.hxx>

#include <vector>

//! Adjacency of a triangulation: the triangles next to each triangle and
//! the triangles around each node.
//!
//! Neighbour i of a triangle (n1, n2, n3) is the triangle across the edge
//! opposite node i: neighbour 1 across (n2, n3), 2 across (n3, n1), 3 across
//! (n1, n2). An edge used by one triangle only, or by more than two
//! (non-manifold), has no neighbour: 0. Triangles that refer to a node
//! outside the triangulation are left out.
class Poly_Connect
{
public:
  Poly_Connect() : myCurrent(0), myEnd(0) {}
  explicit Poly_Connect(const quorvane::handle<Poly_Triangulation>& theTriangulation) : myCurrent(0), myEnd(0)
  {
    Load(theTriangulation);
  }

  //! Computes the adjacency of theTriangulation (a null handle gives none).
  void Load(const quorvane::handle<Poly_Triangulation>& theTriangulation);

  const quorvane::handle<Poly_Triangulation>& Triangulation() const { return myTriangulation; }

  //! A triangle that uses node theNode (the lowest index), 0 if none.
  Standard_Integer Triangle(const Standard_Integer theNode) const;

  //! The three neighbours of triangle theTriangle, 0 where there is none.
  //! Standard_OutOfRange when theTriangle is not a triangle index.
  void Triangles(const Standard_Integer theTriangle,
                 Standard_Integer& theT1, Standard_Integer& theT2, Standard_Integer& theT3) const;

  //! For each neighbour of theTriangle, its node opposite the shared edge; 0 without neighbour.
  void Nodes(const Standard_Integer theTriangle,
             Standard_Integer& theN1, Standard_Integer& theN2, Standard_Integer& theN3) const;

  //! Starts iterating, in increasing order, over the triangles that use node theNode.
  void Initialize(const Standard_Integer theNode);
  Standard_Boolean More() const { return myCurrent < myEnd; }
  void Next()
  {
    if (myCurrent < myEnd)
      ++myCurrent;
  }
  //! The current triangle of the iteration.
  Standard_Integer Value() const;

private:
  //! The three entries of theTriangle in theData; Standard_OutOfRange(theWhere) for another index.
  const Standard_Integer* triple(const std::vector<Standard_Integer>& theData, const Standard_Integer theTriangle,
                                 const char* theWhere) const;

private:
  quorvane::handle<Poly_Triangulation> myTriangulation;
  Standard_Integer myNodeLower = 1;
  Standard_Integer myTriLower = 1;
  std::vector<Standard_Integer> myAdjacent;   //!< 3 neighbours per triangle
  std::vector<Standard_Integer> myOpposite;   //!< 3 opposite nodes per triangle
  std::vector<Standard_Integer> myNodeStart;  //!< start of each node's list in myNodeTris (NbNodes + 1 entries)
  std::vector<Standard_Integer> myNodeTris;   //!< triangles around each node, increasing
  size_t myCurrent;
  size_t myEnd;
};

#endif
