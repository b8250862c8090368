#include <BRepMesh_Delaun.hxx>
#include <BRepMesh_Predicates.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
  struct P2
  {
    double X, Y;
  };

  typedef std::array<int, 3> Tri;

  Handle(BRepMesh_DataStructureOfDelaun) newStructure()
  {
    return new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), 100);
  }

  int orient(const P2& theA, const P2& theB, const P2& theC)
  {
    return BRepMesh_Predicates::Orient2d(theA.X, theA.Y, theB.X, theB.Y, theC.X, theC.Y);
  }

  double cross(const P2& theA, const P2& theB, const P2& theC)
  {
    return (theB.X - theA.X) * (theC.Y - theA.Y) - (theB.Y - theA.Y) * (theC.X - theA.X);
  }

  //! Open segments AB and CD cross at a single interior point.
  bool properlyCross(const P2& theA, const P2& theB, const P2& theC, const P2& theD)
  {
    const int o1 = orient(theA, theB, theC), o2 = orient(theA, theB, theD);
    const int o3 = orient(theC, theD, theA), o4 = orient(theC, theD, theB);
    return o1 * o2 < 0 && o3 * o4 < 0;
  }

  //! The structure's domain triangles as node triples, checking on the way
  //! that the links of every triangle chain up.
  std::vector<Tri> domainTriangles(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh)
  {
    std::vector<Tri> aRes;
    for (IMeshData::IteratorOfMapOfInteger anIt(theMesh->ElementsOfDomain()); anIt.More(); anIt.Next())
    {
      const BRepMesh_Triangle& aTri = theMesh->GetElement(anIt.Key());
      if (aTri.Movability() == BRepMesh_Deleted)
        continue;
      Standard_Integer aNodes[3];
      theMesh->ElementNodes(aTri, aNodes);
      Standard_Integer anEdges[3];
      Standard_Boolean anOri[3];
      aTri.Edges(anEdges, anOri);
      for (int i = 0; i < 3; ++i)
      {
        const BRepMesh_Edge& aLink = theMesh->GetLink(anEdges[i]);
        EXPECT_EQ(anOri[i] ? aLink.LastNode() : aLink.FirstNode(), aNodes[(i + 1) % 3]);
      }
      aRes.push_back(Tri{aNodes[0], aNodes[1], aNodes[2]});
    }
    return aRes;
  }

  P2 nodePoint(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh, const int theNode)
  {
    const gp_XY& aUV = theMesh->GetNode(theNode).Coord();
    return P2{aUV.X(), aUV.Y()};
  }

  //! Adds the points as nodes and returns their node indices.
  std::vector<int> addNodes(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh, const std::vector<P2>& thePoints,
                            const BRepMesh_DegreeOfFreedom theMovability)
  {
    std::vector<int> aNodes;
    for (size_t i = 0; i < thePoints.size(); ++i)
      aNodes.push_back(theMesh->AddNode(BRepMesh_Vertex(gp_XY(thePoints[i].X, thePoints[i].Y), (int)i, theMovability)));
    return aNodes;
  }

  //! Frontier links around a closed outline, domain on the left.
  void addOutline(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh, const std::vector<int>& theNodes)
  {
    for (size_t i = 0; i < theNodes.size(); ++i)
      theMesh->AddLink(BRepMesh_Edge(theNodes[i], theNodes[(i + 1) % theNodes.size()], BRepMesh_Frontier));
  }

  double signedArea(const std::vector<P2>& thePolygon)
  {
    double anArea = 0.0;
    for (size_t i = 0; i < thePolygon.size(); ++i)
    {
      const P2& aP = thePolygon[i];
      const P2& aQ = thePolygon[(i + 1) % thePolygon.size()];
      anArea += aP.X * aQ.Y - aQ.X * aP.Y;
    }
    return 0.5 * anArea;
  }

  bool insidePolygon(const std::vector<P2>& thePolygon, const P2& theP)
  {
    bool isIn = false;
    for (size_t i = 0, j = thePolygon.size() - 1; i < thePolygon.size(); j = i++)
    {
      const P2& aA = thePolygon[i];
      const P2& aB = thePolygon[j];
      if ((aA.Y > theP.Y) != (aB.Y > theP.Y)
          && theP.X < (aB.X - aA.X) * (theP.Y - aA.Y) / (aB.Y - aA.Y) + aA.X)
        isIn = !isIn;
    }
    return isIn;
  }

  //! Hull vertex count, collinear boundary points included (monotone chain).
  int hullBoundaryCount(std::vector<P2> thePoints)
  {
    std::sort(thePoints.begin(), thePoints.end(),
              [](const P2& theL, const P2& theR) { return theL.X < theR.X || (theL.X == theR.X && theL.Y < theR.Y); });
    thePoints.erase(std::unique(thePoints.begin(), thePoints.end(),
                                [](const P2& theL, const P2& theR) { return theL.X == theR.X && theL.Y == theR.Y; }),
                    thePoints.end());
    const int aN = (int)thePoints.size();
    std::vector<P2> aHull(2 * aN);
    int k = 0;
    for (int i = 0; i < aN; ++i)
    {
      while (k >= 2 && orient(aHull[k - 2], aHull[k - 1], thePoints[i]) < 0)
        --k;
      aHull[k++] = thePoints[i];
    }
    for (int i = aN - 2, aLow = k + 1; i >= 0; --i)
    {
      while (k >= aLow && orient(aHull[k - 2], aHull[k - 1], thePoints[i]) < 0)
        --k;
      aHull[k++] = thePoints[i];
    }
    return k - 1;
  }

  //! Brute-force constrained Delaunay check: no node strictly inside the
  //! circumcircle of a triangle unless a constraint hides it from the
  //! triangle. Returns a description of the first violation.
  std::string checkConstrainedDelaunay(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh,
                                       const std::vector<Tri>& theTris,
                                       const std::vector<std::pair<P2, P2>>& theConstraints)
  {
    for (const Tri& aTri : theTris)
    {
      const P2 aA = nodePoint(theMesh, aTri[0]), aB = nodePoint(theMesh, aTri[1]), aC = nodePoint(theMesh, aTri[2]);
      if (orient(aA, aB, aC) <= 0)
        return "degenerate or clockwise triangle";
      const P2 aCentre{(aA.X + aB.X + aC.X) / 3.0, (aA.Y + aB.Y + aC.Y) / 3.0};
      for (int aNode = 1; aNode <= theMesh->NbNodes(); ++aNode)
      {
        const P2 aD = nodePoint(theMesh, aNode);
        if (BRepMesh_Predicates::InCircleExact(aA.X, aA.Y, aB.X, aB.Y, aC.X, aC.Y, aD.X, aD.Y) <= 0)
          continue;
        bool isHidden = false;
        for (const auto& aSeg : theConstraints)
          isHidden = isHidden || properlyCross(aCentre, aD, aSeg.first, aSeg.second);
        if (!isHidden)
          return "node " + std::to_string(aNode) + " inside a circumcircle";
      }
    }
    return std::string();
  }

  double trianglesArea(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh, const std::vector<Tri>& theTris)
  {
    double anArea = 0.0;
    for (const Tri& aTri : theTris)
      anArea += 0.5 * cross(nodePoint(theMesh, aTri[0]), nodePoint(theMesh, aTri[1]), nodePoint(theMesh, aTri[2]));
    return anArea;
  }

  bool hasLink(const Handle(BRepMesh_DataStructureOfDelaun)& theMesh, const int theFrom, const int theTo)
  {
    return theMesh->IndexOf(BRepMesh_Edge(theFrom, theTo, BRepMesh_Free)) > 0;
  }
}

