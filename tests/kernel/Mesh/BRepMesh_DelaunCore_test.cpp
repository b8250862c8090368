#include <BRepMesh_DelaunCore.hxx>

#include <gtest/gtest.h>

#include <random>

namespace
{
  typedef BRepMesh_DelaunCore Core;
}

// Constraints through a cloud squeezed around their line: the segments
// cross whole stars of vertices lying a hair off the line, and pass around
// small groups of triangles that they do not cross. The mesh must stay
// consistent and constrained Delaunay, every vertex must stay in it.
TEST(BRepMesh_DelaunCore, ConstraintsHuggingTheirLine)
{
  for (unsigned aSeed = 1; aSeed <= 40; ++aSeed)
  {
    std::mt19937 aRng(aSeed);
    std::uniform_real_distribution<double> anU(0.0, 1.0), aV(-1.0, 1.0);
    std::vector<Core::Point> aPoints;
    for (int i = 0; i <= 10; ++i)
      aPoints.push_back({i / 10.0, 0.0});
    for (int i = 0; i < 300; ++i)
    {
      const double aY = aV(aRng);
      aPoints.push_back({anU(aRng), 0.05 * aY * aY * aY});
    }
    Core aCore(aPoints);
    aCore.Build();
    // Every other constraint is a frontier, to carry side flags through.
    for (int i = 0; i < 10; ++i)
      aCore.InsertConstraint(i, i + 1, i % 2 == 0 ? Core::EdgeFlag_FrontierIn : 0, i % 2 == 0 ? Core::EdgeFlag_FrontierOut : 0);
    std::string anError;
    ASSERT_TRUE(aCore.Validate(true, &anError)) << "seed " << aSeed << ": " << anError;
    for (int i = 0; i < 10; ++i)
    {
      const int aFlags = aCore.EdgeFlags(i, i + 1);
      ASSERT_GE(aFlags, 0) << "seed " << aSeed;
      EXPECT_NE(0, aFlags & Core::EdgeFlag_Constrained);
      EXPECT_EQ(i % 2 == 0, (aFlags & Core::EdgeFlag_FrontierIn) != 0);
      EXPECT_EQ(i % 2 == 0, (aCore.EdgeFlags(i + 1, i) & Core::EdgeFlag_FrontierOut) != 0);
    }
    // No vertex was lost: 2n - 2 - h triangles, h = 4 hull corners at most
    // plus the collinear ones, so just check every vertex still has an edge.
    for (int v = 0; v < aCore.NbPoints(); ++v)
    {
      bool hasEdge = false;
      for (int w = 0; w < aCore.NbPoints() && !hasEdge; ++w)
        hasEdge = w != v && aCore.EdgeFlags(v, w) >= 0;
      ASSERT_TRUE(hasEdge) << "vertex " << v << " lost, seed " << aSeed;
    }
  }
}

// Constraints given while every point is collinear wait for the first point
// that makes a triangle.
TEST(BRepMesh_DelaunCore, ConstraintsBeforeFirstTriangle)
{
  Core aCore({{0, 0}, {1, 0}, {2, 0}});
  aCore.Build();
  EXPECT_FALSE(aCore.IsBuilt());
  aCore.InsertConstraint(0, 2, Core::EdgeFlag_FrontierIn, Core::EdgeFlag_FrontierOut);
  std::vector<int> aTris;
  aCore.DomainTriangles(aTris);
  EXPECT_TRUE(aTris.empty());
  aCore.AddPoint({1, 1});
  EXPECT_TRUE(aCore.IsBuilt());
  // The constraint was split at (1, 0) and both pieces keep their flags.
  EXPECT_EQ(Core::EdgeFlag_Constrained | Core::EdgeFlag_FrontierIn, aCore.EdgeFlags(0, 1));
  EXPECT_EQ(Core::EdgeFlag_Constrained | Core::EdgeFlag_FrontierIn, aCore.EdgeFlags(1, 2));
  EXPECT_EQ(-1, aCore.EdgeFlags(0, 2));
  std::string anError;
  EXPECT_TRUE(aCore.Validate(true, &anError)) << anError;
  // Domain left of 0 -> 2 is the triangle above, but it reaches the hull
  // there, so nothing is enclosed.
  aCore.DomainTriangles(aTris);
  EXPECT_TRUE(aTris.empty());
}
