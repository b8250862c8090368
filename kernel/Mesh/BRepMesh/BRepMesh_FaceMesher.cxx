#include <BRepMesh_FaceMesher.hxx>

#include <BRepMesh_Delaun.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <new>

namespace
{
  //! Largest triangle count of one face: the refinement fails rather than
  //! allocate past it.
  constexpr Standard_Integer THE_MAX_TRIANGLES = 100000000;
  //! Refinement rounds; each inserts at most one node per triangle, so the
  //! mesh reaches the cap well before this count.
  constexpr Standard_Integer THE_MAX_ROUNDS = 64;
  //! Segments of one closing run along a pole line or an open gap.
  constexpr Standard_Integer THE_MAX_GAP_SEGMENTS = 4096;
  //! Part of the typical boundary segment below which two boundary points
  //! at one place are one node (and an outline that thin covers nothing).
  constexpr Standard_Real THE_SNAP_FRACTION = 0.01;
  //! Samples per direction when measuring the parameter metrics.
  constexpr Standard_Integer THE_METRIC_SAMPLES = 5;

  //! Barycentric points at which a triangle is compared with the surface:
  //! centroid, edge midpoints (1..3, edge i from node i - 1 to node i % 3),
  //! then one point towards each node.
  const Standard_Real THE_BARY[7][3] = {{1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0}, {0.5, 0.5, 0.0}, {0.0, 0.5, 0.5},
                                        {0.5, 0.0, 0.5}, {4.0 / 6.0, 1.0 / 6.0, 1.0 / 6.0},
                                        {1.0 / 6.0, 4.0 / 6.0, 1.0 / 6.0}, {1.0 / 6.0, 1.0 / 6.0, 4.0 / 6.0}};

  //! Reason a face gets no mesh; becomes its FailureText.
  class FaceFailure
  {
  public:
    explicit FaceFailure(const TCollection_AsciiString& theText) : myText(theText) {}
    const TCollection_AsciiString& Text() const { return myText; }

  private:
    TCollection_AsciiString myText;
  };

  FaceFailure capFailure()
  {
    return FaceFailure(TCollection_AsciiString("more than ") + THE_MAX_TRIANGLES + " triangles needed");
  }

  //! Spreads every bit of theValue over the result (the tables below keep
  //! their low bits as the slot; sequential node numbers must not cluster).
  inline uint64_t mix(uint64_t theValue)
  {
    theValue ^= theValue >> 30;
    theValue *= 0xbf58476d1ce4e5b9ull;
    theValue ^= theValue >> 27;
    theValue *= 0x94d049bb133111ebull;
    return theValue ^ (theValue >> 31);
  }

  //! Triangles known to be within the deflection, by their sorted nodes
  //! (node numbers start at 1, so a zero key is an empty slot): an open
  //! addressing table, twice the entries at least.
  class TriangleSet
  {
  public:
    TriangleSet() : mySlots(1024, Key{0, 0, 0}) {}

    typedef std::array<Standard_Integer, 3> Key;

    Standard_Boolean Contains(const Key& theKey) const
    {
      for (size_t i = hash(theKey);; i = (i + 1) & (mySlots.size() - 1))
      {
        if (isSame(mySlots[i], theKey))
          return Standard_True;
        if (mySlots[i][0] == 0)
          return Standard_False;
      }
    }

    void Insert(const Key& theKey)
    {
      if (2 * (myCount + 1) > mySlots.size())
      {
        std::vector<Key> anOld(mySlots.size() * 2, Key{0, 0, 0});
        anOld.swap(mySlots);
        myCount = 0;
        for (const Key& aKey : anOld)
        {
          if (aKey[0] != 0)
            place(aKey);
        }
      }
      place(theKey);
    }

  private:
    // element by element: the array's own comparison calls memcmp
    static Standard_Boolean isSame(const Key& theA, const Key& theB)
    {
      return theA[0] == theB[0] && theA[1] == theB[1] && theA[2] == theB[2];
    }

    size_t hash(const Key& theKey) const
    {
      const uint64_t aHash = mix(mix(mix(uint64_t(uint32_t(theKey[0]))) ^ uint64_t(uint32_t(theKey[1])))
                                 ^ uint64_t(uint32_t(theKey[2])));
      return size_t(aHash) & (mySlots.size() - 1);
    }

    void place(const Key& theKey)
    {
      for (size_t i = hash(theKey);; i = (i + 1) & (mySlots.size() - 1))
      {
        if (isSame(mySlots[i], theKey))
          return;
        if (mySlots[i][0] == 0)
        {
          mySlots[i] = theKey;
          ++myCount;
          return;
        }
      }
    }

    std::vector<Key> mySlots;
    size_t myCount = 0;
  };

  //! Deviations measured at link midpoints, by the link's two nodes: the two
  //! triangles of a link, in this round and later ones, share the point.
  class MidpointDeviations
  {
  public:
    MidpointDeviations() : mySlots(1024, Slot{0, 0.0}) {}

    //! The stored deviation of the link theA - theB, or a negative value.
    Standard_Real Find(const Standard_Integer theA, const Standard_Integer theB) const
    {
      const uint64_t aKey = key(theA, theB);
      for (size_t i = hash(aKey);; i = (i + 1) & (mySlots.size() - 1))
      {
        if (mySlots[i].Key == aKey)
          return mySlots[i].Value;
        if (mySlots[i].Key == 0)
          return -1.0;
      }
    }

    void Add(const Standard_Integer theA, const Standard_Integer theB, const Standard_Real theValue)
    {
      if (2 * (myCount + 1) > mySlots.size())
      {
        std::vector<Slot> anOld(mySlots.size() * 2, Slot{0, 0.0});
        anOld.swap(mySlots);
        myCount = 0;
        for (const Slot& aSlot : anOld)
        {
          if (aSlot.Key != 0)
            place(aSlot);
        }
      }
      place(Slot{key(theA, theB), theValue});
    }

  private:
    struct Slot
    {
      uint64_t Key;
      Standard_Real Value;
    };

    static uint64_t key(const Standard_Integer theA, const Standard_Integer theB)
    {
      return (uint64_t(uint32_t(std::min(theA, theB))) << 32) | uint64_t(uint32_t(std::max(theA, theB)));
    }

    size_t hash(const uint64_t theKey) const { return size_t(mix(theKey)) & (mySlots.size() - 1); }

    void place(const Slot& theSlot)
    {
      for (size_t i = hash(theSlot.Key);; i = (i + 1) & (mySlots.size() - 1))
      {
        if (mySlots[i].Key == theSlot.Key)
          return;
        if (mySlots[i].Key == 0)
        {
          mySlots[i] = theSlot;
          ++myCount;
          return;
        }
      }
    }

    std::vector<Slot> mySlots;
    size_t myCount = 0;
  };

  //! Indices of theDomain in increasing order, whatever the map's order.
  void domainIndices(const Standard_Integer theNb, const IMeshData::MapOfInteger& theDomain,
                     std::vector<Standard_Integer>& theIndices)
  {
    theIndices.clear();
    theIndices.reserve(size_t(theDomain.Extent()));
    // After a triangulation every element or link is in the domain.
    const Standard_Boolean isAll = theDomain.Extent() == theNb;
    for (Standard_Integer i = 1; i <= theNb; ++i)
    {
      if (isAll || theDomain.Contains(i))
        theIndices.push_back(i);
    }
  }

  std::vector<Standard_Integer> domainIndices(const Standard_Integer theNb, const IMeshData::MapOfInteger& theDomain)
  {
    std::vector<Standard_Integer> anIndices;
    domainIndices(theNb, theDomain, anIndices);
    return anIndices;
  }