// Polygons split the way a mesh reader splits a face: corners added as
// frontier nodes, the outline as counter-clockwise frontier links.
struct PolygonCase
{
  const char*     Name;
  std::vector<P2> Corners;
  int             NbTriangles; //!< expected number of domain triangles
};

void PrintTo(const PolygonCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class BRepMesh_DelaunPolygon : public testing::TestWithParam<PolygonCase>
{
};

TEST_P(BRepMesh_DelaunPolygon, CoversThePolygon)
{
  const PolygonCase& aCase = GetParam();
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  const std::vector<int> aNodes = addNodes(aMesh, aCase.Corners, BRepMesh_Frontier);
  addOutline(aMesh, aNodes);
  IMeshData::VectorOfInteger anIndices;
  for (const int aNode : aNodes)
    anIndices.Append(aNode);
  BRepMesh_Delaun aDelaun(aMesh, anIndices);

  const std::vector<Tri> aTris = domainTriangles(aMesh);
  ASSERT_EQ(aCase.NbTriangles, (int)aTris.size());
  if (aTris.empty())
    return;
  EXPECT_NEAR(signedArea(aCase.Corners), trianglesArea(aMesh, aTris), 1e-9);
  for (const Tri& aTri : aTris)
  {
    const P2 aA = nodePoint(aMesh, aTri[0]), aB = nodePoint(aMesh, aTri[1]), aC = nodePoint(aMesh, aTri[2]);
    ASSERT_GT(orient(aA, aB, aC), 0) << "triangles must be counter-clockwise and not flat";
    EXPECT_TRUE(insidePolygon(aCase.Corners, P2{(aA.X + aB.X + aC.X) / 3, (aA.Y + aB.Y + aC.Y) / 3}));
    // The 3D location index travels with every node.
    for (const int aNode : aTri)
      EXPECT_EQ(aMesh->GetNode(aNode).Location3d(), (int)std::distance(aNodes.begin(), std::find(aNodes.begin(), aNodes.end(), aNode)));
  }
  // Every outline piece is a frontier link bounded by exactly one triangle.
  int aNbFrontier = 0;
  for (IMeshData::IteratorOfMapOfInteger anIt(aDelaun.Frontier()); anIt.More(); anIt.Next())
  {
    EXPECT_EQ(BRepMesh_Frontier, aMesh->GetLink(anIt.Key()).Movability());
    EXPECT_EQ(1, aMesh->ElementsConnectedTo(anIt.Key()).Extent());
    ++aNbFrontier;
  }
  EXPECT_GE(aNbFrontier, 3);
  std::vector<std::pair<P2, P2>> anOutline;
  for (size_t i = 0; i < aCase.Corners.size(); ++i)
    anOutline.emplace_back(aCase.Corners[i], aCase.Corners[(i + 1) % aCase.Corners.size()]);
  EXPECT_EQ("", checkConstrainedDelaunay(aMesh, aTris, anOutline));
}

INSTANTIATE_TEST_SUITE_P(
  Cases, BRepMesh_DelaunPolygon,
  testing::Values(
    PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
    PolygonCase{"ConvexDodecagon",
                [] {
                  std::vector<P2> aP;
                  for (int i = 0; i < 12; ++i)
                    aP.push_back({std::cos(i * M_PI / 6), std::sin(i * M_PI / 6)});
                  return aP;
                }(),
                10},
    PolygonCase{"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
    PolygonCase{"Comb",
                {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                10},
    PolygonCase{"Spiral",
                {{0, 0}, {6, 0}, {6, 6}, {1, 6}, {1, 2}, {4, 2}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 5}, {5, 5}, {5, 1}, {0, 1}},
                12},
    PolygonCase{"CollinearCorners", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1.5, 1}, {0, 1}}, 5},
    PolygonCase{"DuplicatedCorners", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {0, 0}}, 2},
    // Two squares touching at (1, 1), outlined as one polygon through it twice.
    PolygonCase{"SelfTouchingAtVertex", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 4},
    // A corner touching the middle of an opposite side splits it.
    PolygonCase{"SelfTouchingOnEdge", {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}, 2},
    PolygonCase{"NearlyFlatSliver", {{0, 0}, {1, 1e-12}, {2, 0}, {2, 1}, {0, 1}}, 3},
    PolygonCase{"AllCollinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
    PolygonCase{"AllCoincident", {{1, 1}, {1, 1}, {1, 1}}, 0}),
  [](const testing::TestParamInfo<PolygonCase>& theInfo) { return std::string(theInfo.param.Name); });

