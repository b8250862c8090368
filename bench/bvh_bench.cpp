// Build and query speed of the bounding-volume hierarchy over a million
// triangles: a random soup (long, overlapping triangles) and a regular grid
// mesh (the common case of a tessellated surface).
#include <BVH_Tools.hxx>
#include <BVH_Traverse.hxx>
#include <BVH_Triangulation.hxx>

#include <benchmark/benchmark.h>

#include <random>

namespace
{
  const int THE_NB_TRIANGLES = 1000000;

  template <int N>
  typename BVH::VectorType<double, N>::Type makePoint(const double theX, const double theY, const double theZ)
  {
    typename BVH::VectorType<double, N>::Type aPnt;
    aPnt[0] = theX;
    aPnt[1] = theY;
    aPnt[2] = theZ;
    return aPnt;
  }

  template <int N>
  void fillSoup(BVH_Triangulation<double, N>& theTris)
  {
    std::mt19937 aGen(7);
    std::uniform_real_distribution<double> aPos(0.0, 100.0), anEdge(-1.0, 1.0);
    theTris.Vertices.clear();
    theTris.Elements.clear();
    for (int i = 0; i < THE_NB_TRIANGLES; ++i)
    {
      const double x = aPos(aGen), y = aPos(aGen), z = aPos(aGen);
      for (int k = 0; k < 3; ++k)
        theTris.Vertices.push_back(makePoint<N>(x + anEdge(aGen), y + anEdge(aGen), z + anEdge(aGen)));
      theTris.Elements.push_back(BVH_Vec4i(3 * i, 3 * i + 1, 3 * i + 2, 0));
    }
  }

  //! A wavy grid surface of about a million triangles, in row order.
  template <int N>
  void fillGrid(BVH_Triangulation<double, N>& theTris)
  {
    const int aCells = 707; // 707 * 707 * 2 = 999,698 triangles
    theTris.Vertices.clear();
    theTris.Elements.clear();
    for (int j = 0; j <= aCells; ++j)
      for (int i = 0; i <= aCells; ++i)
        theTris.Vertices.push_back(makePoint<N>(i * 0.1, j * 0.1, std::sin(i * 0.05) * std::cos(j * 0.05)));
    for (int j = 0; j < aCells; ++j)
      for (int i = 0; i < aCells; ++i)
      {
        const int a = j * (aCells + 1) + i, b = a + 1, c = a + aCells + 1, d = c + 1;
        theTris.Elements.push_back(BVH_Vec4i(a, b, d, 0));
        theTris.Elements.push_back(BVH_Vec4i(a, d, c, 0));
      }
  }

  template <int N>
  void buildBench(benchmark::State& theState, void (*theFill)(BVH_Triangulation<double, N>&))
  {
    const int aThreads = int(theState.range(0));
    quorvane::handle<BVH_Triangulation<double, N>> aTris = new BVH_Triangulation<double, N>(
      new BVH_BinnedBuilder<double, N, 32>(5, 32, false, aThreads));
    theFill(*aTris);
    const BVH_Array4i anOriginal = aTris->Elements;
    for (auto _ : theState)
    {
      theState.PauseTiming();
      aTris->Elements = anOriginal; // every build starts from the unsorted order
      aTris->MarkDirty();
      theState.ResumeTiming();
      benchmark::DoNotOptimize(aTris->BVH()->Length());
    }
    theState.counters["nodes"] = double(aTris->BVH()->Length());
    theState.counters["depth"] = double(aTris->BVH()->Depth());
    theState.counters["SAH"] = double(aTris->BVH()->EstimateSAH());
    theState.counters["triangles/s"] =
      benchmark::Counter(double(aTris->Size()) * theState.iterations(), benchmark::Counter::kIsRate);
  }

  void BM_BuildSoup(benchmark::State& theState) { buildBench<4>(theState, &fillSoup<4>); }
  void BM_BuildGrid(benchmark::State& theState) { buildBench<4>(theState, &fillGrid<4>); }
  void BM_BuildSoup3(benchmark::State& theState) { buildBench<3>(theState, &fillSoup<3>); }

