#include "MeasureTestTools.h"

#include <BVHComputations.h>

#include <limits>

using namespace MeasureTest;

namespace
{
  constexpr double THE_MAX = std::numeric_limits<double>::max();

  quorvane::handle<BVHTriangleSet> setOf(const TopoDS_Shape& theShape)
  {
    quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
    EXPECT_TRUE(aSet->Init(theShape));
    return aSet;
  }

  quorvane::handle<BVHTriangleSet> triangleSet(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
  {
    return setOf(TriangleFace(theA, theB, theC));
  }

  //! A grid of n x n squares (two triangles each) in the plane z = theZ, from (0, 0) to (theSize, theSize).
  TopoDS_Face gridFace(const int theN, const double theSize, const double theZ)
  {
    std::vector<gp_Pnt> aNodes;
    std::vector<NCollection_Vec4<int>> anElems;
    for (int aRow = 0; aRow <= theN; ++aRow)
      for (int aCol = 0; aCol <= theN; ++aCol)
        aNodes.emplace_back(theSize * aCol / theN, theSize * aRow / theN, theZ);
    for (int aRow = 0; aRow < theN; ++aRow)
      for (int aCol = 0; aCol < theN; ++aCol)
      {
        const int aBase = aRow * (theN + 1) + aCol;
        anElems.emplace_back(aBase, aBase + 1, aBase + theN + 2, -1);
        anElems.emplace_back(aBase, aBase + theN + 2, aBase + theN + 1, -1);
      }
    return MeshFace(aNodes, anElems);
  }
}

// Filling: an empty shape gives an empty set on which every query fails; a
// face without mesh stops the filling; quadrangles are split in two; broken
// elements are skipped with one warning.
TEST(BVHTriangleSetTest, Filling)
{
  quorvane::handle<BVHTriangleSet> anEmpty = new BVHTriangleSet();
  EXPECT_STREQ("BVHTriangleSet", anEmpty->DynamicType()->Name());
  EXPECT_EQ((BVH_PrimitiveSet<double, 4>::get_type_descriptor()), anEmpty->DynamicType()->Parent());
  EXPECT_TRUE(anEmpty->Init(makeCompound({})));
  EXPECT_EQ(0, anEmpty->Size());
  quorvane::handle<BVHTriangleSet> aTri = triangleSet(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0));
  gp_Pnt aPnt1, aPnt2, aV1, aV2, aV3, aHit;
  double aDist = 0.0;
  EXPECT_FALSE(BVHComputations::ComputeMinDistance(anEmpty, aTri, aPnt1, aPnt2, aDist));
  EXPECT_FALSE(BVHComputations::ComputeMinDistance(aTri, anEmpty, aPnt1, aPnt2, aDist));
  EXPECT_FALSE(BVHComputations::ComputeMinDistance(anEmpty, gp_Pnt(), aPnt1, aV1, aV2, aV3, aDist));
  EXPECT_FALSE(BVHComputations::ComputeLineTriangulationIntersection(anEmpty, gp_Pnt(), gp_Vec(0, 0, 1), false, aHit, aDist));

  // a B-Rep face not meshed yet
  const TopoDS_Face aBare = PlanarFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0));
  quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
  EXPECT_FALSE(aSet->Init(makeCompound({TriangleFace(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)), aBare})));
  EXPECT_EQ(1, aSet->Size()) << "the triangles before the bare face stay";

  // the document mesh's own elements, not its bounding-box proxy: a quadrangle is two triangles
  const TopoDS_Face aQuad = MeshFace({gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)},
                                     {NCollection_Vec4<int>(0, 1, 2, 3)});
  aSet = setOf(aQuad);
  ASSERT_EQ(2, aSet->Size());
  EXPECT_TRUE(BVHComputations::ComputeMinDistance(aSet, gp_Pnt(0.5, 1.5, 3.0), aPnt1, aV1, aV2, aV3, aDist));
  EXPECT_NEAR(3.0, aDist, 1.0e-12) << "the quadrangle's whole area is covered";

  // a node index beyond the mesh and a NaN node: skipped, one warning for the whole filling
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const TopoDS_Face aBroken = MeshFace({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(aNaN, 0, 0)},
                                       {NCollection_Vec4<int>(0, 1, 7, -1), NCollection_Vec4<int>(0, 1, 2, -1),
                                        NCollection_Vec4<int>(0, 3, 2, -1), NCollection_Vec4<int>(-5, 1, 2, -1)});
  MessageRecorder aMessages;
  aSet = setOf(aBroken);
  EXPECT_EQ(1, aSet->Size());
  EXPECT_EQ(3, aSet->NbSkipped());
  EXPECT_EQ(1, aMessages.Count(Message_Warning)) << aMessages.All();
  EXPECT_TRUE(BVHComputations::ComputeMinDistance(aSet, gp_Pnt(0.1, 0.1, 1.0), aPnt1, aV1, aV2, aV3, aDist));
  EXPECT_NEAR(1.0, aDist, 1.0e-12);
}