// Point sets without constraints against brute force: the empty circle
// property over all nodes, and 2n - 2 - h triangles covering the hull.
struct PointSetCase
{
  const char* Name;
  int         NbPoints;
  int         Kind; //!< 0 uniform, 1 integer grid (cocircular), 2 near-collinear, 3 clustered with duplicates
};

void PrintTo(const PointSetCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class BRepMesh_DelaunPointSet : public testing::TestWithParam<PointSetCase>
{
};

std::vector<P2> makePoints(const PointSetCase& theCase, const unsigned theSeed)
{
  std::mt19937 aRng(theSeed);
  std::uniform_real_distribution<double> anU(-1.0, 1.0);
  std::vector<P2> aPoints;
  for (int i = 0; i < theCase.NbPoints; ++i)
  {
    switch (theCase.Kind)
    {
      case 0:
        aPoints.push_back({anU(aRng), anU(aRng)});
        break;
      case 1:
        aPoints.push_back({double(aRng() % 7), double(aRng() % 7)});
        break;
      case 2:
      {
        // On the line y = 0.3 x, a few ulps off it, plus two points far off
        // so that a triangulation exists.
        const double aX = anU(aRng);
        aPoints.push_back({aX, std::nextafter(0.3 * aX, (aRng() % 2) != 0 ? 1.0 : -1.0)});
        break;
      }
      default:
      {
        const double aX = std::round(anU(aRng) * 4.0) / 4.0, aY = std::round(anU(aRng) * 4.0) / 4.0;
        aPoints.push_back({aX + 1e-9 * (aRng() % 3), aY});
        break;
      }
    }
  }
  if (theCase.Kind == 2)
  {
    aPoints.push_back({0.0, 5.0});
    aPoints.push_back({0.5, -5.0});
  }
  return aPoints;
}

TEST_P(BRepMesh_DelaunPointSet, MatchesBruteForce)
{
  for (unsigned aSeed = 1; aSeed <= 6; ++aSeed)
  {
    const std::vector<P2> aPoints = makePoints(GetParam(), aSeed);
    Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
    const std::vector<int> aNodes = addNodes(aMesh, aPoints, BRepMesh_Free);
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (int)aNodes.size());
    const std::vector<Tri> aTris = domainTriangles(aMesh);

    const int aNbNodes = aMesh->NbNodes(); // coincident points were merged
    const int aHull = hullBoundaryCount(aPoints);
    ASSERT_EQ(2 * aNbNodes - 2 - aHull, (int)aTris.size()) << "seed " << aSeed;
    ASSERT_EQ("", checkConstrainedDelaunay(aMesh, aTris, {})) << "seed " << aSeed;
    // Each node is used, and every link has a triangle on at least one side.
    std::set<int> aUsed;
    for (const Tri& aTri : aTris)
      aUsed.insert(aTri.begin(), aTri.end());
    EXPECT_EQ(aNbNodes, (int)aUsed.size());
    EXPECT_TRUE(aDelaun.Frontier().IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BRepMesh_DelaunPointSet,
                         testing::Values(PointSetCase{"Uniform", 150, 0}, PointSetCase{"IntegerGrid", 60, 1},
                                         PointSetCase{"NearCollinear", 80, 2}, PointSetCase{"ClusteredDuplicates", 120, 3}),
                         [](const testing::TestParamInfo<PointSetCase>& theInfo) { return std::string(theInfo.param.Name); });

// Random fixed constraints that do not cross: every one (split at the nodes
// on it) is a link, and the result is constrained Delaunay.
TEST(BRepMesh_Delaun, RecoversRandomConstraints)
{
  for (unsigned aSeed = 1; aSeed <= 8; ++aSeed)
  {
    std::mt19937 aRng(aSeed);
    std::vector<P2> aPoints;
    for (int i = 0; i < 120; ++i) // a coarse lattice, so constraints meet nodes exactly
      aPoints.push_back({double(aRng() % 16), double(aRng() % 16)});
    Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
    const std::vector<int> aNodes = addNodes(aMesh, aPoints, BRepMesh_Free);

    std::vector<std::pair<P2, P2>> aSegments;
    std::vector<std::pair<int, int>> aLinks;
    for (int aTry = 0; aTry < 60; ++aTry)
    {
      const int i = aRng() % aPoints.size(), j = aRng() % aPoints.size();
      if (aNodes[i] == aNodes[j])
        continue;
      bool isCrossing = false;
      for (const auto& aSeg : aSegments)
      {
        // Reject crossings, and overlaps with an earlier one on the same line.
        isCrossing = isCrossing || properlyCross(aPoints[i], aPoints[j], aSeg.first, aSeg.second)
                  || (orient(aPoints[i], aPoints[j], aSeg.first) == 0 && orient(aPoints[i], aPoints[j], aSeg.second) == 0);
      }
      if (isCrossing)
        continue;
      aSegments.emplace_back(aPoints[i], aPoints[j]);
      aLinks.emplace_back(aNodes[i], aNodes[j]);
      aMesh->AddLink(BRepMesh_Edge(aNodes[i], aNodes[j], BRepMesh_Fixed));
    }
    ASSERT_GT(aSegments.size(), 5u);
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (int)aNodes.size());
    const std::vector<Tri> aTris = domainTriangles(aMesh);
    ASSERT_EQ("", checkConstrainedDelaunay(aMesh, aTris, aSegments)) << "seed " << aSeed;
    ASSERT_EQ(2 * aMesh->NbNodes() - 2 - hullBoundaryCount(aPoints), (int)aTris.size());

    // Walk each constraint through the fixed links: from its start, follow
    // the fixed link heading straight at its end until reaching it.
    for (const auto& aLink : aLinks)
    {
      const P2 anEnd = nodePoint(aMesh, aLink.second);
      int aCurrent = aLink.first;
      for (int aStep = 0; aCurrent != aLink.second; ++aStep)
      {
        ASSERT_LT(aStep, aMesh->NbNodes()) << "constraint not recovered";
        int aNext = 0;
        for (int aL = 1; aL <= aMesh->NbLinks() && aNext == 0; ++aL)
        {
          const BRepMesh_Edge& anEdge = aMesh->GetLink(aL);
          if (anEdge.Movability() != BRepMesh_Fixed)
            continue;
          const int anOther = anEdge.FirstNode() == aCurrent ? anEdge.LastNode()
                            : (anEdge.LastNode() == aCurrent ? anEdge.FirstNode() : 0);
          if (anOther == 0)
            continue;
          const P2 aC = nodePoint(aMesh, aCurrent), aO = nodePoint(aMesh, anOther);
          if (orient(aC, anEnd, aO) == 0 && (aO.X - aC.X) * (anEnd.X - aC.X) + (aO.Y - aC.Y) * (anEnd.Y - aC.Y) > 0)
            aNext = anOther;
        }
        ASSERT_NE(0, aNext) << "constraint not recovered";
        aCurrent = aNext;
      }
    }
  }
}

// The segment (0,0)-(10,0) crosses every triangle around the node (5,-0.05),
// which hangs into the cavity by its one link below; that link may itself be
// a constraint. The node and the link must survive the insertion.
TEST(BRepMesh_Delaun, ConstraintCrossingAWholeStar)
{
  const std::vector<P2> aPoints = {{0, 0},   {10, 0}, {5, -0.05}, {5, -2},  {4.6, 0.3}, {5.0, 0.35},
                                   {5.4, 0.3}, {2, 1},  {8, 1},     {2, -1.5}, {8, -1.5},  {5, 2}};
  for (const bool isSlitFixed : {false, true})
  {
    Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
    const std::vector<int> aNodes = addNodes(aMesh, aPoints, BRepMesh_Free);
    // Without the segment, all triangles around the node cross it.
    {
      BRepMesh_Delaun aPlain(aMesh, aNodes.data(), (int)aNodes.size());
      int aNbAround = 0;
      for (const Tri& aTri : domainTriangles(aMesh))
      {
        if (std::find(aTri.begin(), aTri.end(), aNodes[2]) == aTri.end())
          continue;
        ++aNbAround;
        bool isCrossed = false;
        for (int i = 0; i < 3; ++i)
          isCrossed = isCrossed || properlyCross(aPoints[0], aPoints[1], nodePoint(aMesh, aTri[i]), nodePoint(aMesh, aTri[(i + 1) % 3]));
        EXPECT_TRUE(isCrossed);
      }
      ASSERT_EQ(4, aNbAround);
    }
    aMesh = newStructure();
    addNodes(aMesh, aPoints, BRepMesh_Free);
    std::vector<std::pair<P2, P2>> aSegments = {{aPoints[0], aPoints[1]}};
    aMesh->AddLink(BRepMesh_Edge(aNodes[0], aNodes[1], BRepMesh_Fixed));
    if (isSlitFixed)
    {
      aMesh->AddLink(BRepMesh_Edge(aNodes[3], aNodes[2], BRepMesh_Fixed));
      aSegments.emplace_back(aPoints[3], aPoints[2]);
    }
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (int)aNodes.size());
    const std::vector<Tri> aTris = domainTriangles(aMesh);
    EXPECT_EQ(2 * (int)aPoints.size() - 2 - hullBoundaryCount(aPoints), (int)aTris.size());
    EXPECT_EQ("", checkConstrainedDelaunay(aMesh, aTris, aSegments));
    const int aSegment = aMesh->IndexOf(BRepMesh_Edge(aNodes[0], aNodes[1], BRepMesh_Free));
    ASSERT_GT(aSegment, 0);
    EXPECT_EQ(BRepMesh_Fixed, aMesh->GetLink(aSegment).Movability());
    EXPECT_EQ(2, aMesh->ElementsConnectedTo(aSegment).Extent());
    const int aSlit = aMesh->IndexOf(BRepMesh_Edge(aNodes[2], aNodes[3], BRepMesh_Free));
    ASSERT_GT(aSlit, 0);
    EXPECT_EQ(isSlitFixed ? BRepMesh_Fixed : BRepMesh_Free, aMesh->GetLink(aSlit).Movability());
  }
}

