// The measurement's triangle sets on a generated mesh of a million triangles:
// building the hierarchy plus 100,000 point queries, against CGAL's search
// tree on the same triangles; and the distance between two such meshes 1 mm
// apart, against building both hierarchies.
#ifdef ZELVORA_HAVE_CGAL
// CGAL first: the kernel headers define a Handle macro that CGAL's own names would meet.
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

#include <BVHComputations.h>
#include <BVHTriangleSet.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
  //! 708 x 708 squares of two triangles: 1,002,528 triangles.
  const int THE_GRID = 708;
  const int THE_NB_QUERIES = 100000;
  //! The grid spans 100 mm.
  const double THE_SIZE = 100.0;

  //! A wavy sheet, z = theZ + 2 sin(x / 7) cos(y / 5), as flat triangles.
  std::vector<BVH_Vec3d> wavySheet(const double theZ)
  {
    std::vector<BVH_Vec3d> aNodes;
    for (int aRow = 0; aRow <= THE_GRID; ++aRow)
      for (int aCol = 0; aCol <= THE_GRID; ++aCol)
      {
        const double aX = THE_SIZE * aCol / THE_GRID, aY = THE_SIZE * aRow / THE_GRID;
        aNodes.emplace_back(aX, aY, theZ + 2.0 * std::sin(aX / 7.0) * std::cos(aY / 5.0));
      }
    std::vector<BVH_Vec3d> aTris;
    aTris.reserve(size_t(6) * THE_GRID * THE_GRID);
    for (int aRow = 0; aRow < THE_GRID; ++aRow)
      for (int aCol = 0; aCol < THE_GRID; ++aCol)
      {
        const int aBase = aRow * (THE_GRID + 1) + aCol;
        for (const int aNode : {aBase, aBase + 1, aBase + THE_GRID + 2, aBase, aBase + THE_GRID + 2, aBase + THE_GRID + 1})
          aTris.push_back(aNodes[aNode]);
      }
    return aTris;
  }

  quorvane::handle<BVHTriangleSet> makeSet(const std::vector<BVH_Vec3d>& theTris)
  {
    quorvane::handle<BVHTriangleSet> aSet = new BVHTriangleSet();
    for (size_t anIdx = 0; anIdx + 2 < theTris.size(); anIdx += 3)
      aSet->AddTriangle(theTris[anIdx], theTris[anIdx + 1], theTris[anIdx + 2]);
    return aSet;
  }

  std::vector<gp_Pnt> queryPoints()
  {
    std::mt19937 aRandom(60);
    std::uniform_real_distribution<double> aXY(-10.0, THE_SIZE + 10.0), aZ(-20.0, 20.0);
    std::vector<gp_Pnt> aPnts;
    for (int aQuery = 0; aQuery < THE_NB_QUERIES; ++aQuery)
      aPnts.emplace_back(aXY(aRandom), aXY(aRandom), aZ(aRandom));
    return aPnts;
  }

  const std::vector<BVH_Vec3d>& sheet()
  {
    static const std::vector<BVH_Vec3d> THE_SHEET = wavySheet(0.0);
    return THE_SHEET;
  }

  void BM_PointToMesh_Build_And_Queries(benchmark::State& theState)
  {
    const std::vector<gp_Pnt> aPnts = queryPoints();
    for (auto _ : theState)
    {
      quorvane::handle<BVHTriangleSet> aSet = makeSet(sheet());
      double aSum = 0.0;
      for (const gp_Pnt& aPnt : aPnts)
      {
        gp_Pnt aNearest, aV1, aV2, aV3;
        double aDist = 0.0;
        BVHComputations::ComputeMinDistance(aSet, aPnt, aNearest, aV1, aV2, aV3, aDist);
        aSum += aDist;
      }
      benchmark::DoNotOptimize(aSum);
    }
  }
  BENCHMARK(BM_PointToMesh_Build_And_Queries)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ZELVORA_HAVE_CGAL
  typedef CGAL::Exact_predicates_inexact_constructions_kernel K;
  typedef CGAL::AABB_triangle_primitive<K, std::vector<K::Triangle_3>::const_iterator> Primitive;
  typedef CGAL::AABB_tree<CGAL::AABB_traits<K, Primitive>> Tree;

  // The peer: CGAL's tree built from the same triangles, then the same queries.
  void BM_PointToMesh_Build_And_Queries_CGAL(benchmark::State& theState)
  {
    const std::vector<gp_Pnt> aPnts = queryPoints();
    for (auto _ : theState)
    {
      std::vector<K::Triangle_3> aTris;
      aTris.reserve(sheet().size() / 3);
      for (size_t anIdx = 0; anIdx + 2 < sheet().size(); anIdx += 3)
      {
        const auto aPoint = [](const BVH_Vec3d& theVec) { return K::Point_3(theVec.x(), theVec.y(), theVec.z()); };
        aTris.emplace_back(aPoint(sheet()[anIdx]), aPoint(sheet()[anIdx + 1]), aPoint(sheet()[anIdx + 2]));
      }
      Tree aTree(aTris.cbegin(), aTris.cend());
      aTree.accelerate_distance_queries();
      double aSum = 0.0;
      for (const gp_Pnt& aPnt : aPnts)
        aSum += std::sqrt(aTree.squared_distance(K::Point_3(aPnt.X(), aPnt.Y(), aPnt.Z())));
      benchmark::DoNotOptimize(aSum);
    }
  }
  BENCHMARK(BM_PointToMesh_Build_And_Queries_CGAL)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

  // Building the hierarchies of two sheets alone: the reference of the distance query.
  void BM_TwoMeshes_BuildBoth(benchmark::State& theState)
  {
    static const std::vector<BVH_Vec3d> THE_UPPER = wavySheet(1.0);
    for (auto _ : theState)
    {
      quorvane::handle<BVHTriangleSet> aSet1 = makeSet(sheet()), aSet2 = makeSet(THE_UPPER);
      benchmark::DoNotOptimize(aSet1->BVH().get());
      benchmark::DoNotOptimize(aSet2->BVH().get());
    }
  }
  BENCHMARK(BM_TwoMeshes_BuildBoth)->Unit(benchmark::kMillisecond)->Iterations(3);

  // The same two sheets 1 mm apart, built and measured.
  void BM_TwoMeshes_BuildAndDistance(benchmark::State& theState)
  {
    static const std::vector<BVH_Vec3d> THE_UPPER = wavySheet(1.0);
    for (auto _ : theState)
    {
      quorvane::handle<BVHTriangleSet> aSet1 = makeSet(sheet()), aSet2 = makeSet(THE_UPPER);
      gp_Pnt aPnt1, aPnt2;
      double aDist = 0.0;
      BVHComputations::ComputeMinDistance(aSet1, aSet2, aPnt1, aPnt2, aDist);
      // 1 mm apart vertically: nearer than that across the slopes, never farther
      if (!(aDist > 0.0 && aDist <= 1.0 + 1.0e-9))
        theState.SkipWithError("the sheets are not 1 mm apart");
      benchmark::DoNotOptimize(aDist);
    }
  }
  BENCHMARK(BM_TwoMeshes_BuildAndDistance)->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK_MAIN();