// Two single triangles: the true distance between them and the two nearest points.
TEST(BVHComputationsTest, TriangleToTriangle)
{
  struct Case
  {
    const char* Name;
    gp_Pnt A[3];
    gp_Pnt B[3];
    double Distance;
    gp_Pnt Point1;
    gp_Pnt Point2; //!< (the points are checked only where the nearest pair is unique)
    bool IsUnique;
  };
  const Case aCases[] = {
    {"edge to edge, skew", {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, 0, -2)},
     {gp_Pnt(1, -1, 3), gp_Pnt(1, 1, 3), gp_Pnt(1, 0, 5)}, 3.0, gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 3), true},
    // a small triangle above the middle of a large one: its vertex is nearest to the inside
    {"vertex above the inside", {gp_Pnt(-10, -10, 0), gp_Pnt(10, -10, 0), gp_Pnt(0, 10, 0)},
     {gp_Pnt(0, 0, 0.5), gp_Pnt(1, 0, 2), gp_Pnt(0, 1, 2)}, 0.5, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0.5), true},
    {"inside below a vertex", {gp_Pnt(0, 0, 0.5), gp_Pnt(1, 0, 2), gp_Pnt(0, 1, 2)},
     {gp_Pnt(-10, -10, 0), gp_Pnt(10, -10, 0), gp_Pnt(0, 10, 0)}, 0.5, gp_Pnt(0, 0, 0.5), gp_Pnt(0, 0, 0), true},
    {"crossing through the middle", {gp_Pnt(-10, -10, 0), gp_Pnt(10, -10, 0), gp_Pnt(0, 10, 0)},
     {gp_Pnt(0, -1, -1), gp_Pnt(0, 1, -1), gp_Pnt(0, 0, 1)}, 0.0, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), false},
    {"touching at a vertex", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)},
     {gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0)}, 0.0, gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0), true},
    {"parallel edges", {gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(0, -1, 0)},
     {gp_Pnt(1, 2, 0), gp_Pnt(3, 2, 0), gp_Pnt(1, 3, 0)}, 2.0, gp_Pnt(1, 0, 0), gp_Pnt(1, 2, 0), false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Pnt aPnt1, aPnt2;
    double aDist = 0.0;
    ASSERT_TRUE(BVHComputations::ComputeMinDistance(triangleSet(aCase.A[0], aCase.A[1], aCase.A[2]),
                                                    triangleSet(aCase.B[0], aCase.B[1], aCase.B[2]), aPnt1, aPnt2,
                                                    aDist));
    EXPECT_NEAR(aCase.Distance, aDist, 1.0e-12);
    EXPECT_NEAR(aDist, aPnt1.Distance(aPnt2), 1.0e-12);
    if (aCase.IsUnique)
    {
      EXPECT_NEAR(0.0, aPnt1.Distance(aCase.Point1), 1.0e-12);
      EXPECT_NEAR(0.0, aPnt2.Distance(aCase.Point2), 1.0e-12);
    }
  }
}

