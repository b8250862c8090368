// The triangle-set queries on real meshes against CGAL: the distance between
// two meshes against the exact distances of all triangle pairs, point to mesh
// against CGAL's search tree, the farthest line intersection against a plain
// loop over all triangles.
// CGAL first: the kernel headers define a Handle macro that CGAL's own names would meet.
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include "../MeasureTestTools.h"

#include <BVHComputations.h>
#include <MeasureTool.h>
#include <off/OffReader.h>
#include <stl/StlReader.h>

#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace MeasureTest;

namespace
{
  typedef CGAL::Exact_predicates_inexact_constructions_kernel K;
  typedef CGAL::Exact_predicates_exact_constructions_kernel EK;

  //! A triangle of a mesh in model coordinates, with its box.
  struct Tri
  {
    gp_Pnt P[3];
    gp_XYZ Min;
    gp_XYZ Max;
  };

  //! The triangles of the document meshes of a shape, placed and moved by theTrsf.
  std::vector<Tri> trianglesOf(const TopoDS_Shape& theShape, const gp_Trsf& theTrsf = gp_Trsf())
  {
    std::vector<Tri> aTris;
    for (const TopoDS_Face& aFace : Faces(theShape))
    {
      TopLoc_Location aLoc;
      quorvane::handle<MeshData_Data> aMesh =
        quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(aFace, aLoc));
      EXPECT_FALSE(aMesh.IsNull());
      gp_Trsf aTrsf = theTrsf;
      aTrsf.Multiply(aLoc.Transformation());
      const auto aNode = [&](const int theIdx) {
        const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(theIdx);
        return gp_Pnt(aPos.x(), aPos.y(), aPos.z()).Transformed(aTrsf);
      };
      for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
      {
        Tri aTri{{aNode(anElem[0]), aNode(anElem[1]), aNode(anElem[2])}, gp_XYZ(), gp_XYZ()};
        aTri.Min = aTri.Max = aTri.P[0].XYZ();
        for (const gp_Pnt& aPnt : aTri.P)
        {
          aTri.Min.SetCoord(std::min(aTri.Min.X(), aPnt.X()), std::min(aTri.Min.Y(), aPnt.Y()), std::min(aTri.Min.Z(), aPnt.Z()));
          aTri.Max.SetCoord(std::max(aTri.Max.X(), aPnt.X()), std::max(aTri.Max.Y(), aPnt.Y()), std::max(aTri.Max.Z(), aPnt.Z()));
        }
        aTris.push_back(aTri);
      }
    }
    return aTris;
  }

  template <class KernelT>
  typename KernelT::Point_3 point(const gp_Pnt& thePnt)
  {
    return typename KernelT::Point_3(thePnt.X(), thePnt.Y(), thePnt.Z());
  }

  template <class KernelT>
  typename KernelT::Triangle_3 triangle(const Tri& theTri)
  {
    return typename KernelT::Triangle_3(point<KernelT>(theTri.P[0]), point<KernelT>(theTri.P[1]), point<KernelT>(theTri.P[2]));
  }

  //! Squared distance of two triangles: 0 when they meet, else the least of
  //! the vertices to the other triangle and the edges to the other's edges.
  template <class KernelT>
  typename KernelT::FT triangleDistance2(const Tri& theA, const Tri& theB)
  {
    typedef typename KernelT::Segment_3 Segment;
    const typename KernelT::Triangle_3 aTriA = triangle<KernelT>(theA), aTriB = triangle<KernelT>(theB);
    if (CGAL::do_intersect(aTriA, aTriB))
      return typename KernelT::FT(0);
    typename KernelT::FT aBest = CGAL::squared_distance(point<KernelT>(theA.P[0]), aTriB);
    for (int aVert = 0; aVert < 3; ++aVert)
    {
      aBest = std::min(aBest, CGAL::squared_distance(point<KernelT>(theA.P[aVert]), aTriB));
      aBest = std::min(aBest, CGAL::squared_distance(point<KernelT>(theB.P[aVert]), aTriA));
    }
    for (int anEdgeA = 0; anEdgeA < 3; ++anEdgeA)
      for (int anEdgeB = 0; anEdgeB < 3; ++anEdgeB)
      {
        const Segment aSegA(point<KernelT>(theA.P[anEdgeA]), point<KernelT>(theA.P[(anEdgeA + 1) % 3]));
        const Segment aSegB(point<KernelT>(theB.P[anEdgeB]), point<KernelT>(theB.P[(anEdgeB + 1) % 3]));
        aBest = std::min(aBest, CGAL::squared_distance(aSegA, aSegB));
      }
    return aBest;
  }

  double boxGap2(const Tri& theA, const Tri& theB)
  {
    double aGap2 = 0.0;
    for (int anAxis = 1; anAxis <= 3; ++anAxis)
    {
      const double aGap = std::max({0.0, theA.Min.Coord(anAxis) - theB.Max.Coord(anAxis),
                                    theB.Min.Coord(anAxis) - theA.Max.Coord(anAxis)});
      aGap2 += aGap * aGap;
    }
    return aGap2;
  }

  //! The distance of two meshes over all triangle pairs (pairs whose boxes lie
  //! farther apart than the best so far cannot win and are passed over); the
  //! winning pairs are measured again with exact constructions.
  double judgeDistance(const std::vector<Tri>& theA, const std::vector<Tri>& theB)
  {
    double aBest2 = std::numeric_limits<double>::max();
    std::vector<std::pair<double, std::pair<size_t, size_t>>> aNear;
    for (size_t anIdxA = 0; anIdxA < theA.size(); ++anIdxA)
      for (size_t anIdxB = 0; anIdxB < theB.size(); ++anIdxB)
      {
        if (boxGap2(theA[anIdxA], theB[anIdxB]) > aBest2 * (1.0 + 1.0e-6))
          continue;
        const double aDist2 = CGAL::to_double(triangleDistance2<K>(theA[anIdxA], theB[anIdxB]));
        aNear.emplace_back(aDist2, std::make_pair(anIdxA, anIdxB));
        aBest2 = std::min(aBest2, aDist2);
      }
    double anExact2 = std::numeric_limits<double>::max();
    for (const auto& aPair : aNear)
    {
      if (aPair.first <= aBest2 * (1.0 + 1.0e-6) + 1.0e-300)
        anExact2 = std::min(anExact2, CGAL::to_double(triangleDistance2<EK>(theA[aPair.second.first], theB[aPair.second.second])));
    }
    return std::sqrt(anExact2);
  }

  //! Distance of a point to the nearest triangle, by brute force.
  double pointToTriangles(const gp_Pnt& thePnt, const std::vector<Tri>& theTris)
  {
    double aBest2 = std::numeric_limits<double>::max();
    for (const Tri& aTri : theTris)
      aBest2 = std::min(aBest2, CGAL::to_double(CGAL::squared_distance(point<K>(thePnt), triangle<K>(aTri))));
    return std::sqrt(aBest2);
  }

  double diagonal(const std::vector<Tri>& theTris)
  {
    gp_XYZ aMin = theTris.front().Min, aMax = theTris.front().Max;
    for (const Tri& aTri : theTris)
    {
      for (int anAxis = 1; anAxis <= 3; ++anAxis)
      {
        aMin.SetCoord(anAxis, std::min(aMin.Coord(anAxis), aTri.Min.Coord(anAxis)));
        aMax.SetCoord(anAxis, std::max(aMax.Coord(anAxis), aTri.Max.Coord(anAxis)));
      }
    }
    return (aMax - aMin).Modulus();
  }

  //! Measures two shapes through the measurement tool and checks against the judge.
  void checkAgainstJudge(const TopoDS_Shape& theShape1, const TopoDS_Shape& theShape2,
                         const std::vector<Tri>& theTris1, const std::vector<Tri>& theTris2)
  {
    MeasureTool::ShapeShapeDistance aResult;
    ASSERT_EQ(MeasureTool::Status_Done, MeasureTool::ComputeDistance(aResult, theShape1, theShape2, false));
    const double aJudge = judgeDistance(theTris1, theTris2);
    const double aScale = std::max(diagonal(theTris1), diagonal(theTris2));
    EXPECT_NEAR(aJudge, aResult.Value, 1.0e-9 * std::max(aJudge, aScale * 1.0e-3));
    EXPECT_NEAR(aResult.Value, aResult.Point1.Distance(aResult.Point2), 1.0e-12 * aScale);
    EXPECT_LE(pointToTriangles(aResult.Point1, theTris1), 1.0e-9 * aScale) << "the first point lies on the first mesh";
    EXPECT_LE(pointToTriangles(aResult.Point2, theTris2), 1.0e-9 * aScale) << "the second point lies on the second mesh";
  }

  //! Five placements of a second copy: turned about slanted axes, moved about one size away.
  std::vector<gp_Trsf> placements(const double theSize)
  {
    const gp_Vec anAxes[5] = {gp_Vec(1, 2, 3), gp_Vec(-1, 0.5, 0.2), gp_Vec(0, 0, 1), gp_Vec(3, -1, 1), gp_Vec(1, 1, -4)};
    const gp_Vec aShifts[5] = {gp_Vec(1.1, 0.3, 0.1), gp_Vec(-0.2, 1.05, 0.4), gp_Vec(0.3, -0.4, 1.2),
                               gp_Vec(0.9, 0.9, 0.0), gp_Vec(-0.7, 0.2, -1.0)};
    std::vector<gp_Trsf> aTrsfs;
    for (int anIdx = 0; anIdx < 5; ++anIdx)
    {
      gp_Trsf aTrsf;
      aTrsf.SetRotation(gp_Quaternion(anAxes[anIdx].Normalized(), 0.4 + 0.9 * anIdx));
      aTrsf.SetTranslationPart(aShifts[anIdx] * theSize);
      aTrsfs.push_back(aTrsf);
    }
    return aTrsfs;
  }

  void checkCopies(const char* theFile, const TopoDS_Shape& theShape)
  {
    const std::vector<Tri> aTris = trianglesOf(theShape);
    ASSERT_FALSE(aTris.empty());
    const double aSize = diagonal(aTris);
    int aPlacement = 0;
    for (const gp_Trsf& aTrsf : placements(aSize))
    {
      SCOPED_TRACE(std::string(theFile) + ", placement " + std::to_string(++aPlacement));
      const TopoDS_Shape aCopy = theShape.Moved(TopLoc_Location(aTrsf));
      checkAgainstJudge(theShape, aCopy, aTris, trianglesOf(theShape, aTrsf));
    }
  }
}

