#ifndef BRepMesh_DelaunCore_HeaderFile
#define BRepMesh_DelaunCore_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdint>
#include <string>
#include <vector>

//! The triangulation engine behind BRepMesh_Delaun, on plain index arrays.
//!
//! Holds a constrained Delaunay triangulation of points in the plane. The
//! outside of the convex hull is closed by "ghost" triangles sharing one
//! vertex at infinity, so every edge has two sides and point location never
//! leaves the mesh. Points are inserted in a biased randomised Hilbert order
//! with walking location and Lawson flips; constraint segments are then
//! recovered by removing the triangles they cross and re-triangulating the
//! two cavities. All geometric decisions use exact predicates.
//!
//! Failures raise Standard_ConstructionError with a message starting with
//! "BRepMesh_Delaun: ": non-finite or out-of-range coordinates, a vertex
//! index out of range, constraints that cross each other, or an
//! inconsistent mesh. Every loop is bounded by the size of the mesh.
class BRepMesh_DelaunCore
{
public:
  //! Flags of one side of an edge.
  enum EdgeFlag : uint8_t
  {
    EdgeFlag_Constrained = 1, //!< the edge is a constraint and never flips
    EdgeFlag_FrontierIn  = 2, //!< a frontier with the domain on this side
    EdgeFlag_FrontierOut = 4  //!< a frontier with the domain on the other side
  };

  //! The vertex at infinity shared by all ghost triangles.
  static const int THE_GHOST = -1;

  struct Point
  {
    double X;
    double Y;
  };

  //! Largest absolute coordinate accepted: keeps every product of the exact
  //! predicates away from overflow.
  static double MaxCoordinate() { return 1.0e60; }

  //! Takes the points; nothing is triangulated yet.
  explicit BRepMesh_DelaunCore(const std::vector<Point>& thePoints);

  //! Triangulates all points given so far. Coincident points collapse into
  //! one vertex (see Representative). When every point is collinear no
  //! triangle exists, IsBuilt() is false and constraints are only recorded.
  void Build();

  //! True when the triangulation has at least one triangle.
  bool IsBuilt() const { return myIsBuilt; }

  int NbPoints() const { return (int)myInputPnts.size(); }
  const Point& GetPoint(const int theIndex) const { return myInputPnts[theIndex]; }

  //! The vertex standing for point theIndex: itself, or the earlier point it
  //! coincides with.
  int Representative(const int theIndex) const { return myRepr[theIndex]; }

  //! Adds and inserts one point; returns its representative vertex.
  int AddPoint(const Point& thePoint);

  //! Makes the segment between two vertices a constraint. theLeftFlags go to
  //! the side left of theFrom -> theTo, theRightFlags to the other side; a
  //! constraint passing through other vertices is split at them.
  void InsertConstraint(const int theFrom, const int theTo,
                        const uint8_t theLeftFlags, const uint8_t theRightFlags);

  //! Triangles inside the domain as vertex triples in counter-clockwise
  //! order. With frontier constraints the domain is every region enclosed by
  //! frontier edges with the domain side facing it; a region that reaches the
  //! hull or that sees the outer side of a frontier edge is left out. Without
  //! frontier constraints the domain is the convex hull.
  void DomainTriangles(std::vector<int>& theTriangles) const;

  //! The domain as an edge list and triangles referring to it.
  struct Output
  {
    std::vector<int>     Edges;         //!< two vertices per edge
    std::vector<uint8_t> EdgeFlags;     //!< per edge, flags of the side left of its direction
    int                  NbConstrained; //!< the first edges are the constrained ones, all of them
    std::vector<int>     Triangles;     //!< three vertices per domain triangle, counter-clockwise
    std::vector<int>     TriangleEdges; //!< per triangle corner i, the edge from corner i to i + 1: its index + 1, negated when it runs the other way

    //! Working storage of Export, kept with the output so that the exports
    //! of a refinement, round after round, reuse their memory.
    struct Work
    {
      std::vector<int>  EdgeOf;  //!< per half-edge, its edge number + 1, signed by direction
      std::vector<int>  Members; //!< the domain triangles
      std::vector<char> Seen;    //!< per triangle, its region's mark
      std::vector<int>  Region;  //!< the region being flooded
    } Scratch;
  };

  //! Fills theOutput: every constrained edge (after splitting at vertices
  //! lying on it, from its domain side when it has one), then the other
  //! edges of the domain triangles.
  void Export(Output& theOutput) const;