// A triangle with two equal nodes still gives its distance, with one warning
// for the whole query however many pairs meet it.
TEST(BVHComputationsTest, DegenerateTriangleWarnsOncePerQuery)
{
  std::vector<gp_Pnt> aNodes;
  std::vector<NCollection_Vec4<int>> anElems;
  for (int anIdx = 0; anIdx < 20; ++anIdx)
  {
    aNodes.emplace_back(anIdx, 0, 0);
    aNodes.emplace_back(anIdx + 0.5, 1, 0);
    anElems.emplace_back(2 * anIdx, 2 * anIdx + 1, 2 * anIdx + 1, -1);
  }
  quorvane::handle<BVHTriangleSet> aDegenerate = setOf(MeshFace(aNodes, anElems));
  quorvane::handle<BVHTriangleSet> aPlate = setOf(gridFace(4, 20.0, 2.0));
  MessageRecorder aMessages;
  gp_Pnt aPnt1, aPnt2;
  double aDist = 0.0;
  ASSERT_TRUE(BVHComputations::ComputeMinDistance(aDegenerate, aPlate, aPnt1, aPnt2, aDist));
  EXPECT_NEAR(2.0, aDist, 1.0e-12);
  EXPECT_EQ(1, aMessages.Count(Message_Warning)) << aMessages.All();
  EXPECT_TRUE(aMessages.Has("MinLinearDistance: degenerated case", Message_Warning));
}

// The segment routine's thresholds follow the segments' lengths: 0.3 mm
// segments of a model in metres are neither points nor parallel, and the
// answer scales with the model.
TEST(BVHComputationsTest, SegmentThresholdsAreRelative)
{
  for (const double aScale : {1.0e-4, 3.0e-4, 1.0, 1.0e4})
  {
    SCOPED_TRACE(aScale);
    BVH_Vec3d aP, aQ;
    // crossing at right angles, one unit apart
    EXPECT_FALSE(BVHComputations::SegmentClosestPoints(BVH_Vec3d(0, 0, 0) * aScale, BVH_Vec3d(1, 0, 0) * aScale,
                                                       BVH_Vec3d(0.25, -0.5, 1) * aScale,
                                                       BVH_Vec3d(0.25, 0.5, 1) * aScale, aP, aQ));
    EXPECT_NEAR(0.0, (aP - BVH_Vec3d(0.25, 0, 0) * aScale).Modulus(), 1.0e-12 * aScale);
    EXPECT_NEAR(0.0, (aQ - BVH_Vec3d(0.25, 0, 1) * aScale).Modulus(), 1.0e-12 * aScale);
    // a point against a segment
    EXPECT_TRUE(BVHComputations::SegmentClosestPoints(BVH_Vec3d(0, 0, 0) * aScale, BVH_Vec3d(1, 0, 0) * aScale,
                                                      BVH_Vec3d(0.5, 1, 0) * aScale, BVH_Vec3d(0.5, 1, 0) * aScale,
                                                      aP, aQ));
    EXPECT_NEAR(0.0, (aP - BVH_Vec3d(0.5, 0, 0) * aScale).Modulus(), 1.0e-12 * aScale);
  }
}