TEST(MeasureJudgeTest, TwoCopiesOfRound)
{
  checkCopies("round.stl", ReadMesh<StlReader>("stl/round.stl"));
}

TEST(MeasureJudgeTest, TwoCopiesOfAngleBlock)
{
  checkCopies("angle_block.STL", ReadMesh<StlReader>("stl/angle_block.STL"));
}

TEST(MeasureJudgeTest, TheTwoSolidsOfMultibody)
{
  const std::vector<TopoDS_Face> aSolids = Faces(ReadMesh<StlReader>("stl/multibody.stl"));
  ASSERT_EQ(2u, aSolids.size());
  checkAgainstJudge(aSolids[0], aSolids[1], trianglesOf(aSolids[0]), trianglesOf(aSolids[1]));
}

// 10,000 random points around Wuson against CGAL's search tree.
TEST(MeasureJudgeTest, PointToMeshOnWuson)
{
  const TopoDS_Shape aShape = ReadMesh<OffReader>("off/Wuson.off");
  const std::vector<Tri> aTris = trianglesOf(aShape);
  ASSERT_EQ(3732u, aTris.size());
  std::vector<K::Triangle_3> aCgalTris;
  for (const Tri& aTri : aTris)
    aCgalTris.push_back(triangle<K>(aTri));
  typedef CGAL::AABB_triangle_primitive<K, std::vector<K::Triangle_3>::const_iterator> Primitive;
  typedef CGAL::AABB_tree<CGAL::AABB_traits<K, Primitive>> Tree;
  Tree aTree(aCgalTris.cbegin(), aCgalTris.cend());
  aTree.accelerate_distance_queries();

  quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
  ASSERT_TRUE(aSet->Init(aShape));
  const double aSize = diagonal(aTris);
  std::mt19937 aRandom(60);
  std::uniform_real_distribution<double> aCoord(-0.8 * aSize, 0.8 * aSize);
  int aNbOff = 0;
  for (int aQuery = 0; aQuery < 10000; ++aQuery)
  {
    const gp_Pnt aPnt(aCoord(aRandom), aCoord(aRandom), aCoord(aRandom));
    gp_Pnt aNearest, aV1, aV2, aV3;
    double aDist = 0.0;
    ASSERT_TRUE(BVHComputations::ComputeMinDistance(aSet, aPnt, aNearest, aV1, aV2, aV3, aDist));
    const double aJudge = std::sqrt(CGAL::to_double(aTree.squared_distance(point<K>(aPnt))));
    if (std::abs(aJudge - aDist) > 1.0e-9 * aSize || std::abs(aPnt.Distance(aNearest) - aDist) > 1.0e-9 * aSize)
      ++aNbOff;
  }
  EXPECT_EQ(0, aNbOff);
}