// A square with a square hole; free nodes scattered everywhere, some in the
// hole and some outside, must not bring triangles there.
TEST(BRepMesh_Delaun, DomainOfPolygonWithHole)
{
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  const std::vector<int> anOuter = addNodes(aMesh, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, BRepMesh_Frontier);
  const std::vector<int> aHole = addNodes(aMesh, {{4, 4}, {4, 6}, {6, 6}, {6, 4}}, BRepMesh_Frontier); // clockwise
  addOutline(aMesh, anOuter);
  addOutline(aMesh, aHole);
  std::vector<P2> aFree;
  std::mt19937 aRng(3);
  std::uniform_real_distribution<double> anU(-2.0, 12.0);
  for (int i = 0; i < 400; ++i)
    aFree.push_back({anU(aRng), anU(aRng)});
  const std::vector<int> aFreeNodes = addNodes(aMesh, aFree, BRepMesh_Free);

  std::vector<int> anAll(anOuter);
  anAll.insert(anAll.end(), aHole.begin(), aHole.end());
  anAll.insert(anAll.end(), aFreeNodes.begin(), aFreeNodes.end());
  BRepMesh_Delaun aDelaun(aMesh, anAll.data(), (int)anAll.size());
  const std::vector<Tri> aTris = domainTriangles(aMesh);
  EXPECT_NEAR(96.0, trianglesArea(aMesh, aTris), 1e-9);

  int aNbInside = 0;
  for (const P2& aP : aFree)
    aNbInside += (aP.X > 0 && aP.X < 10 && aP.Y > 0 && aP.Y < 10 && !(aP.X > 4 && aP.X < 6 && aP.Y > 4 && aP.Y < 6)) ? 1 : 0;
  // Euler: a domain with one hole, 8 outline nodes and k inner nodes has 8 + 2k triangles.
  EXPECT_EQ(8 + 2 * aNbInside, (int)aTris.size());
  for (const Tri& aTri : aTris)
  {
    P2 aC{0, 0};
    for (const int aNode : aTri)
    {
      aC.X += nodePoint(aMesh, aNode).X / 3;
      aC.Y += nodePoint(aMesh, aNode).Y / 3;
    }
    EXPECT_TRUE(aC.X > 0 && aC.X < 10 && aC.Y > 0 && aC.Y < 10);
    EXPECT_FALSE(aC.X > 4 && aC.X < 6 && aC.Y > 4 && aC.Y < 6);
  }
  EXPECT_EQ(8, aDelaun.Frontier().Extent());
}