  //! Flags of the side of edge (theFrom, theTo) on its left, or -1 when the
  //! two vertices are not joined by an edge.
  int EdgeFlags(const int theFrom, const int theTo) const;

  //! Checks the combinatorial and geometric invariants of the mesh (twins,
  //! orientation, ghost layout, constrained Delaunay property when
  //! theCheckDelaunay); returns false and fills theError on the first fault.
  bool Validate(const bool theCheckDelaunay, std::string* theError = nullptr) const;

private:
  enum LocationKind : int
  {
    Location_Inside,
    Location_OnEdge,
    Location_OnVertex,
    Location_Outside
  };

  struct Location
  {
    LocationKind Kind;
    int          Ref; //!< triangle for Inside/Outside, half-edge for OnEdge, vertex for OnVertex
  };

  struct Constraint
  {
    int     From;
    int     To;
    uint8_t Left;
    uint8_t Right;
  };

  // Half-edge h = 3 * triangle + i is the edge opposite corner i, running
  // from corner i + 1 to corner i + 2 with its triangle on the left.
  static int nextOf(const int theH) { return theH % 3 == 2 ? theH - 2 : theH + 1; }
  static int prevOf(const int theH) { return theH % 3 == 0 ? theH + 2 : theH - 1; }
  int origin(const int theH) const { return myTriV[nextOf(theH)]; }
  int target(const int theH) const { return myTriV[prevOf(theH)]; }
  bool isLive(const int theT) const { return myTriV[3 * theT] != THE_DELETED; }
  int ghostCorner(const int theT) const;

  int orient(const int theA, const int theB, const int theC) const;
  int orient(const int theA, const int theB, const Point& theP) const;
  static bool isBetween(const Point& theA, const Point& theB, const Point& theP);

  int newTriangle(const int theA, const int theB, const int theC);
  void deleteTriangle(const int theT);
  void link(const int theH1, const int theH2)
  {
    myTriN[theH1] = theH2;
    myTriN[theH2] = theH1;
  }

  void spatialOrder(const std::vector<Point>& thePoints, std::vector<int>& theOrder);
  bool makeFirstTriangle(std::vector<int>& theOrder);
  int insertVertex(const int theV);
  Location locate(const Point& theP);
  Location locateByScan(const Point& theP) const;
  Location classifyIn(const int theT, const Point& theP) const;
  void splitTriangle(const int theT, const int theV);
  void splitEdge(const int theH, const int theV);
  void legalize(const int theV);
  bool inDisk(const int theH, const int theD) const;
  void flip(const int theH);
  void insertSegment(const int theFrom, const int theTo,
                     const uint8_t theLeftFlags, const uint8_t theRightFlags);
  void removeLoops(std::vector<int>& theChain, std::vector<int>& theTwins, std::vector<uint8_t>& theFlags,
                   std::vector<int>& theInner, std::vector<Constraint>& theLost);
  void retriangulateCavity(const std::vector<int>& thePolygon,
                           const std::vector<int>& theTwins,
                           const std::vector<uint8_t>& theFlags,
                           int& theBaseHalfEdge);
  int findHalfEdge(const int theFrom, const int theTo) const;
  void domainMembers(std::vector<int>& theMembers) const;

  //! domainMembers with the flood's working storage given.
  void domainMembers(std::vector<int>& theMembers, std::vector<char>& theSeen, std::vector<int>& theRegion) const;
  uint32_t random();

  [[noreturn]] static void fail(const char* theWhat);

private:
  static const int THE_DELETED = -2;

  // Vertices are numbered in insertion order, so that neighbours in the mesh
  // are neighbours in memory; callers see the numbers of their input.
  std::vector<Point>      myInputPnts;  //!< points by input number
  std::vector<Point>      myPnts;       //!< points by vertex number
  std::vector<int>        myInput;      //!< input number of each vertex
  std::vector<int>        myVertex;     //!< vertex number of each input point
  std::vector<int>        myRepr;       //!< input number of the representative of each input point
  std::vector<int>        myTriV;
  std::vector<int>        myTriN;
  std::vector<uint8_t>    myTriF;
  std::vector<int>        myFree;
  std::vector<int>        myVertexEdge; //!< a half-edge starting the star of each vertex: myTriV[h] == v
  std::vector<int>        myStack;
  std::vector<int>        myChainPos;   //!< scratch: position of a vertex on a cavity chain, -1 off it
  std::vector<Constraint> myConstraints;
  int                     myLast;
  uint32_t                myRandom;
  bool                    myIsBuilt;
  bool                    myHasFrontier;
};

#endif