  Standard_Boolean isFinite(const gp_Pnt& thePnt)
  {
    return std::isfinite(thePnt.X()) && std::isfinite(thePnt.Y()) && std::isfinite(thePnt.Z());
  }

  //! 3D points in cubic cells twice the minimum size: tells whether a new
  //! point comes closer than that to any point already there. A point's
  //! neighbours within the minimum size then lie in its own cell or the next
  //! one on its nearer side along each axis: 8 cells. Cells are chained in a
  //! table indexed by a hash of their numbers; a collision only lengthens a
  //! chain, the distances decide.
  class PointGrid
  {
  public:
    PointGrid(const Standard_Real theMinSize, const gp_Pnt& theOrigin, const Standard_Real theExtent,
              const size_t theExpected)
    : myMinSize(theMinSize),
      // cells never so small that a cell number leaves the integers
      myCell(std::max(2.0 * theMinSize, 1.0e-9 * theExtent)),
      myOrigin(theOrigin)
    {
      rehash(theExpected);
    }

    Standard_Boolean IsFree(const gp_Pnt& theP) const
    {
      int64_t aCell[3], aNext[3];
      const Standard_Real aCoords[3] = {theP.X() - myOrigin.X(), theP.Y() - myOrigin.Y(), theP.Z() - myOrigin.Z()};
      for (int k = 0; k < 3; ++k)
      {
        const Standard_Real aScaled = std::max(-1.0e15, std::min(1.0e15, aCoords[k] / myCell));
        const Standard_Real aFloor = std::floor(aScaled);
        aCell[k] = int64_t(aFloor);
        aNext[k] = aScaled - aFloor < 0.5 ? aCell[k] - 1 : aCell[k] + 1;
      }
      for (int i = 0; i < 8; ++i)
      {
        const int64_t aKey[3] = {i & 1 ? aNext[0] : aCell[0], i & 2 ? aNext[1] : aCell[1], i & 4 ? aNext[2] : aCell[2]};
        for (int32_t aPoint = myHeads[slot(aKey)]; aPoint >= 0; aPoint = myNext[size_t(aPoint)])
        {
          if (myPoints[size_t(aPoint)].SquareDistance(theP) < myMinSize * myMinSize)
            return Standard_False;
        }
      }
      return Standard_True;
    }

    void Add(const gp_Pnt& theP)
    {
      if (2 * (myPoints.size() + 1) > myHeads.size())
        rehash(2 * myPoints.size() + 2);
      myPoints.push_back(theP);
      link(myPoints.size() - 1);
    }

  private:
    void cellOf(const gp_Pnt& theP, int64_t (&theCell)[3]) const
    {
      const Standard_Real aCoords[3] = {theP.X() - myOrigin.X(), theP.Y() - myOrigin.Y(), theP.Z() - myOrigin.Z()};
      for (int k = 0; k < 3; ++k)
        theCell[k] = int64_t(std::floor(std::max(-1.0e15, std::min(1.0e15, aCoords[k] / myCell))));
    }

    size_t slot(const int64_t (&theCell)[3]) const
    {
      return size_t(mix(mix(mix(uint64_t(theCell[0])) ^ uint64_t(theCell[1])) ^ uint64_t(theCell[2])))
             & (myHeads.size() - 1);
    }

    void link(const size_t thePoint)
    {
      int64_t aCell[3];
      cellOf(myPoints[thePoint], aCell);
      const size_t aSlot = slot(aCell);
      myNext[thePoint] = myHeads[aSlot];
      myHeads[aSlot] = int32_t(thePoint);
    }

    void rehash(const size_t theCount)
    {
      size_t aSize = 64;
      while (aSize < 2 * theCount)
        aSize *= 2;
      myHeads.assign(aSize, -1);
      myNext.resize(std::max(myNext.size(), aSize / 2 + 1));
      for (size_t i = 0; i < myPoints.size(); ++i)
        link(i);
    }

    Standard_Real myMinSize;
    Standard_Real myCell;
    gp_Pnt myOrigin;
    std::vector<int32_t> myHeads;
    std::vector<int32_t> myNext;
    std::vector<gp_Pnt> myPoints;
  };

  //! Meshes one face record; raises FaceFailure.
  class FaceMesh
  {
  public:
    FaceMesh(IMeshData_Model& theModel, const Standard_Integer theFace, const IMeshTools_Parameters& theParameters)
    : myModel(theModel),
      myFaceIndex(theFace),
      myFace(theModel.Faces[size_t(theFace)]),
      myParameters(theParameters)
    {
    }

    void Perform(const std::vector<gp_Pnt2d>& theInteriorNodes);

  private:
    struct Node
    {
      gp_XY            UV;  //!< unscaled
      gp_Pnt           P;
      Standard_Integer Rep; //!< the node standing for this one in 3D (collapsed pole or apex runs)
      //! 1 or 2 when the surface degenerates there along u or v (a pole):
      //! the node then takes that parameter from the triangle's other nodes.
      Standard_Integer Singular;
    };

    struct Use
    {
      IMeshData_Edge*   Edge;
      IMeshData_PCurve* PCurve;
    };

    void             init();
    Use              findUse(const Standard_Integer theEdge, const TopAbs_Orientation theOrientation);
    void             addWires();
    void             addWire(const IMeshData_Wire& theWire);
    void             addBoundsRectangle();
    Standard_Integer addNode(const gp_XY& theUV, const gp_Pnt& theP, const BRepMesh_DegreeOfFreedom theMove);
    Standard_Integer find(Standard_Integer theNode);
    Standard_Boolean isSameNode(const Standard_Integer theNode, const gp_XY& theUV, const gp_Pnt& theP) const;
    Standard_Integer findUseEnd(const gp_XY& theUV, const gp_Pnt& theP) const;
    void             unite(const Standard_Integer theA, const Standard_Integer theB);
    Standard_Integer segmentsAlong(const gp_XY& theA, const gp_XY& theB) const;
    Standard_Integer join(const Standard_Integer theFrom, const Standard_Integer theTo, const Standard_Boolean isInternal);
    void             addLink(const Standard_Integer theA, const Standard_Integer theB, const Standard_Boolean isInternal);
    void             orientFrontier();
    void             markSingular();
    Standard_Boolean hasNoArea() const;
    gp_XY            scaled(const gp_XY& theUV) const
    {
      return gp_XY((theUV.X() - myFace.UMin) * myScaleU, (theUV.Y() - myFace.VMin) * myScaleV);
    }
    gp_Pnt           surfacePoint(const gp_XY& theUV) const;
    Standard_Boolean isCollapsed(const Standard_Integer (&theNodes)[3]);
    void             triangleUV(const Standard_Integer (&theNodes)[3], gp_XY (&theUV)[3]) const;
    //! Largest distance at the barycentric points between the triangle and
    //! the surface at the same (u, v); theDevs gets each point's.
    Standard_Real    measure(const Standard_Integer (&theNodes)[3], Standard_Real (&theDevs)[7]);
    Standard_Real    refine(BRepMesh_Delaun& theDelaun);
    void             store(const Standard_Real theDeviation, const Standard_Boolean isAreaLess = Standard_False);