// Point to set: the nearest point of the nearest triangle, inside included.
TEST(BVHComputationsTest, PointToSet)
{
  quorvane::handle<BVHTriangleSet> aSet = triangleSet(gp_Pnt(-10, -10, 0), gp_Pnt(10, -10, 0), gp_Pnt(0, 10, 0));
  struct Case
  {
    const char* Name;
    gp_Pnt Point;
    double Distance;
    gp_Pnt Nearest;
  };
  const Case aCases[] = {
    {"above the middle", gp_Pnt(0, 0, 2), 2.0, gp_Pnt(0, 0, 0)},
    {"on the face", gp_Pnt(1, 1, 0), 0.0, gp_Pnt(1, 1, 0)},
    {"beside an edge", gp_Pnt(0, -13, 4), 5.0, gp_Pnt(0, -10, 0)},
    {"beyond a vertex", gp_Pnt(0, 13, 0), 3.0, gp_Pnt(0, 10, 0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Pnt aNearest, aV1, aV2, aV3;
    double aDist = 0.0;
    ASSERT_TRUE(BVHComputations::ComputeMinDistance(aSet, aCase.Point, aNearest, aV1, aV2, aV3, aDist));
    EXPECT_NEAR(aCase.Distance, aDist, 1.0e-12);
    EXPECT_NEAR(0.0, aNearest.Distance(aCase.Nearest), 1.0e-12);
    EXPECT_TRUE(aV1.IsEqual(gp_Pnt(-10, -10, 0), 0.0) && aV2.IsEqual(gp_Pnt(10, -10, 0), 0.0)
                && aV3.IsEqual(gp_Pnt(0, 10, 0), 0.0));
  }
  gp_Pnt aNearest, aV1, aV2, aV3;
  double aDist = 0.0;
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(BVHComputations::ComputeMinDistance(aSet, gp_Pnt(aNaN, 0, 0), aNearest, aV1, aV2, aV3, aDist))
    << "a point that is not finite has no distance";
}

// Farthest intersection of a line: both ways along the line, or from
// P - V on with the ray flag; a line missing the set leaves the most negative double.
TEST(BVHComputationsTest, LineIntersection)
{
  // two plates at z = 0 and z = 10, and one at z = -4 below the point
  quorvane::handle<BVHTriangleSet> aSet =
    setOf(makeCompound({gridFace(3, 6.0, 0.0), gridFace(3, 6.0, 10.0), gridFace(3, 6.0, -4.0)}));
  struct Case
  {
    const char* Name;
    gp_Pnt Point;
    gp_Vec Vector;
    bool RayOnly;
    double Distance; //!< negative: nothing hit
  };
  const Case aCases[] = {
    {"the whole line, farthest above", gp_Pnt(1.1, 2.3, 1), gp_Vec(0, 0, 1), false, 9.0},
    {"the whole line, farthest below", gp_Pnt(1.1, 2.3, 4), gp_Vec(0, 0, 1), false, 8.0},
    {"ray from P - V: the plate below P - V is out", gp_Pnt(1.1, 2.3, 4), gp_Vec(0, 0, 5), true, 6.0},
    {"ray from P - V: a plate between P - V and P counts", gp_Pnt(1.1, 2.3, -2), gp_Vec(0, 0, -12), true, 12.0},
    {"ray from P - V: a plate beyond P - V does not", gp_Pnt(1.1, 2.3, -2), gp_Vec(0, 0, -11), true, 2.0},
    {"slanted", gp_Pnt(1, 1, 5), gp_Vec(0.1, 0.1, 1), false, std::sqrt(0.02 + 1.0) * 9.0},
    {"beside the set", gp_Pnt(20, 20, 0), gp_Vec(0, 0, 1), false, -THE_MAX},
    {"parallel to the plates", gp_Pnt(1, 1, 5), gp_Vec(1, 0, 0), false, -THE_MAX},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    gp_Pnt aHit;
    double aDist = 0.0;
    ASSERT_TRUE(BVHComputations::ComputeLineTriangulationIntersection(aSet, aCase.Point, aCase.Vector, aCase.RayOnly,
                                                                      aHit, aDist));
    if (aCase.Distance < 0.0)
    {
      EXPECT_EQ(-THE_MAX, aDist);
      continue;
    }
    EXPECT_NEAR(aCase.Distance, aDist, 1.0e-9);
    EXPECT_NEAR(aDist, aCase.Point.Distance(aHit), 1.0e-9);
  }
}

TEST(BVHComputationsTest, FuzzyValueInterval)
{
  struct Case
  {
    double Value;
    bool Result;
    double Snapped;
  };
  const Case aCases[] = {
    {1.00000005, true, 1.0}, {1.000001, false, 1.000001}, {-1.00000005, true, -1.0},
    {-1.000001, false, -1.000001}, {0.5, true, 0.5}, {1.0, true, 1.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Value);
    double aValue = aCase.Value;
    EXPECT_EQ(aCase.Result, FuzzyValueInterval(aValue, -1.0, 1.0));
    EXPECT_NEAR(aCase.Snapped, aValue, 1.0e-15);
  }
}

// Many triangles on one spot (a broken file): the hierarchy splits them by
// count, and the query between two such sets ends at once with their distance.
TEST(BVHComputationsTest, StackedTrianglesEndQuickly)
{
  const int aNbStacked = 20000;
  std::vector<gp_Pnt> aNodes = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)};
  std::vector<NCollection_Vec4<int>> anElems(aNbStacked, NCollection_Vec4<int>(0, 1, 2, -1));
  quorvane::handle<BVHTriangleSet> aSet1 = setOf(MeshFace(aNodes, anElems));
  for (gp_Pnt& aNode : aNodes)
    aNode.SetZ(3.0);
  quorvane::handle<BVHTriangleSet> aSet2 = setOf(MeshFace(aNodes, anElems));
  gp_Pnt aPnt1, aPnt2;
  double aDist = 0.0;
  ASSERT_TRUE(BVHComputations::ComputeMinDistance(aSet1, aSet2, aPnt1, aPnt2, aDist));
  EXPECT_NEAR(3.0, aDist, 1.0e-12);
}