TEST(BRepMesh_Delaun, InsertVerticesIntoDomain)
{
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  const std::vector<int> anOuter = addNodes(aMesh, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, BRepMesh_Frontier);
  addOutline(aMesh, anOuter);
  BRepMesh_Delaun aDelaun(aMesh, anOuter.data(), (int)anOuter.size());
  ASSERT_EQ(2, aMesh->ElementsOfDomain().Extent());

  // Two inner nodes (+2 triangles each), one on the bottom side (+1, and the
  // side becomes two frontier links), one outside (ignored by the domain).
  IMeshData::VectorOfInteger aNew;
  aNew.Append(aMesh->AddNode(BRepMesh_Vertex(gp_XY(1, 1), 10, BRepMesh_Free)));
  aNew.Append(aMesh->AddNode(BRepMesh_Vertex(gp_XY(3, 2), 11, BRepMesh_Free)));
  aNew.Append(aMesh->AddNode(BRepMesh_Vertex(gp_XY(2, 0), 12, BRepMesh_Free)));
  aNew.Append(aMesh->AddNode(BRepMesh_Vertex(gp_XY(9, 9), 13, BRepMesh_Free)));
  aDelaun.InsertVertices(aNew);
  const std::vector<Tri> aTris = domainTriangles(aMesh);
  EXPECT_EQ(7, (int)aTris.size());
  EXPECT_NEAR(16.0, trianglesArea(aMesh, aTris), 1e-12);
  EXPECT_EQ(5, aDelaun.Frontier().Extent());
  EXPECT_TRUE(hasLink(aMesh, anOuter[0], aNew.Value(2)));
  EXPECT_FALSE(hasLink(aMesh, anOuter[0], anOuter[1]));
}