  private:
    IMeshData_Model&                    myModel;
    Standard_Integer                    myFaceIndex;
    IMeshData_Face&                     myFace;
    const IMeshTools_Parameters&        myParameters;
    Handle(Geom_Surface)                mySurface;
    Handle(BRepMesh_DataStructureOfDelaun) myMesh;
    std::vector<Node>                   myNodes; //!< node i + 1 of myMesh
    std::vector<std::array<Standard_Integer, 2>> myFrontier;
    std::vector<std::array<Standard_Integer, 2>> myFixed;
    //! First frontier link and twice the signed (u, v) area of each outline.
    std::vector<std::pair<size_t, Standard_Real>> myOutlines;
    //! Scaled (u, v) box of each outline, same order.
    std::vector<Bnd_Box2d> myOutlineBoxes;
    //! Delaunay node of each point of each pcurve use walked, to fill Nodes.
    std::vector<std::pair<IMeshData_PCurve*, std::vector<Standard_Integer>>> myPCurveNodes;
    //! Nodes of the first and last points of the uses walked, by 3D point.
    std::map<std::array<Standard_Real, 3>, std::vector<Standard_Integer>> myUseEnds;
    Standard_Real myScaleU = 1.0, myScaleV = 1.0;
    Standard_Real myDeflection = 0.0, myAngle = 0.0, myMinSize = 0.0, myTolerance = 0.0;
    Standard_Real mySegment = 0.0; //!< typical boundary segment length, scaled (u, v)
    //! Boundary points closer than this, in 3D and in scaled (u, v), are one node.
    Standard_Real mySnap = 0.0;
    MidpointDeviations myMidpoints;
  };

  gp_Pnt FaceMesh::surfacePoint(const gp_XY& theUV) const
  {
    gp_Pnt aP;
    mySurface->D0(theUV.X(), theUV.Y(), aP);
    return aP;
  }