// The farthest intersection of random lines with Wuson against a loop over all triangles.
TEST(MeasureJudgeTest, FarthestLineIntersectionOnWuson)
{
  const TopoDS_Shape aShape = ReadMesh<OffReader>("off/Wuson.off");
  const std::vector<Tri> aTris = trianglesOf(aShape);
  quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
  ASSERT_TRUE(aSet->Init(aShape));
  const double aSize = diagonal(aTris);
  std::mt19937 aRandom(14);
  std::uniform_real_distribution<double> aCoord(-0.3 * aSize, 0.3 * aSize), aUnit(-1.0, 1.0);
  int aNbHit = 0, aNbOff = 0;
  for (int aQuery = 0; aQuery < 300; ++aQuery)
  {
    const gp_Pnt aPnt(aCoord(aRandom), aCoord(aRandom), aCoord(aRandom));
    const gp_Vec aVec(aUnit(aRandom) * aSize, aUnit(aRandom) * aSize, aUnit(aRandom) * aSize);
    const bool isRayOnly = (aQuery % 2) == 1;
    const K::Point_3 aStart = point<K>(aPnt.Translated(-aVec)), anEnd = point<K>(aPnt.Translated(aVec));
    const K::Line_3 aLine(aStart, anEnd);
    double aJudge = -std::numeric_limits<double>::max();
    for (const Tri& aTri : aTris)
    {
      const auto anInter = CGAL::intersection(aLine, triangle<K>(aTri));
      if (!anInter)
        continue;
      const K::Point_3* aHit = boost::get<K::Point_3>(&*anInter);
      if (aHit == nullptr || (isRayOnly && (*aHit - aStart) * (anEnd - aStart) < 0.0))
        continue;
      aJudge = std::max(aJudge, std::sqrt(CGAL::to_double(CGAL::squared_distance(*aHit, point<K>(aPnt)))));
    }
    gp_Pnt aHit;
    double aDist = 0.0;
    ASSERT_TRUE(BVHComputations::ComputeLineTriangulationIntersection(aSet, aPnt, aVec, isRayOnly, aHit, aDist));
    aNbHit += aJudge >= 0.0 ? 1 : 0;
    if (std::abs(aJudge - aDist) > 1.0e-9 * aSize)
      ++aNbOff;
  }
  EXPECT_GT(aNbHit, 50);
  EXPECT_EQ(0, aNbOff);
}