// Bad input ends in a catchable kernel failure, never a hang or a crash,
// and leaves no element behind.
struct FailureCase
{
  const char*     Name;
  std::vector<P2> Points;
  std::vector<std::pair<int, int>> Links; //!< 0-based point indices, frontier
  std::vector<int> Extra;                  //!< extra node indices passed (1-based)
};

void PrintTo(const FailureCase& theCase, std::ostream* theStream)
{
  *theStream << theCase.Name;
}

class BRepMesh_DelaunFailure : public testing::TestWithParam<FailureCase>
{
};

TEST_P(BRepMesh_DelaunFailure, RaisesConstructionError)
{
  const FailureCase& aCase = GetParam();
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  std::vector<int> aNodes = addNodes(aMesh, aCase.Points, BRepMesh_Frontier);
  for (const auto& aLink : aCase.Links)
    aMesh->AddLink(BRepMesh_Edge(aNodes[aLink.first], aNodes[aLink.second], BRepMesh_Frontier));
  aNodes.insert(aNodes.end(), aCase.Extra.begin(), aCase.Extra.end());
  try
  {
    BRepMesh_Delaun aDelaun(aMesh, aNodes.data(), (int)aNodes.size());
    FAIL() << "no failure raised";
  }
  catch (const Standard_ConstructionError& theFailure)
  {
    EXPECT_EQ(0, std::string(theFailure.GetMessageString()).find("BRepMesh_Delaun: ")) << theFailure.GetMessageString();
  }
  EXPECT_EQ(0, aMesh->ElementsOfDomain().Extent());
  EXPECT_EQ(0, aMesh->NbLinks());
  EXPECT_EQ((int)aCase.Points.size(), aMesh->NbNodes());
}

