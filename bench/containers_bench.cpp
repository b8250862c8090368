// Hot kernel containers against their standard-library equivalents.
// Compare each NCollection_* figure with the std_* figure of the same size.

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_Vector.hxx>

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace
{
  struct Vec3f
  {
    float x, y, z;
  };

  const std::vector<int>& keys(const std::size_t theCount)
  {
    static std::vector<int> THE_KEYS;
    if (THE_KEYS.size() != theCount)
    {
      std::mt19937 aGen(2024);
      THE_KEYS.resize(theCount);
      for (int& aKey : THE_KEYS)
        aKey = static_cast<int>(aGen() & 0x7fffffff);
    }
    return THE_KEYS;
  }

  void NCollection_Vector_Append(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    for (auto _ : theState)
    {
      NCollection_Vector<Vec3f> aVec(256);
      for (int i = 0; i < aCount; ++i)
        aVec.Append(Vec3f{ float(i), 0.0f, 1.0f });
      benchmark::DoNotOptimize(aVec.Last());
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void std_vector_push_back(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    for (auto _ : theState)
    {
      std::vector<Vec3f> aVec;
      for (int i = 0; i < aCount; ++i)
        aVec.push_back(Vec3f{ float(i), 0.0f, 1.0f });
      benchmark::DoNotOptimize(aVec.back());
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void NCollection_Vector_ReadByIndex(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    NCollection_Vector<int> aVec(256);
    for (int i = 0; i < aCount; ++i)
      aVec.Append(i);
    for (auto _ : theState)
    {
      long long aSum = 0;
      for (int i = 0; i < aCount; ++i)
        aSum += aVec.Value(i);
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  void std_vector_ReadByIndex(benchmark::State& theState)
  {
    const int aCount = static_cast<int>(theState.range(0));
    std::vector<int> aVec;
    for (int i = 0; i < aCount; ++i)
      aVec.push_back(i);
    for (auto _ : theState)
    {
      long long aSum = 0;
      for (int i = 0; i < aCount; ++i)
        aSum += aVec.at(static_cast<std::size_t>(i));
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetItemsProcessed(theState.iterations() * aCount);
  }

  // Map benchmarks share one shape: fill with the random keys (the value is
  // the key's position), or look every key up in a filled map.
  template <class Map, class Insert>
  void mapInsert(benchmark::State& theState, const Insert& theInsert)
  {
    const std::vector<int>& aKeys = keys(static_cast<std::size_t>(theState.range(0)));
    for (auto _ : theState)
    {
      Map aMap;
      for (std::size_t i = 0; i < aKeys.size(); ++i)
        theInsert(aMap, aKeys[i], static_cast<int>(i));
      benchmark::DoNotOptimize(&aMap);
    }
    theState.SetItemsProcessed(theState.iterations() * static_cast<long long>(aKeys.size()));
  }

  template <class Map, class Insert, class Find>
  void mapFind(benchmark::State& theState, const Insert& theInsert, const Find& theFind)
  {
    const std::vector<int>& aKeys = keys(static_cast<std::size_t>(theState.range(0)));
    Map aMap;
    for (std::size_t i = 0; i < aKeys.size(); ++i)
      theInsert(aMap, aKeys[i], static_cast<int>(i));
    for (auto _ : theState)
    {
      long long aSum = 0;
      for (const int aKey : aKeys)
        aSum += theFind(aMap, aKey);
      benchmark::DoNotOptimize(aSum);
    }
    theState.SetItemsProcessed(theState.iterations() * static_cast<long long>(aKeys.size()));
  }

  typedef NCollection_IndexedDataMap<int, int> IndexedDataMap;
  typedef NCollection_DataMap<int, int> DataMap;
  typedef std::unordered_map<int, int> StdMap;

  //! An indexed map drawing its nodes from its own arena, as the mesh tools do.
  struct ArenaIndexedDataMap : IndexedDataMap
  {
    ArenaIndexedDataMap() : IndexedDataMap(1, new NCollection_IncAllocator(24600)) {}
  };

  const auto THE_IDM_ADD = [](IndexedDataMap& theMap, int theKey, int theValue) { theMap.Add(theKey, theValue); };
  const auto THE_DM_BIND = [](DataMap& theMap, int theKey, int theValue) { theMap.Bind(theKey, theValue); };
  const auto THE_STD_EMPLACE = [](StdMap& theMap, int theKey, int theValue) { theMap.emplace(theKey, theValue); };

  void NCollection_IndexedDataMap_Insert(benchmark::State& theState) { mapInsert<IndexedDataMap>(theState, THE_IDM_ADD); }
  void NCollection_IndexedDataMap_Insert_Arena(benchmark::State& theState)
  {
    mapInsert<ArenaIndexedDataMap>(theState, [](ArenaIndexedDataMap& theMap, int theKey, int theValue) { theMap.Add(theKey, theValue); });
  }
  void NCollection_DataMap_Bind(benchmark::State& theState) { mapInsert<DataMap>(theState, THE_DM_BIND); }
  void std_unordered_map_Insert(benchmark::State& theState) { mapInsert<StdMap>(theState, THE_STD_EMPLACE); }

  void NCollection_IndexedDataMap_Find(benchmark::State& theState)
  {
    mapFind<IndexedDataMap>(theState, THE_IDM_ADD, [](const IndexedDataMap& theMap, int theKey) { return *theMap.Seek(theKey); });
  }
  void NCollection_DataMap_Find(benchmark::State& theState)
  {
    mapFind<DataMap>(theState, THE_DM_BIND, [](const DataMap& theMap, int theKey) { return *theMap.Seek(theKey); });
  }
  void std_unordered_map_Find(benchmark::State& theState)
  {
    mapFind<StdMap>(theState, THE_STD_EMPLACE, [](const StdMap& theMap, int theKey) { return theMap.find(theKey)->second; });
  }
}

BENCHMARK(NCollection_Vector_Append)->Arg(1000)->Arg(1000000);
BENCHMARK(std_vector_push_back)->Arg(1000)->Arg(1000000);
BENCHMARK(NCollection_Vector_ReadByIndex)->Arg(1000000);
BENCHMARK(std_vector_ReadByIndex)->Arg(1000000);
BENCHMARK(NCollection_IndexedDataMap_Insert)->Arg(1000)->Arg(1000000);
BENCHMARK(NCollection_IndexedDataMap_Insert_Arena)->Arg(1000000);
BENCHMARK(NCollection_DataMap_Bind)->Arg(1000)->Arg(1000000);
BENCHMARK(std_unordered_map_Insert)->Arg(1000)->Arg(1000000);
BENCHMARK(NCollection_IndexedDataMap_Find)->Arg(1000)->Arg(1000000);
BENCHMARK(NCollection_DataMap_Find)->Arg(1000)->Arg(1000000);
BENCHMARK(std_unordered_map_Find)->Arg(1000)->Arg(1000000);

BENCHMARK_MAIN();