  //! Nearest triangle to random points, nearest-first with pruning.
  class NearestTriangle : public BVH_Traverse<double, 3, BVH_Triangulation<double, 3>, double>
  {
  public:
    BVH_Vec3d Point;
    double Best = 0.0;

    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, double& theMetric) const override
    {
      theMetric = BVH_Tools<double, 3>::PointBoxSquareDistance(Point, theMin, theMax);
      return theMetric > Best;
    }
    bool RejectMetric(const double& theMetric) const override { return theMetric > Best; }
    bool Accept(const int theIndex, const double&) override
    {
      const BVH_Vec4i& anElem = mySet->Elements[theIndex];
      const double aDist = BVH_Tools<double, 3>::PointTriangleSquareDistance(
        Point, mySet->Vertices[anElem.x()], mySet->Vertices[anElem.y()], mySet->Vertices[anElem.z()]);
      if (aDist >= Best)
        return false;
      Best = aDist;
      return true;
    }
  };

  //! The triangles of every leaf whose box a ray crosses.
  class RayBoxes : public BVH_Traverse<double, 3, BVH_Triangulation<double, 3>, double>
  {
  public:
    BVH_Vec3d Origin, Dir;
    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, double& theMetric) const override
    {
      double aLeave = 0.0;
      return !BVH_Tools<double, 3>::RayBoxIntersection(Origin, Dir, theMin, theMax, theMetric, aLeave);
    }
    bool Accept(const int, const double&) override { return true; }
  };

  quorvane::handle<BVH_Triangulation<double, 3>> builtSoup()
  {
    static quorvane::handle<BVH_Triangulation<double, 3>> THE_SET;
    if (THE_SET.IsNull())
    {
      THE_SET = new BVH_Triangulation<double, 3>(new BVH_BinnedBuilder<double, 3, 32>(5, 32, false, 0));
      fillSoup(*THE_SET);
      THE_SET->MarkDirty();
      THE_SET->BVH();
    }
    return THE_SET;
  }

  void BM_QueryNearest(benchmark::State& theState)
  {
    quorvane::handle<BVH_Triangulation<double, 3>> aSet = builtSoup();
    std::mt19937 aGen(3);
    std::uniform_real_distribution<double> aPos(0.0, 100.0);
    NearestTriangle aQuery;
    aQuery.SetBVHSet(aSet.get());
    for (auto _ : theState)
    {
      aQuery.Point = BVH_Vec3d(aPos(aGen), aPos(aGen), aPos(aGen));
      aQuery.Best = std::numeric_limits<double>::max();
      aQuery.Select(aSet->BVH());
      benchmark::DoNotOptimize(aQuery.Best);
    }
    theState.counters["queries/s"] = benchmark::Counter(double(theState.iterations()), benchmark::Counter::kIsRate);
  }

  void BM_QueryRay(benchmark::State& theState)
  {
    quorvane::handle<BVH_Triangulation<double, 3>> aSet = builtSoup();
    std::mt19937 aGen(4);
    std::uniform_real_distribution<double> aPos(0.0, 100.0), aDir(-1.0, 1.0);
    RayBoxes aQuery;
    aQuery.SetBVHSet(aSet.get());
    long long aHits = 0;
    for (auto _ : theState)
    {
      aQuery.Origin = BVH_Vec3d(aPos(aGen), aPos(aGen), aPos(aGen));
      aQuery.Dir = BVH_Vec3d(aDir(aGen), aDir(aGen), aDir(aGen));
      aHits += aQuery.Select(aSet->BVH());
    }
    theState.counters["queries/s"] = benchmark::Counter(double(theState.iterations()), benchmark::Counter::kIsRate);
    theState.counters["triangles/query"] = double(aHits) / double(theState.iterations());
  }
}

// Argument: builder threads (1 on the calling thread, 0 every core).
BENCHMARK(BM_BuildSoup)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildSoup3)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryNearest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueryRay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