const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
  Cases, BRepMesh_DelaunFailure,
  testing::Values(
    FailureCase{"NaNCoordinate", {{0, 0}, {1, 0}, {THE_NAN, 1}, {0, 1}}, {}, {}},
    FailureCase{"InfiniteCoordinate", {{0, 0}, {1, 0}, {1, std::numeric_limits<double>::infinity()}}, {}, {}},
    FailureCase{"HugeCoordinate", {{0, 0}, {1, 0}, {1, 1e200}}, {}, {}},
    FailureCase{"BowTieOutline", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {}},
    FailureCase{"CrossingInnerLinks", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 3}, {3, 1}, {1, 3}},
                {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {6, 7}}, {}},
    FailureCase{"NodeIndexOutOfRange", {{0, 0}, {1, 0}, {0, 1}}, {}, {99}},
    FailureCase{"NodeIndexZero", {{0, 0}, {1, 0}, {0, 1}}, {}, {0}}),
  [](const testing::TestParamInfo<FailureCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(BRepMesh_Delaun, LinkOnNodeOutsideTheSetFails)
{
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  const std::vector<int> aNodes = addNodes(aMesh, {{0, 0}, {1, 0}, {0, 1}, {5, 5}}, BRepMesh_Frontier);
  aMesh->AddLink(BRepMesh_Edge(aNodes[0], aNodes[3], BRepMesh_Fixed));
  EXPECT_THROW(BRepMesh_Delaun(aMesh, aNodes.data(), 3), Standard_ConstructionError);
}

TEST(BRepMesh_DataStructureOfDelaun, NodesLinksAndElements)
{
  Handle(BRepMesh_DataStructureOfDelaun) aMesh = newStructure();
  const int aN1 = aMesh->AddNode(BRepMesh_Vertex(gp_XY(0, 0), 7, BRepMesh_Frontier));
  const int aN2 = aMesh->AddNode(BRepMesh_Vertex(gp_XY(1, 0), 8, BRepMesh_Frontier));
  const int aN3 = aMesh->AddNode(BRepMesh_Vertex(gp_XY(0, 1), 9, BRepMesh_Free));
  EXPECT_EQ(aN1, aMesh->AddNode(BRepMesh_Vertex(gp_XY(-0.0, 0), 10, BRepMesh_Free)));
  EXPECT_EQ(4, aMesh->AddNode(BRepMesh_Vertex(gp_XY(0, 0), 11, BRepMesh_Free), Standard_True));
  EXPECT_EQ(7, aMesh->GetNode(aN1).Location3d());
  EXPECT_EQ(aN3, aMesh->IndexOf(BRepMesh_Vertex(0, 1, BRepMesh_Free)));
  EXPECT_EQ(0, aMesh->IndexOf(BRepMesh_Vertex(0.5, 1, BRepMesh_Free)));

  const int aL1 = aMesh->AddLink(BRepMesh_Edge(aN1, aN2, BRepMesh_Frontier));
  EXPECT_EQ(-aL1, aMesh->AddLink(BRepMesh_Edge(aN2, aN1, BRepMesh_Free)));
  EXPECT_EQ(aL1, aMesh->AddLink(BRepMesh_Edge(aN1, aN2, BRepMesh_Free)));
  const int aL2 = aMesh->AddLink(BRepMesh_Edge(aN2, aN3, BRepMesh_Free));
  const int aL3 = aMesh->AddLink(BRepMesh_Edge(aN1, aN3, BRepMesh_Free)); // runs against the triangle
  EXPECT_EQ(aL3, aMesh->IndexOf(BRepMesh_Edge(aN3, aN1, BRepMesh_Free)));
  EXPECT_THROW(aMesh->AddLink(BRepMesh_Edge(aN1, 99, BRepMesh_Free)), Standard_OutOfRange);

  const Standard_Integer anEdges[3] = {aL1, aL2, aL3};
  const Standard_Boolean anOri[3] = {Standard_True, Standard_True, Standard_False};
  const int anElem = aMesh->AddElement(BRepMesh_Triangle(anEdges, anOri, BRepMesh_Free));
  Standard_Integer aTriNodes[3];
  aMesh->ElementNodes(aMesh->GetElement(anElem), aTriNodes);
  EXPECT_EQ(aN1, aTriNodes[0]);
  EXPECT_EQ(aN2, aTriNodes[1]);
  EXPECT_EQ(aN3, aTriNodes[2]);
  EXPECT_EQ(anElem, aMesh->ElementsConnectedTo(aL2).FirstIndex());

  // A link still bounding a triangle survives a soft removal.
  aMesh->RemoveLink(aL2);
  EXPECT_EQ(BRepMesh_Free, aMesh->GetLink(aL2).Movability());
  aMesh->RemoveElement(anElem);
  EXPECT_EQ(BRepMesh_Deleted, aMesh->GetElement(anElem).Movability());
  EXPECT_TRUE(aMesh->ElementsOfDomain().IsEmpty());
  EXPECT_TRUE(aMesh->ElementsConnectedTo(aL2).IsEmpty());
  aMesh->RemoveLink(aL2);
  EXPECT_EQ(BRepMesh_Deleted, aMesh->GetLink(aL2).Movability());
  EXPECT_EQ(0, aMesh->IndexOf(BRepMesh_Edge(aN2, aN3, BRepMesh_Free)));
  EXPECT_EQ(2, aMesh->LinksOfDomain().Extent());
  EXPECT_THROW(aMesh->GetElement(2), Standard_OutOfRange);
}

TEST(IMeshTools_Parameters, Defaults)
{
  const IMeshTools_Parameters aParams;
  EXPECT_EQ(0.5, aParams.Angle);
  EXPECT_EQ(0.001, aParams.Deflection);
  EXPECT_EQ(-1.0, aParams.AngleInterior);
  EXPECT_EQ(-1.0, aParams.DeflectionInterior);
  EXPECT_EQ(-1.0, aParams.MinSize);
  EXPECT_FALSE(aParams.InParallel);
  EXPECT_FALSE(aParams.Relative);
  EXPECT_TRUE(aParams.InternalVerticesMode);
  EXPECT_TRUE(aParams.ControlSurfaceDeflection);
  EXPECT_TRUE(aParams.CleanModel);
  EXPECT_FALSE(aParams.AdjustMinSize);
  EXPECT_FALSE(aParams.ForceFaceDeflection);
}