  void FaceMesh::init()
  {
    if (myFace.Face.IsNull())
      throw FaceFailure("no face");
    mySurface = BRep_Tool::Surface(myFace.Face);
    if (mySurface.IsNull())
      throw FaceFailure("no surface");
    const Standard_Real aBounds[4] = {myFace.UMin, myFace.UMax, myFace.VMin, myFace.VMax};
    for (Standard_Real aBound : aBounds)
    {
      if (!std::isfinite(aBound) || std::abs(aBound) >= 1.0e100)
        throw FaceFailure("(u, v) bounds not finite");
    }
    // Flat bounds are a face of no area when wires bound it (see hasNoArea).
    const Standard_Boolean isFlat = !(myFace.UMax > myFace.UMin) || !(myFace.VMax > myFace.VMin);
    if (!(myFace.UMax >= myFace.UMin) || !(myFace.VMax >= myFace.VMin) || (isFlat && myFace.Wires.empty()))
      throw FaceFailure("empty (u, v) bounds");

    myDeflection = myFace.Deflection > 0.0 ? myFace.Deflection
                 : (myParameters.DeflectionInterior > 0.0 ? myParameters.DeflectionInterior : myParameters.Deflection);
    if (!std::isfinite(myDeflection) || myDeflection <= 0.0)
      throw FaceFailure("deflection not finite and positive");
    myAngle = myFace.AngularDeflection > 0.0 ? myFace.AngularDeflection
            : (myParameters.AngleInterior > 0.0 ? myParameters.AngleInterior : myParameters.Angle);
    if (!std::isfinite(myAngle) || myAngle <= 0.0 || myAngle >= M_PI)
      myAngle = 0.5;
    myMinSize = myFace.MinSize > 0.0 && std::isfinite(myFace.MinSize) ? myFace.MinSize : 0.1 * myDeflection;

    // Parameters of unequal metrics (a cylinder's angle against its height)
    // would make the Delaunay criterion pick needles: work in (u, v) scaled by
    // the mean speed of the surface in each direction.
    Standard_Real aSumU = 0.0, aSumV = 0.0;
    for (Standard_Integer i = 0; i < THE_METRIC_SAMPLES; ++i)
    {
      for (Standard_Integer j = 0; j < THE_METRIC_SAMPLES; ++j)
      {
        const Standard_Real aU = myFace.UMin + (myFace.UMax - myFace.UMin) * (i + 0.5) / THE_METRIC_SAMPLES;
        const Standard_Real aV = myFace.VMin + (myFace.VMax - myFace.VMin) * (j + 0.5) / THE_METRIC_SAMPLES;
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        mySurface->D1(aU, aV, aP, aDU, aDV);
        aSumU += aDU.Magnitude();
        aSumV += aDV.Magnitude();
      }
    }
    if (!std::isfinite(aSumU) || !std::isfinite(aSumV))
      throw FaceFailure("surface not finite");
    const Standard_Real aNb = THE_METRIC_SAMPLES * THE_METRIC_SAMPLES;
    myScaleU = aSumU / aNb > Precision::Confusion() ? aSumU / aNb : 1.0;
    myScaleV = aSumV / aNb > Precision::Confusion() ? aSumV / aNb : 1.0;
    const gp_XY aCorner = scaled(gp_XY(myFace.UMax, myFace.VMax));
    if (!(std::abs(aCorner.X()) < 1.0e60 && std::abs(aCorner.Y()) < 1.0e60))
      throw FaceFailure("(u, v) bounds too large for the surface");

    myTolerance = Precision::Confusion();
    Standard_Real aLength = 0.0;
    Standard_Integer aNbSegments = 0;
    for (const IMeshData_Wire& aWire : myFace.Wires)
    {
      for (Standard_Integer anEdge : aWire.Edges)
      {
        if (anEdge < 0 || anEdge >= myModel.NbEdges())
          throw FaceFailure("edge index out of range");
        const IMeshData_Edge& aRecord = myModel.Edges[size_t(anEdge)];
        if (!aRecord.Edge.IsNull())
          myTolerance = std::max(myTolerance, BRep_Tool::Tolerance(aRecord.Edge));
        for (const IMeshData_PCurve& aPCurve : aRecord.PCurves)
        {
          if (aPCurve.Face != myFaceIndex || aRecord.IsDegenerated)
            continue;
          for (size_t i = 1; i < aPCurve.UV.size(); ++i)
          {
            const Standard_Real aLen = (scaled(aPCurve.UV[i].XY()) - scaled(aPCurve.UV[i - 1].XY())).Modulus();
            if (std::isfinite(aLen))
            {
              aLength += aLen;
              ++aNbSegments;
            }
          }
        }
      }
    }
    mySegment = aNbSegments > 0 ? aLength / aNbSegments
                                : std::min(myScaleU * (myFace.UMax - myFace.UMin), myScaleV * (myFace.VMax - myFace.VMin)) / 8.0;

    // Files carry edge tolerances of several millimetres: only a small part
    // of a boundary segment is a rounding gap.
    mySnap = std::min(myTolerance, THE_SNAP_FRACTION * mySegment);

    myMesh = new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(), 1000);
  }

  Standard_Integer FaceMesh::addNode(const gp_XY& theUV, const gp_Pnt& theP, const BRepMesh_DegreeOfFreedom theMove)
  {
    if (!std::isfinite(theUV.X()) || !std::isfinite(theUV.Y()) || !isFinite(theP))
      throw FaceFailure("non-finite geometry");
    const Standard_Integer anIndex = myMesh->AddNode(BRepMesh_Vertex(scaled(theUV), 0, theMove));
    if (anIndex > Standard_Integer(myNodes.size()))
      myNodes.push_back(Node{theUV, theP, anIndex, 0});
    return anIndex;
  }

  Standard_Integer FaceMesh::find(Standard_Integer theNode)
  {
    // Runs are short (one pole line), but keep the walk bounded anyway.
    for (size_t aStep = 0; aStep <= myNodes.size(); ++aStep)
    {
      const Standard_Integer aRep = myNodes[size_t(theNode - 1)].Rep;
      if (aRep == theNode)
        return theNode;
      myNodes[size_t(theNode - 1)].Rep = myNodes[size_t(aRep - 1)].Rep;
      theNode = aRep;
    }
    return theNode;
  }

  void FaceMesh::unite(const Standard_Integer theA, const Standard_Integer theB)
  {
    const Standard_Integer aRootA = find(theA), aRootB = find(theB);
    // The smaller index stays the representative: numbering does not depend
    // on which run was met first.
    if (aRootA < aRootB)
      myNodes[size_t(aRootB - 1)].Rep = aRootA;
    else if (aRootB < aRootA)
      myNodes[size_t(aRootA - 1)].Rep = aRootB;
  }

  void FaceMesh::addLink(const Standard_Integer theA, const Standard_Integer theB, const Standard_Boolean isInternal)
  {
    if (theA == theB)
      return;
    if (isInternal)
    {
      myFixed.push_back({theA, theB});
      return;
    }
    myFrontier.push_back({theA, theB});
    const gp_XY aA = myMesh->GetNode(theA).Coord(), aB = myMesh->GetNode(theB).Coord();
    myOutlines.back().second += aA.X() * aB.Y() - aB.X() * aA.Y();
    myOutlineBoxes.back().Add(gp_Pnt2d(aA));
    myOutlineBoxes.back().Add(gp_Pnt2d(aB));
  }

  //! Links theFrom to theTo. Ends at the same (u, v) are one node; ends at
  //! one 3D point whose (u, v) differ (a pole or apex line, or a wire closed
  //! only within tolerance) are joined along that line by nodes that all
  //! stand for the same 3D point; other gaps get straight links on the
  //! surface. Returns the node that stands for theTo.
  Standard_Integer FaceMesh::join(const Standard_Integer theFrom, const Standard_Integer theTo,
                                  const Standard_Boolean isInternal)
  {
    if (theFrom == theTo)
      return theTo;
    const Node aFrom = myNodes[size_t(theFrom - 1)];
    const Node aTo = myNodes[size_t(theTo - 1)];
    const Standard_Boolean isSamePoint = aFrom.P.Distance(aTo.P) <= myTolerance;
    if (isInternal && isSamePoint)
    {
      // Internal wires only need to stay connected.
      addLink(theFrom, theTo, isInternal);
      unite(theFrom, theTo);
      return theTo;
    }
    const gp_XY aMid = 0.5 * (aFrom.UV + aTo.UV);
    const Standard_Boolean isDegenerate = isSamePoint && surfacePoint(aMid).Distance(aFrom.P) <= myTolerance;
    const Standard_Real aLength = (scaled(aTo.UV) - scaled(aFrom.UV)).Modulus();
    Standard_Integer aNbSegments = 1;
    if (!isDegenerate)
      aNbSegments = segmentsAlong(aFrom.UV, aTo.UV);
    else if (mySegment > 0.0 && aLength > mySegment)
      aNbSegments = Standard_Integer(std::min<Standard_Real>(std::ceil(aLength / mySegment), THE_MAX_GAP_SEGMENTS));
    Standard_Integer aPrev = theFrom;
    for (Standard_Integer i = 1; i < aNbSegments; ++i)
    {
      const Standard_Real aT = Standard_Real(i) / aNbSegments;
      const gp_XY aUV = (1.0 - aT) * aFrom.UV + aT * aTo.UV;
      const Standard_Integer aNode = addNode(aUV, isDegenerate ? aFrom.P : surfacePoint(aUV),
                                             isInternal ? BRepMesh_Fixed : BRepMesh_Frontier);
      if (isDegenerate)
        unite(theFrom, aNode);
      addLink(aPrev, aNode, isInternal);
      aPrev = aNode;
    }
    addLink(aPrev, theTo, isInternal);
    if (isDegenerate)
      unite(theFrom, theTo);
    return theTo;
  }

  FaceMesh::Use FaceMesh::findUse(const Standard_Integer theEdge, const TopAbs_Orientation theOrientation)
  {
    IMeshData_Edge& anEdge = myModel.Edges[size_t(theEdge)];
    for (IMeshData_PCurve& aPCurve : anEdge.PCurves)
    {
      if (aPCurve.Face == myFaceIndex && aPCurve.Orientation == theOrientation)
      {
        if (aPCurve.UV.size() < 2 || aPCurve.UV.size() != anEdge.Curve.Points.size())
          throw FaceFailure(TCollection_AsciiString("edge ") + (theEdge + 1) + " has no polygon matching its curve on the face");
        return Use{&anEdge, &aPCurve};
      }
    }
    throw FaceFailure(TCollection_AsciiString("edge ") + (theEdge + 1) + " has no polygon on the face");
  }

  void FaceMesh::addWire(const IMeshData_Wire& theWire)
  {
    const Standard_Boolean isInternal = theWire.IsInternal;
    if (!isInternal)
    {
      myOutlines.emplace_back(myFrontier.size(), 0.0);
      myOutlineBoxes.emplace_back();
    }
    const BRepMesh_DegreeOfFreedom aMove = isInternal ? BRepMesh_Fixed : BRepMesh_Frontier;
    Standard_Integer aFirst = 0, aPrev = 0;
    for (Standard_Integer k = 0; k < theWire.NbEdges(); ++k)
    {
      const TopAbs_Orientation anOri =
        k < Standard_Integer(theWire.Orientations.size()) ? theWire.Orientations[size_t(k)] : TopAbs_FORWARD;
      const Use aUse = findUse(theWire.Edges[size_t(k)], anOri);
      const Standard_Integer aNbPoints = aUse.PCurve->NbPoints();
      std::vector<Standard_Integer> aNodes(size_t(aNbPoints), 0);
      const Standard_Boolean isReversed = anOri == TopAbs_REVERSED;
      Standard_Integer aUseFirst = 0;
      const Standard_Boolean isLastUse = k + 1 == theWire.NbEdges();
      for (Standard_Integer j = 0; j < aNbPoints; ++j)
      {
        const Standard_Integer aPoint = isReversed ? aNbPoints - 1 - j : j;
        const gp_XY& aUV = aUse.PCurve->UV[size_t(aPoint)].XY();
        const gp_Pnt& aP = aUse.Edge->Curve.Points[size_t(aPoint)];
        const Standard_Boolean isUseEnd = j == 0 || j + 1 == aNbPoints;
        Standard_Integer aNode = 0;
        if (aPrev != 0 && isSameNode(aPrev, aUV, aP))
          aNode = aPrev;
        else if (isLastUse && j + 1 == aNbPoints && aFirst != 0 && isSameNode(aFirst, aUV, aP))
          aNode = aFirst;
        else if (isUseEnd)
          aNode = findUseEnd(aUV, aP);
        if (aNode == 0)
        {
          aNode = addNode(aUV, aP, aMove);
          if (isUseEnd)
            myUseEnds[{aP.X(), aP.Y(), aP.Z()}].push_back(aNode);
        }
        if (j == 0)
        {
          if (aPrev != 0)
            aNode = join(aPrev, aNode, isInternal);
          else
            aFirst = aNode;
          aUseFirst = aNode;
        }
        else
        {
          addLink(aPrev, aNode, isInternal);
          if (aUse.Edge->IsDegenerated)
            unite(aUseFirst, aNode);
        }
        aNodes[size_t(aPoint)] = aNode;
        aPrev = aNode;
      }
      myPCurveNodes.emplace_back(aUse.PCurve, std::move(aNodes));
    }
    if (!isInternal && aPrev != 0)
      join(aPrev, aFirst, isInternal);
  }

  //! Ends of uses meeting at one vertex whose pcurves disagree by a rounding
  //! error would be two nodes joined by a link far shorter than any other,
  //! which exact predicates may then find crossing a neighbour: within
  //! mySnap in 3D and in scaled (u, v), a point is the node already there.
  Standard_Boolean FaceMesh::isSameNode(const Standard_Integer theNode, const gp_XY& theUV, const gp_Pnt& theP) const
  {
    const Node& aNode = myNodes[size_t(theNode - 1)];
    return aNode.P.Distance(theP) <= mySnap && (scaled(aNode.UV) - scaled(theUV)).Modulus() <= mySnap;
  }

  //! The node of an earlier use end at the same vertex (the same 3D point),
  //! in any wire, that stands where theUV is; 0 when none.
  Standard_Integer FaceMesh::findUseEnd(const gp_XY& theUV, const gp_Pnt& theP) const
  {
    const auto anIt = myUseEnds.find({theP.X(), theP.Y(), theP.Z()});
    if (anIt == myUseEnds.end())
      return 0;
    for (const Standard_Integer aNode : anIt->second)
    {
      if (isSameNode(aNode, theUV, theP))
        return aNode;
    }
    return 0;
  }

  //! Segments of the straight (u, v) run from theA to theB whose chords
  //! stay within the deflection of the surface (checked at their middles).
  Standard_Integer FaceMesh::segmentsAlong(const gp_XY& theA, const gp_XY& theB) const
  {
    for (Standard_Integer aNb = 1;; aNb *= 2)
    {
      if (aNb >= THE_MAX_GAP_SEGMENTS)
        return THE_MAX_GAP_SEGMENTS;
      Standard_Boolean isFine = Standard_True;
      gp_Pnt aPrev = surfacePoint(theA);
      for (Standard_Integer i = 1; i <= aNb && isFine; ++i)
      {
        const gp_Pnt aNext = surfacePoint(theA + (theB - theA) * (Standard_Real(i) / aNb));
        const gp_Pnt aMid = surfacePoint(theA + (theB - theA) * ((i - 0.5) / aNb));
        isFine = aMid.XYZ().Subtracted(0.5 * (aPrev.XYZ() + aNext.XYZ())).Modulus() <= myDeflection;
        aPrev = aNext;
      }
      if (isFine)
        return aNb;
    }
  }

  //! A face without wires: its bounds rectangle. Opposite sides that meet
  //! in 3D (a periodic surface's seams) get the same 3D points, and a side
  //! collapsed to a point (a pole) is one node, so the mesh closes.
  void FaceMesh::addBoundsRectangle()
  {
    const Standard_Real aU1 = myFace.UMin, aU2 = myFace.UMax, aV1 = myFace.VMin, aV2 = myFace.VMax;
    const Standard_Real aUMid = 0.5 * (aU1 + aU2), aVMid = 0.5 * (aV1 + aV2);
    const Standard_Integer aNbU = std::max({segmentsAlong(gp_XY(aU1, aV1), gp_XY(aU2, aV1)),
                                            segmentsAlong(gp_XY(aU1, aV2), gp_XY(aU2, aV2)),
                                            segmentsAlong(gp_XY(aU1, aVMid), gp_XY(aU2, aVMid))});
    const Standard_Integer aNbV = std::max({segmentsAlong(gp_XY(aU1, aV1), gp_XY(aU1, aV2)),
                                            segmentsAlong(gp_XY(aU2, aV1), gp_XY(aU2, aV2)),
                                            segmentsAlong(gp_XY(aUMid, aV1), gp_XY(aUMid, aV2))});
    Standard_Boolean isUClosed = Standard_True, isVClosed = Standard_True;
    for (Standard_Integer i = 0; i <= 8; ++i)
    {
      const Standard_Real aT = i / 8.0;
      const Standard_Real aU = aU1 + aT * (aU2 - aU1), aV = aV1 + aT * (aV2 - aV1);
      isUClosed = isUClosed && surfacePoint(gp_XY(aU1, aV)).Distance(surfacePoint(gp_XY(aU2, aV))) <= myTolerance;
      isVClosed = isVClosed && surfacePoint(gp_XY(aU, aV1)).Distance(surfacePoint(gp_XY(aU, aV2))) <= myTolerance;
    }
    const auto aPoint = [&](const gp_XY& theUV) {
      return surfacePoint(gp_XY(isUClosed && theUV.X() == aU2 ? aU1 : theUV.X(),
                                isVClosed && theUV.Y() == aV2 ? aV1 : theUV.Y()));
    };
    const gp_XY aCorners[4] = {gp_XY(aU1, aV1), gp_XY(aU2, aV1), gp_XY(aU2, aV2), gp_XY(aU1, aV2)};
    myOutlines.emplace_back(myFrontier.size(), 0.0);
    myOutlineBoxes.emplace_back();
    const Standard_Integer aCounts[4] = {aNbU, aNbV, aNbU, aNbV};
    const Standard_Integer aFirst = addNode(aCorners[0], aPoint(aCorners[0]), BRepMesh_Frontier);
    Standard_Integer aPrev = aFirst;
    for (Standard_Integer aSide = 0; aSide < 4; ++aSide)
    {
      const gp_XY& aA = aCorners[aSide];
      const gp_XY& aB = aCorners[(aSide + 1) % 4];
      const gp_Pnt aStart = myNodes[size_t(aPrev - 1)].P;
      Standard_Boolean isPoint = Standard_True;
      // Positions count from the lower corner whatever the side's direction,
      // so that opposite sides get the same parameters bit for bit.
      const Standard_Boolean isBackwards = aSide >= 2;
      const gp_XY aLow = isBackwards ? aB : aA, aHigh = isBackwards ? aA : aB;
      const Standard_Integer aNb = aCounts[aSide];
      const auto aSidePoint = [&](const Standard_Integer i) {
        const Standard_Integer k = isBackwards ? aNb - i : i;
        return k == 0 ? aLow : (k == aNb ? aHigh : aLow + (aHigh - aLow) * (Standard_Real(k) / aNb));
      };
      for (Standard_Integer i = 1; i <= aNb && isPoint; ++i)
        isPoint = aPoint(aSidePoint(i)).Distance(aStart) <= myTolerance;
      for (Standard_Integer i = 1; i <= aNb; ++i)
      {
        const gp_XY aUV = aSidePoint(i);
        const Standard_Integer aNode =
          aSide == 3 && i == aCounts[aSide] ? aFirst : addNode(aUV, isPoint ? aStart : aPoint(aUV), BRepMesh_Frontier);
        addLink(aPrev, aNode, Standard_False);
        if (isPoint)
          unite(aPrev, aNode);
        aPrev = aNode;
      }
    }
  }

  void FaceMesh::addWires()
  {
    Standard_Boolean hasBoundary = Standard_False;
    for (const IMeshData_Wire& aWire : myFace.Wires)
    {
      addWire(aWire);
      hasBoundary = hasBoundary || (!aWire.IsInternal && aWire.NbEdges() > 0);
    }
    if (!hasBoundary)
      addBoundsRectangle();
  }

  //! The domain lies left of the frontier: the largest outline runs
  //! counter-clockwise, the others (holes) clockwise, whichever way the
  //! wires give them (files do not always agree on it).
  void FaceMesh::orientFrontier()
  {
    Standard_Real aLargest = -1.0;
    size_t anOuter = 0;
    for (size_t i = 0; i < myOutlines.size(); ++i)
    {
      if (std::abs(myOutlines[i].second) > aLargest)
      {
        aLargest = std::abs(myOutlines[i].second);
        anOuter = i;
      }
    }
    for (size_t i = 0; i < myOutlines.size(); ++i)
    {
      const size_t anEnd = i + 1 < myOutlines.size() ? myOutlines[i + 1].first : myFrontier.size();
      const Standard_Boolean toReverse = i == anOuter ? myOutlines[i].second < 0.0 : myOutlines[i].second > 0.0;
      for (size_t k = myOutlines[i].first; k < anEnd; ++k)
      {
        const std::array<Standard_Integer, 2>& aLink = myFrontier[k];
        myMesh->AddLink(toReverse ? BRepMesh_Edge(aLink[1], aLink[0], BRepMesh_Frontier)
                                  : BRepMesh_Edge(aLink[0], aLink[1], BRepMesh_Frontier));
      }
    }
    for (const std::array<Standard_Integer, 2>& aLink : myFixed)
      myMesh->AddLink(BRepMesh_Edge(aLink[0], aLink[1], BRepMesh_Fixed));
  }

  //! True when every outline is thinner than mySnap along u or v, so the
  //! face covers nothing: a band of no height that a file gives as one
  //! closed curve on a cone. Its boundary nodes make its mesh, without
  //! triangles.
  Standard_Boolean FaceMesh::hasNoArea() const
  {
    if (myOutlines.empty())
      return Standard_False;
    for (size_t i = 0; i < myOutlines.size(); ++i)
    {
      const Bnd_Box2d& aBox = myOutlineBoxes[i];
      if (aBox.IsVoid())
        return Standard_False;
      Standard_Real aXmin, aYmin, aXmax, aYmax;
      aBox.Get(aXmin, aYmin, aXmax, aYmax);
      if (!(aXmax - aXmin <= mySnap || aYmax - aYmin <= mySnap))
        return Standard_False;
    }
    return Standard_True;
  }

  void FaceMesh::markSingular()
  {
    std::vector<Standard_Integer> aGroupSize(myNodes.size() + 1, 0);
    for (size_t i = 1; i <= myNodes.size(); ++i)
      ++aGroupSize[size_t(find(Standard_Integer(i)))];
    for (size_t i = 1; i <= myNodes.size(); ++i)
    {
      if (aGroupSize[size_t(find(Standard_Integer(i)))] < 2)
        continue;
      Node& aNode = myNodes[i - 1];
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      mySurface->D1(aNode.UV.X(), aNode.UV.Y(), aP, aDU, aDV);
      if (aDU.Magnitude() <= 1.0e-9 * myScaleU)
        aNode.Singular = 1;
      else if (aDV.Magnitude() <= 1.0e-9 * myScaleV)
        aNode.Singular = 2;
    }
  }

  Standard_Boolean FaceMesh::isCollapsed(const Standard_Integer (&theNodes)[3])
  {
    const Standard_Integer a = find(theNodes[0]), b = find(theNodes[1]), c = find(theNodes[2]);
    return a == b || b == c || a == c;
  }

  //! The (u, v) of a triangle's nodes, a singular node's degenerate
  //! parameter taken from the others.
  void FaceMesh::triangleUV(const Standard_Integer (&theNodes)[3], gp_XY (&theUV)[3]) const
  {
    for (Standard_Integer k = 0; k < 3; ++k)
      theUV[k] = myNodes[size_t(theNodes[k] - 1)].UV;
    for (Standard_Integer k = 0; k < 3; ++k)
    {
      const Standard_Integer aSingular = myNodes[size_t(theNodes[k] - 1)].Singular;
      if (aSingular == 0)
        continue;
      const Node& aB = myNodes[size_t(theNodes[(k + 1) % 3] - 1)];
      const Node& aC = myNodes[size_t(theNodes[(k + 2) % 3] - 1)];
      if (aSingular == 1)
        theUV[k].SetX(0.5 * (aB.UV.X() + aC.UV.X()));
      else
        theUV[k].SetY(0.5 * (aB.UV.Y() + aC.UV.Y()));
    }
  }

  Standard_Real FaceMesh::measure(const Standard_Integer (&theNodes)[3], Standard_Real (&theDevs)[7])
  {
    const Node* aN[3] = {&myNodes[size_t(theNodes[0] - 1)], &myNodes[size_t(theNodes[1] - 1)],
                         &myNodes[size_t(theNodes[2] - 1)]};
    gp_XY aUVs[3];
    triangleUV(theNodes, aUVs);
    Standard_Real aMax = 0.0;
    for (Standard_Integer k = 0; k < 7; ++k)
    {
      // A midpoint between two nodes whose (u, v) mean what they say is the
      // same point (bit for bit) from either triangle of the link.
      Standard_Integer aLinkEnds[2] = {0, 0};
      if (k >= 1 && k <= 3)
      {
        aLinkEnds[0] = theNodes[k - 1];
        aLinkEnds[1] = theNodes[k % 3];
        if (myNodes[size_t(aLinkEnds[0] - 1)].Singular == 0 && myNodes[size_t(aLinkEnds[1] - 1)].Singular == 0)
        {
          const Standard_Real aKnown = myMidpoints.Find(aLinkEnds[0], aLinkEnds[1]);
          if (aKnown >= 0.0)
          {
            theDevs[k] = aKnown;
            aMax = std::max(aMax, aKnown);
            continue;
          }
        }
        else
          aLinkEnds[0] = 0;
      }
      const Standard_Real* b = THE_BARY[k];
      const gp_XY aUV = b[0] * aUVs[0] + b[1] * aUVs[1] + b[2] * aUVs[2];
      const gp_XYZ aLin = b[0] * aN[0]->P.XYZ() + b[1] * aN[1]->P.XYZ() + b[2] * aN[2]->P.XYZ();
      theDevs[k] = (surfacePoint(aUV).XYZ() - aLin).Modulus();
      if (!std::isfinite(theDevs[k]))
        throw FaceFailure("surface not finite inside the face");
      if (aLinkEnds[0] != 0)
        myMidpoints.Add(aLinkEnds[0], aLinkEnds[1], theDevs[k]);
      aMax = std::max(aMax, theDevs[k]);
    }
    return aMax;
  }

  //! Inserts nodes at the worst barycentric point of each triangle off the
  //! surface by more than the deflection, and at the middle of links where
  //! adjacent triangles turn by more than the angle, until none is left or
  //! the minimum size stops it. Returns the largest deviation of the final
  //! mesh.
  Standard_Real FaceMesh::refine(BRepMesh_Delaun& theDelaun)
  {
    const Standard_Boolean toControl = myParameters.ControlSurfaceDeflection;
    const Standard_Real aCosAngle = std::cos(myAngle);
    TriangleSet aGood;
    // No new node within MinSize of any other, also of nodes of other
    // triangles and of the candidates of the same round (two neighbours may
    // both want a node at almost the same place).
    Bnd_Box aBox;
    for (const Node& aNode : myNodes)
      aBox.Add(aNode.P);
    PointGrid aGrid(myMinSize, aBox.IsVoid() ? gp_Pnt() : aBox.CornerMin(),
                    aBox.IsVoid() ? 0.0 : aBox.CornerMin().Distance(aBox.CornerMax()), 2 * myNodes.size());
    for (const Node& aNode : myNodes)
      aGrid.Add(aNode.P);
    // Mesh-sized arrays of the rounds, kept from one round to the next so
    // that each round refills them instead of allocating (and faulting in)
    // their memory anew.
    std::vector<Standard_Integer> aTriangles;
    std::vector<std::pair<gp_XY, gp_Pnt>> aCandidates;
    std::vector<char> isOld, aNormalState;
    std::vector<gp_Vec> aNormals;
    IMeshData::VectorOfInteger aNew;
    for (Standard_Integer aRound = 0;; ++aRound)
    {
      domainIndices(myMesh->NbElements(), myMesh->ElementsOfDomain(), aTriangles);
      Standard_Real aMaxDev = 0.0;
      aCandidates.clear();
      // Triangles already within the deflection in an earlier round: a link
      // between two of them had its turn checked then.
      isOld.assign(size_t(myMesh->NbElements()) + 1, 0);
      // 1: a domain triangle whose normal is not computed yet, 2: computed.
      aNormalState.assign(size_t(myMesh->NbElements()) + 1, 0);
      aNormals.assign(size_t(myMesh->NbElements()) + 1, gp_Vec(0.0, 0.0, 0.0));
      // Around a pole the fan's triangles turn by construction, and a
      // sliver's plane follows the curve its nodes lie on, not the surface:
      // the deflection alone refines there (their normal stays null).
      const auto aNormalOf = [&](const Standard_Integer theTri) -> const gp_Vec& {
        if (aNormalState[size_t(theTri)] == 1)
        {
          aNormalState[size_t(theTri)] = 2;
          Standard_Integer aNodes[3];
          myMesh->ElementNodes(myMesh->GetElement(theTri), aNodes);
          const Node& aN0 = myNodes[size_t(aNodes[0] - 1)];
          const Node& aN1 = myNodes[size_t(aNodes[1] - 1)];
          const Node& aN2 = myNodes[size_t(aNodes[2] - 1)];
          if (aN0.Singular == 0 && aN1.Singular == 0 && aN2.Singular == 0)
          {
            const gp_Vec aNormal = gp_Vec(aN0.P, aN1.P).Crossed(gp_Vec(aN0.P, aN2.P));
            const Standard_Real aLongest = std::max({aN0.P.Distance(aN1.P), aN1.P.Distance(aN2.P), aN2.P.Distance(aN0.P)});
            if (aNormal.Magnitude() >= myMinSize * aLongest)
              aNormals[size_t(theTri)] = aNormal;
          }
        }
        return aNormals[size_t(theTri)];
      };
      for (Standard_Integer aTri : aTriangles)
      {
        Standard_Integer aNodes[3], aLinks[3];
        Standard_Boolean anOri[3];
        const BRepMesh_Triangle& anElement = myMesh->GetElement(aTri);
        myMesh->ElementNodes(anElement, aNodes);
        anElement.Edges(aLinks, anOri);
        if (isCollapsed(aNodes))
          continue;
        aNormalState[size_t(aTri)] = 1;
        const Standard_Boolean hasSingular = myNodes[size_t(aNodes[0] - 1)].Singular != 0
                                          || myNodes[size_t(aNodes[1] - 1)].Singular != 0
                                          || myNodes[size_t(aNodes[2] - 1)].Singular != 0;

        std::array<Standard_Integer, 3> aKey = {aNodes[0], aNodes[1], aNodes[2]};
        if (aKey[0] > aKey[1])
          std::swap(aKey[0], aKey[1]);
        if (aKey[1] > aKey[2])
          std::swap(aKey[1], aKey[2]);
        if (aKey[0] > aKey[1])
          std::swap(aKey[0], aKey[1]);
        if (aGood.Contains(aKey))
        {
          isOld[size_t(aTri)] = 1;
          continue;
        }
        Standard_Real aDevs[7];
        const Standard_Real aDev = measure(aNodes, aDevs);
        aMaxDev = std::max(aMaxDev, aDev);
        if (aDev <= myDeflection)
        {
          aGood.Insert(aKey);
          continue;
        }
        // Midpoints of constraint links are never candidates: a node there
        // would split an edge polygon shared with the neighbouring face.
        Standard_Integer aWorst = -1;
        for (Standard_Integer k = 0; k < 7; ++k)
        {
          if (aWorst >= 0 && aDevs[k] <= aDevs[aWorst])
            continue;
          // Midpoint k lies on the triangle's link k - 1 (from node k - 1 to
          // node k % 3), read from the triangle: no link look-up.
          if (k >= 1 && k <= 3 && myMesh->GetLink(aLinks[k - 1]).Movability() != BRepMesh_Free)
            continue;
          aWorst = k;
        }
        if (!toControl || aWorst < 0)
          continue;
        const Standard_Real* b = THE_BARY[aWorst];
        gp_XY aUVs[3];
        triangleUV(aNodes, aUVs);
        gp_XY aUV = b[0] * aUVs[0] + b[1] * aUVs[1] + b[2] * aUVs[2];
        // With a pole's parameter taken from its neighbours the point may
        // leave the triangle, even onto the frontier: the centroid then.
        if (hasSingular)
        {
          const gp_XY aA = scaled(myNodes[size_t(aNodes[0] - 1)].UV), aB = scaled(myNodes[size_t(aNodes[1] - 1)].UV),
                      aC = scaled(myNodes[size_t(aNodes[2] - 1)].UV), aX = scaled(aUV);
          if (!((aB - aA).Crossed(aX - aA) > 0.0 && (aC - aB).Crossed(aX - aB) > 0.0 && (aA - aC).Crossed(aX - aC) > 0.0))
            aUV = (myNodes[size_t(aNodes[0] - 1)].UV + myNodes[size_t(aNodes[1] - 1)].UV + myNodes[size_t(aNodes[2] - 1)].UV) / 3.0;
        }
        const gp_Pnt aP = surfacePoint(aUV);
        if (aGrid.IsFree(aP))
        {
          aGrid.Add(aP);
          aCandidates.emplace_back(aUV, aP);
        }
      }

      if (toControl)
      {
        // Every live free link: deleted ones are not free, and reading the
        // links directly spares the structure its link index.
        for (Standard_Integer aLinkIndex = 1; aLinkIndex <= myMesh->NbLinks(); ++aLinkIndex)
        {
          const BRepMesh_Edge& aLink = myMesh->GetLink(aLinkIndex);
          if (aLink.Movability() != BRepMesh_Free)
            continue;
          const BRepMesh_PairOfIndex& aPair = myMesh->ElementsConnectedTo(aLinkIndex);
          if (aPair.Extent() != 2 || (isOld[size_t(aPair.FirstIndex())] != 0 && isOld[size_t(aPair.LastIndex())] != 0))
            continue;
          const gp_Vec& aN1 = aNormalOf(aPair.FirstIndex());
          const gp_Vec& aN2 = aNormalOf(aPair.LastIndex());
          const Standard_Real aMag = aN1.Magnitude() * aN2.Magnitude();
          if (aMag <= 0.0 || aN1.Dot(aN2) >= aCosAngle * aMag)
            continue;
          const Node& aA = myNodes[size_t(aLink.FirstNode() - 1)];
          const Node& aB = myNodes[size_t(aLink.LastNode() - 1)];
          const gp_XY aUV = 0.5 * (aA.UV + aB.UV);
          const gp_Pnt aP = surfacePoint(aUV);
          if (aGrid.IsFree(aP))
          {
            aGrid.Add(aP);
            aCandidates.emplace_back(aUV, aP);
          }
        }
      }

      if (aCandidates.empty() || aRound == THE_MAX_ROUNDS)
        return aMaxDev;
      // Each new node adds at most two triangles.
      if (Standard_Real(myMesh->ElementsOfDomain().Extent()) + 2.0 * Standard_Real(aCandidates.size())
          > Standard_Real(THE_MAX_TRIANGLES))
        throw capFailure();

      aNew.Clear();
      for (const std::pair<gp_XY, gp_Pnt>& aCandidate : aCandidates)
      {
        const Standard_Integer aBefore = myMesh->NbNodes();
        const Standard_Integer aNode = addNode(aCandidate.first, aCandidate.second, BRepMesh_Free);
        if (aNode > aBefore)
          aNew.Append(aNode);
      }
      if (aNew.IsEmpty())
        return aMaxDev;
      theDelaun.InsertVertices(aNew);
    }
  }

  void FaceMesh::store(const Standard_Real theDeviation, const Standard_Boolean isAreaLess)
  {
    const std::vector<Standard_Integer> aTriangles = domainIndices(myMesh->NbElements(), myMesh->ElementsOfDomain());

    // Output numbering: representatives in node order, kept when a triangle
    // or an edge polygon uses them.
    std::vector<Standard_Integer> anOut(myNodes.size() + 1, 0);
    std::vector<std::array<Standard_Integer, 3>> aTris;
    aTris.reserve(aTriangles.size());
    for (Standard_Integer aTri : aTriangles)
    {
      Standard_Integer aNodes[3];
      myMesh->ElementNodes(myMesh->GetElement(aTri), aNodes);
      if (isCollapsed(aNodes))
        continue;
      std::array<Standard_Integer, 3> aT;
      for (Standard_Integer k = 0; k < 3; ++k)
      {
        aT[size_t(k)] = find(aNodes[k]);
        anOut[size_t(aT[size_t(k)])] = 1;
      }
      aTris.push_back(aT);
    }
    if (aTris.empty() && !isAreaLess)
      throw FaceFailure("the triangulation gave no triangle");
    for (const auto& aPCurve : myPCurveNodes)
    {
      for (Standard_Integer aNode : aPCurve.second)
        anOut[size_t(find(aNode))] = 1;
    }
    Standard_Integer aNbOut = 0;
    for (size_t i = 1; i < anOut.size(); ++i)
    {
      if (anOut[i] != 0)
        anOut[i] = ++aNbOut;
    }

    Handle(Poly_Triangulation) aResult =
      new Poly_Triangulation(aNbOut, Standard_Integer(aTris.size()), Standard_True, Standard_True);
    std::vector<gp_XYZ> aTriNormals(size_t(aNbOut) + 1, gp_XYZ(0.0, 0.0, 0.0));
    for (size_t i = 0; i < aTris.size(); ++i)
    {
      const std::array<Standard_Integer, 3>& aT = aTris[i];
      aResult->SetTriangle(Standard_Integer(i) + 1, Poly_Triangle(anOut[size_t(aT[0])], anOut[size_t(aT[1])], anOut[size_t(aT[2])]));
      const gp_XYZ& aP0 = myNodes[size_t(aT[0] - 1)].P.XYZ();
      const gp_XYZ aN = (myNodes[size_t(aT[1] - 1)].P.XYZ() - aP0).Crossed(myNodes[size_t(aT[2] - 1)].P.XYZ() - aP0);
      for (Standard_Integer k = 0; k < 3; ++k)
        aTriNormals[size_t(anOut[size_t(aT[size_t(k)])])] += aN;
    }
    for (size_t i = 1; i < anOut.size(); ++i)
    {
      const Standard_Integer anIndex = anOut[i];
      if (anIndex == 0)
        continue;
      const Node& aNode = myNodes[i - 1];
      aResult->SetNode(anIndex, aNode.P);
      aResult->SetUVNode(anIndex, gp_Pnt2d(aNode.UV));
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      mySurface->D1(aNode.UV.X(), aNode.UV.Y(), aP, aDU, aDV);
      gp_XYZ aNormal = aDU.XYZ().Crossed(aDV.XYZ());
      // Where the surface has no normal (a pole, an apex), the triangles
      // around the node give it.
      if (!(aNormal.Modulus() > 1.0e-12 * aDU.Magnitude() * aDV.Magnitude()) || !(aNormal.Modulus() > 0.0))
        aNormal = aTriNormals[size_t(anIndex)];
      const Standard_Real aMod = aNormal.Modulus();
      aResult->SetNormal(anIndex, aMod > 0.0 && std::isfinite(aMod) ? gp_Dir(aNormal / aMod) : gp_Dir(0.0, 0.0, 1.0));
    }
    aResult->Deflection(std::max(theDeviation, myDeflection));

    for (auto& aPCurve : myPCurveNodes)
    {
      std::vector<Standard_Integer>& aNodes = aPCurve.first->Nodes;
      aNodes.resize(aPCurve.second.size());
      for (size_t i = 0; i < aNodes.size(); ++i)
        aNodes[i] = anOut[size_t(find(aPCurve.second[i]))];
    }
    myFace.Triangulation = aResult;
  }

  void FaceMesh::Perform(const std::vector<gp_Pnt2d>& theInteriorNodes)
  {
    init();
    addWires();
    if (hasNoArea())
    {
      store(0.0, Standard_True);
      return;
    }
    orientFrontier();
    markSingular();
    if (myParameters.InternalVerticesMode)
    {
      const size_t aNb = std::min(myFace.InternalVertexUV.size(), myFace.InternalVertexPoints.size());
      for (size_t i = 0; i < aNb; ++i)
        addNode(myFace.InternalVertexUV[i].XY(), myFace.InternalVertexPoints[i], BRepMesh_Fixed);
    }
    for (const gp_Pnt2d& aUV : theInteriorNodes)
    {
      if (aUV.X() > myFace.UMin && aUV.X() < myFace.UMax && aUV.Y() > myFace.VMin && aUV.Y() < myFace.VMax)
        addNode(aUV.XY(), surfacePoint(aUV.XY()), BRepMesh_Free);
    }

    // n nodes make at most 2n triangles.
    if (2.0 * Standard_Real(myMesh->NbNodes()) > Standard_Real(THE_MAX_TRIANGLES))
      throw capFailure();
    IMeshData::VectorOfInteger anAll;
    for (Standard_Integer i = 1; i <= myMesh->NbNodes(); ++i)
      anAll.Append(i);
    BRepMesh_Delaun aDelaun(myMesh, anAll);
    const Standard_Real aDeviation = refine(aDelaun);
    store(aDeviation);
  }
} // namespace

Standard_Integer BRepMesh_FaceMesher::Perform(IMeshData_Model& theModel, const Standard_Integer theFace,
                                              const std::vector<gp_Pnt2d>& theInteriorNodes,
                                              const IMeshTools_Parameters& theParameters)
{
  if (theFace < 0 || theFace >= theModel.NbFaces())
    return IMeshData_Failure;
  IMeshData_Face& aFace = theModel.Faces[size_t(theFace)];
  aFace.Triangulation.Nullify();
  TCollection_AsciiString aText;
  try
  {
    FaceMesh aMesh(theModel, theFace, theParameters);
    aMesh.Perform(theInteriorNodes);
    return IMeshData_NoError;
  }
  catch (const FaceFailure& theFailure)
  {
    aText = theFailure.Text();
  }
  catch (const Standard_Failure& theFailure)
  {
    aText = theFailure.GetMessageString();
  }
  catch (const std::bad_alloc&)
  {
    aText = "out of memory";
  }
  aFace.Triangulation.Nullify();
  aFace.Status |= IMeshData_Failure;
  aFace.FailureText = aText;
  return IMeshData_Failure;
}
